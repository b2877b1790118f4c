// The limits of the configuration view's scripts: the time regular expressions take (see
// ScriptLimits.js). The engine cuts off runaway backtracking, but not a repetition that runs over
// the whole text at every place a match is tried: /a*b/ over 100 000 characters takes seconds in
// one call. So before a pattern runs over a text, the steps it can take there are worked out from
// its source, and a match that could take more than the limit is refused.
(function (h) {
    'use strict';
    const { apply, getOwnPropertyDescriptor, refuse, wrap, textOf } = h;
    const maxSteps = h.maxMatchSteps;
    const sourceOf = getOwnPropertyDescriptor(RegExp.prototype, 'source').get;
    const multilineOf = getOwnPropertyDescriptor(RegExp.prototype, 'multiline').get;
    const charCodeAt = String.prototype.charCodeAt;

    // The steps one attempt at one place can take on a text of n characters, from the pattern's
    // source. A repetition may run as far as the text (or its bound) and gives as many ways on;
    // whatever follows it in a sequence is tried again for each of those ways (backtracking), so
    // steps multiply along a sequence. A repetition at the very end has nothing to backtrack into
    // and takes its least count. Back-references may run as far as the text. The engine itself
    // cuts off backtracking into repeated groups (the exponential cases), so a repeated group
    // counts its ways as a repeated character does.
    const attemptSteps = function (source, n) {
        let i = 0;
        const digitAt = function (at) {
            const c = apply(charCodeAt, source, [at]);
            return c >= 48 && c <= 57 ? c - 48 : -1;
        };
        const number = function () {
            let value = 0;
            for (; digitAt(i) >= 0; ++i) value = value * 10 + digitAt(i);
            return value;
        };
        // The least and most repetitions of a quantifier at i (taken), or null when there is none.
        const quantifier = function () {
            const q = source[i];
            if (q === '*' || q === '+' || q === '?') {
                ++i;
                return { low: q === '+' ? 1 : 0, high: q === '?' ? 1 : n + 1 };
            }
            if (q !== '{' || digitAt(i + 1) < 0) return null;
            const from = i;
            ++i;
            const low = number();
            let high = low;
            if (source[i] === ',') {
                ++i;
                high = digitAt(i) >= 0 ? number() : n + 1;
            }
            if (source[i] !== '}') {
                i = from;
                return null;
            }
            ++i;
            return { low: low, high: high < n + 1 ? high : n + 1 };
        };
        let alternatives;
        // One atom and its quantifier: its steps, its steps when it ends the pattern, its ways on.
        const term = function () {
            const c = source[i];
            let atom = { steps: 1, last: 1, ways: 1 };
            if (c === '(') {
                ++i;
                let lookaround = false;
                if (source[i] === '?') {
                    lookaround = source[i + 1] !== ':';
                    i += source[i + 1] === '<' ? 3 : 2;
                }
                atom = alternatives();
                if (lookaround) atom = { steps: atom.steps, last: atom.steps, ways: 1 };
                if (source[i] === ')') ++i;
            } else if (c === '[') {
                for (++i; i < source.length && source[i] !== ']'; ++i)
                    if (source[i] === '\\') ++i;
                ++i;
            } else if (c === '\\') {
                if (digitAt(i + 1) > 0) atom = { steps: n + 1, last: n + 1, ways: 1 };
                i += 2;
            } else {
                ++i;
            }
            const q = quantifier();
            if (q === null) return atom;
            if (source[i] === '?') ++i;
            return { steps: q.high * atom.steps, last: (q.low + 1) * atom.steps, ways: q.high + 1 };
        };
        const sequence = function () {
            const total = { steps: 0, last: 0, ways: 1 };
            while (i < source.length && source[i] !== '|' && source[i] !== ')') {
                const t = term();
                total.last = total.steps + total.ways * t.last;
                total.steps += total.ways * t.steps;
                total.ways *= t.ways;
            }
            return total;
        };
        alternatives = function () {
            const total = sequence();
            while (source[i] === '|') {
                ++i;
                const next = sequence();
                total.steps += next.steps;
                total.last += next.last;
                total.ways += next.ways;
            }
            return total;
        };
        let steps = 0;
        while (i < source.length) {
            steps += alternatives().last;
            ++i;
        }
        return steps;
    };
    // The last pattern and text length looked at: a search goes through the same text many times.
    let lastSource = null;
    let lastLength = -1;
    let lastSteps = 0;
    const steps = function (source, anchored, n) {
        if (source !== lastSource || n !== lastLength) {
            lastSteps = (anchored ? 1 : n + 1) * attemptSteps(source, n);
            lastSource = source;
            lastLength = n;
        }
        return lastSteps;
    };
    // Refuses running rx over s past the limit; what is not a regular expression the original
    // refuses itself.
    const matching = function (rx, s) {
        let source;
        let multiline;
        try {
            source = apply(sourceOf, rx, []);
            multiline = apply(multilineOf, rx, []);
        } catch (e) {
            return;
        }
        // A pattern anchored at the start is tried at the start only.
        const anchored = source[0] === '^' && !multiline;
        if (steps(source, anchored, s.length) > maxSteps)
            refuse('matching that could take more than ' + maxSteps + ' steps');
    };
    h.matching = matching;

    ['exec', 'test', Symbol.search].forEach(function (name) {
        wrap(RegExp.prototype, name, function (original) {
            return function (string) {
                const s = textOf(string);
                matching(this, s);
                return apply(original, this, [s]);
            };
        });
    });
})
