// The limits of the configuration view's scripts: texts, regular expressions and JSON (see
// ScriptLimits.js).
(function (h) {
    'use strict';
    const { global, matching, maxMapped, maxText, maxMade, maxSource, maxStack, apply, defineProperty, isArray, isView, floor,
        toNumber, TypeErrorType, OriginalRegExp, weakMapGet, weakMapSet, nativeJoin, stringIndexOf,
        stringSlice, charCodeAt, regexpExec, regexpReplace, regexpSource, symbolMatch,
        symbolReplace, symbolSplit, refuse, elements, madeValues, characters, fix, wrap, guard,
        list, copy, textOf, isObject, callback, toLength, lengthOf, textsRead, thisText,
        isStringObject, privateRegExp, sized } = h;

    const pastAscii = privateRegExp('[^\\u0000-\\u007f]', '');

    // Texts.
    const stringMethod = function (name, make) {
        wrap(String.prototype, name, function (original) {
            const body = make(original);
            return function () {
                const s = thisText(this);
                return s === null ? apply(original, this, arguments) : apply(body, s, arguments);
            };
        });
    };
    stringMethod('repeat', function (original) {
        return function (count) {
            const n = toNumber(count);
            if (n > 0 && this.length > 0) characters(this.length * floor(n));
            return apply(original, this, [n]);
        };
    });
    const padded = function (original) {
        return function (maxLength, fill) {
            const n = toNumber(maxLength);
            const filler = fill === undefined ? undefined : textOf(fill);
            if (n > this.length && filler !== '') characters(floor(n));
            return apply(original, this, [n, filler]);
        };
    };
    stringMethod('padStart', padded);
    stringMethod('padEnd', padded);
    stringMethod('concat', function (original) {
        return function () {
            const texts = list();
            let total = this.length;
            for (let i = 0; i < arguments.length; ++i) {
                texts[i] = textOf(arguments[i]);
                total += texts[i].length;
                characters(total);
            }
            texts.length = arguments.length;
            return apply(original, this, texts);
        };
    });
    // The engine maps the case of, and normalises, characters past ASCII by inserting what they
    // grow into one at a time: its time grows with the square of the text.
    const pastAsciiText = function (s, most, what) {
        if (s.length > most && apply(regexpExec, pastAscii, [s]) !== null)
            refuse(what + ' a text of more than ' + most + ' characters past ASCII');
    };
    ['toUpperCase', 'toLowerCase', 'toLocaleUpperCase', 'toLocaleLowerCase'].forEach(function (name) {
        stringMethod(name, function (original) {
            return function () {
                pastAsciiText(this, maxMapped, 'changing the case of');
                return apply(original, this, []);
            };
        });
    });
    stringMethod('normalize', function (original) {
        return function (form) {
            const f = form === undefined ? 'NFC' : textOf(form);
            pastAsciiText(this, maxMapped, 'normalising');
            return apply(original, this, [f]);
        };
    });
    // The engine's results of splitting and matching: at most maxMade elements, asked for by a limit.
    const splitLimit = function (limit) { return limit === undefined ? 4294967295 : toNumber(limit) >>> 0; };
    const limitedSplit = function (original, self, separator, limit) {
        const asked = splitLimit(limit);
        const result = apply(original, self, [separator, asked > maxMade ? maxMade + 1 : asked]);
        if (result.length > maxMade) madeValues(result.length);
        return result;
    };
    // A pattern object's own way of splitting, matching or replacing, as the standard asks.
    const delegate = function (pattern, symbol) {
        if (!isObject(pattern)) return undefined;
        const method = pattern[symbol];
        return method === undefined || method === null ? undefined : method;
    };
    stringMethod('split', function (original) {
        return function (separator, limit) {
            const splitter = delegate(separator, symbolSplit);
            if (splitter !== undefined) return apply(splitter, separator, [this, limit]);
            return limitedSplit(original, this, separator === undefined ? undefined : textOf(separator), limit);
        };
    });
    [['match', symbolMatch], ['search', Symbol.search]].forEach(function (entry) {
        const symbol = entry[1];
        stringMethod(entry[0], function () {
            return function (pattern) {
                const method = delegate(pattern, symbol);
                if (method !== undefined) return apply(method, pattern, [this]);
                const rx = new global.RegExp(pattern === undefined ? '' : textOf(pattern));
                return rx[symbol](this);
            };
        });
    });
    // The text that replaces one match, as the standard's GetSubstitution makes it, refused past
    // room; only its length when build is false.
    const substitution = function (matched, s, position, captures, groups, replacement, room, build) {
        const pieces = list();
        let size = 0;
        const grow = function (n) {
            size += n;
            if (size > room) characters(maxText + 1);
        };
        const add = function (piece) {
            grow(piece.length);
            if (build) pieces[pieces.length] = piece;
        };
        // Characters from to to of text, laid out only when they are built.
        const part = function (text, from, to) {
            grow(to > from ? to - from : 0);
            if (build) pieces[pieces.length] = apply(stringSlice, text, [from, to]);
        };
        const digit = function (i) {
            const c = apply(charCodeAt, replacement, [i]);
            return c >= 48 && c <= 57 ? c - 48 : -1;
        };
        const tail = position + matched.length;
        let from = 0;
        for (;;) {
            const at = apply(stringIndexOf, replacement, ['$', from]);
            if (at < 0 || at + 1 >= replacement.length) break;
            part(replacement, from, at);
            const next = replacement[at + 1];
            let used = 2;
            if (next === '$') add('$');
            else if (next === '&') add(matched);
            else if (next === '`') part(s, 0, position);
            else if (next === '\'') part(s, tail, s.length);
            else if (digit(at + 1) >= 0) {
                const one = digit(at + 1);
                const two = at + 2 < replacement.length && digit(at + 2) >= 0 ? one * 10 + digit(at + 2) : -1;
                const index = two >= 1 && two <= captures.length ? two : one;
                if (index >= 1 && index <= captures.length) {
                    if (index === two) used = 3;
                    const c = captures[index - 1];
                    add(c === undefined ? '' : textOf(c));
                } else {
                    part(replacement, at, at + 2);
                }
            } else if (next === '<' && groups !== undefined) {
                const end = apply(stringIndexOf, replacement, ['>', at + 2]);
                if (end < 0) {
                    add('$<');
                } else {
                    const value = groups[apply(stringSlice, replacement, [at + 2, end])];
                    add(value === undefined ? '' : textOf(value));
                    used = end - at + 1;
                }
            } else {
                part(replacement, at, at + 2);
            }
            from = at + used;
        }
        part(replacement, from, replacement.length);
        return build ? apply(nativeJoin, pieces, ['']) : size;
    };
    // The longest text a replacement can make of s, all matches together: "$&" and "$1".."$99"
    // stand for parts of their match (the matches do not overlap), "$`" and "$'" for up to all of s.
    const longestReplaced = function (s, replacement) {
        let inside = 0;
        let outside = 0;
        for (let at = apply(stringIndexOf, replacement, ['$']); at >= 0 && at + 1 < replacement.length;
             at = apply(stringIndexOf, replacement, ['$', at + 2])) {
            const next = replacement[at + 1];
            if (next === '`' || next === '\'') ++outside;
            else if (next !== '$') ++inside;
        }
        return s.length + (s.length + 1) * replacement.length + inside * s.length + outside * s.length * (s.length + 1);
    };
    stringMethod('replace', function () {
        return function (pattern, replaceValue) {
            const replacer = delegate(pattern, symbolReplace);
            if (replacer !== undefined) return apply(replacer, pattern, [this, replaceValue]);
            const searched = textOf(pattern);
            const functional = typeof replaceValue === 'function';
            const replacement = functional ? undefined : textOf(replaceValue);
            const position = apply(stringIndexOf, this, [searched]);
            if (position < 0) return this;
            const room = maxText - (this.length - searched.length);
            const piece = functional ? textOf(apply(replaceValue, undefined, [searched, position, this]))
                                     : substitution(searched, this, position, [], undefined, replacement, room, true);
            characters(this.length - searched.length + piece.length);
            return apply(stringSlice, this, [0, position]) + piece + apply(stringSlice, this, [position + searched.length]);
        };
    });
    wrap(String, 'raw', function () {
        return function (template) {
            const raw = template.raw;
            const n = lengthOf(raw);
            elements(n);
            const pieces = list();
            let total = 0;
            const add = function (piece) {
                pieces[pieces.length] = piece;
                total += piece.length;
                characters(total);
            };
            for (let i = 0; i < n; ++i) {
                add(textOf(raw[i]));
                if (i + 1 < n && i + 1 < arguments.length) add(textOf(arguments[i + 1]));
            }
            return apply(nativeJoin, pieces, ['']);
        };
    });
    ['fromCharCode', 'fromCodePoint'].forEach(function (name) {
        guard(String, name, function (self, args) { textsRead(args, args.length); });
    });
    ['max', 'min', 'hypot'].forEach(function (name) {
        guard(Math, name, function (self, args) { textsRead(args, args.length); });
    });
    [['escape', 6], ['encodeURI', 9], ['encodeURIComponent', 9]].forEach(function (entry) {
        wrap(global, entry[0], function (original) {
            return function (value) {
                const s = textOf(value);
                characters(s.length * entry[1] > maxText ? s.length * entry[1] : 0);
                return apply(original, undefined, [s]);
            };
        });
    });

    // Regular expressions: their patterns compile in one call, and matching, replacing and
    // splitting make their results in one call.
    const pattern = function (source) {
        if (source.length > maxSource) refuse('a pattern of more than ' + maxSource + ' characters');
    };
    const isRegExp = function (value) {
        try { apply(regexpSource, value, []); return true; } catch (e) { return false; }
    };
    const patternArgs = function (args) {
        const a = copy(args);
        if (a.length > 0 && a[0] !== undefined && !isRegExp(a[0])) {
            a[0] = textOf(a[0]);
            pattern(a[0]);
        }
        return a;
    };
    fix(global, 'RegExp', sized(OriginalRegExp, patternArgs));
    wrap(RegExp.prototype, 'compile', function (original) {
        return function () { return apply(original, this, patternArgs(arguments)); };
    });
    const regExpExec = function (rx, s) {
        const exec = rx.exec;
        if (typeof exec !== 'function') return apply(regexpExec, rx, [s]);
        const result = apply(exec, rx, [s]);
        if (result !== null && !isObject(result)) throw new TypeErrorType('exec did not give an object or null');
        return result;
    };
    const advance = function (s, index, unicode) {
        if (!unicode || index + 1 >= s.length) return index + 1;
        const lead = apply(charCodeAt, s, [index]);
        const trail = apply(charCodeAt, s, [index + 1]);
        return lead >= 0xd800 && lead <= 0xdbff && trail >= 0xdc00 && trail <= 0xdfff ? index + 2 : index + 1;
    };
    wrap(RegExp.prototype, symbolMatch, function (original) {
        return function (string) {
            const s = textOf(string);
            matching(this, s);
            // A short text cannot give more matches than the limit.
            if (s.length + 1 <= maxMade) return apply(original, this, [s]);
            if (!this.global) return regExpExec(this, s);
            const unicode = !!this.unicode;
            this.lastIndex = 0;
            const found = [];
            for (;;) {
                const result = regExpExec(this, s);
                if (result === null) return found.length === 0 ? null : found;
                const matched = textOf(result[0]);
                found[found.length] = matched;
                madeValues(found.length);
                if (matched === '') this.lastIndex = advance(s, toLength(this.lastIndex), unicode);
            }
        };
    });
    wrap(RegExp.prototype, symbolReplace, function (original) {
        return function (string, replaceValue) {
            const s = textOf(string);
            matching(this, s);
            const functional = typeof replaceValue === 'function';
            const replacement = functional ? undefined : textOf(replaceValue);
            // Every match replaced by the longest the replacement can make, still a short text.
            if (!functional && longestReplaced(s, replacement) <= maxText)
                return apply(original, this, [s, replacement]);
            // A replacement text is first only measured over all matches, so that a result past
            // the limit is refused before any of it is made; a function is called once, as it
            // makes its text.
            const rx = this;
            const start = rx.lastIndex;
            const run = function (build) {
                let total = s.length;
                // One match's replacement, counted into the result.
                const replaced = function (matched, position, captures, groups, args) {
                    let piece = '';
                    let size;
                    if (functional) {
                        piece = textOf(apply(replaceValue, undefined, args));
                        size = piece.length;
                    } else {
                        const made = substitution(matched, s, position, captures, groups, replacement,
                                                  maxText - total + matched.length, build);
                        piece = build ? made : '';
                        size = build ? made.length : made;
                    }
                    total += size - matched.length;
                    characters(total);
                    return piece;
                };
                if (s.length + 1 <= maxMade) {
                    return apply(original, rx, [s, function () {
                        const n = arguments.length;
                        const named = typeof arguments[n - 1] !== 'string';
                        const last = named ? n - 4 : n - 3;
                        const captures = list();
                        for (let i = 1; i <= last; ++i) captures[i - 1] = arguments[i];
                        captures.length = last > 0 ? last : 0;
                        return replaced(arguments[0], arguments[last + 1], captures, named ? arguments[n - 1] : undefined, arguments);
                    }]);
                }
                // A long text: the engine would gather every match before replacing any, so the
                // matches are replaced here as they are found.
                const isGlobal = !!rx.global;
                const unicode = isGlobal && !!rx.unicode;
                if (isGlobal) rx.lastIndex = 0;
                const pieces = list();
                let next = 0;
                for (;;) {
                    const result = regExpExec(rx, s);
                    if (result === null) break;
                    const matched = textOf(result[0]);
                    const groupCount = lengthOf(result) - 1;
                    const position = toLength(result.index);
                    const captures = list();
                    for (let i = 1; i <= groupCount; ++i) captures[i - 1] = result[i] === undefined ? undefined : textOf(result[i]);
                    captures.length = groupCount > 0 ? groupCount : 0;
                    const groups = result.groups;
                    const args = list();
                    args[0] = matched;
                    for (let i = 0; i < captures.length; ++i) args[i + 1] = captures[i];
                    args[args.length] = position;
                    args[args.length] = s;
                    if (groups !== undefined) args[args.length] = groups;
                    const piece = replaced(matched, position, captures, groups, args);
                    if (build && position >= next) {
                        pieces[pieces.length] = apply(stringSlice, s, [next, position]);
                        pieces[pieces.length] = piece;
                        next = position + matched.length;
                    }
                    if (!isGlobal) break;
                    if (matched === '') rx.lastIndex = advance(s, toLength(rx.lastIndex), unicode);
                }
                if (!build) return undefined;
                pieces[pieces.length] = next < s.length ? apply(stringSlice, s, [next]) : '';
                return apply(nativeJoin, pieces, ['']);
            };
            if (!functional) {
                run(false);
                if (rx.lastIndex !== start) rx.lastIndex = start;
            }
            return run(true);
        };
    });
    // The engine splits with a copy of the expression that it makes through the expression's
    // constructor, and only its own constructor takes the quick way; the copy here has it.
    wrap(RegExp.prototype, symbolSplit, function (original) {
        return function (string, limit) {
            const s = textOf(string);
            matching(this, s);
            const splitter = new OriginalRegExp(this, textOf(this.flags));
            defineProperty(splitter, 'constructor', { value: OriginalRegExp });
            return limitedSplit(original, splitter, s, limit);
        };
    });

    // JSON: stringify counts what it writes as it writes it, parse refuses texts with more values
    // than the engine's stack holds.
    const jsonStringify = JSON.stringify;
    const jsonParse = JSON.parse;
    const numberValue = Number.prototype.valueOf;
    const booleanValue = Boolean.prototype.valueOf;
    const branded = function (valueOf, value) {
        try { apply(valueOf, value, []); return true; } catch (e) { return false; }
    };
    const escapable = privateRegExp('["\\\\\\u0000-\\u001f]', 'g');
    const anyEscapable = privateRegExp('["\\\\\\u0000-\\u001f]', '');
    const quotedLength = function (s) {
        if (s.length * 6 + 2 <= 4096) return s.length * 6 + 2;
        if (apply(regexpExec, anyEscapable, [s]) === null) return s.length + 2;
        return s.length + 2 + 5 * (s.length - apply(regexpReplace, escapable, [s, '']).length);
    };
    fix(JSON, 'stringify', function (value, replacer, space) {
        const own = typeof replacer === 'function' ? replacer : undefined;
        let gap = space;
        if (isObject(gap)) {
            if (branded(numberValue, gap)) gap = toNumber(gap);
            else if (isStringObject(gap)) gap = textOf(gap);
        }
        const indent = typeof gap === 'number' ? (gap >= 10 ? 10 : gap >= 1 ? floor(gap) : 0)
                     : typeof gap === 'string' ? (gap.length > 10 ? 10 : gap.length) : 0;
        const depths = new WeakMap();
        let total = 0;
        let root = true;
        const counting = function (key, v) {
            if (own !== undefined) v = apply(own, this, [key, v]);
            if (isObject(v)) {
                if (branded(numberValue, v)) v = toNumber(v);
                else if (isStringObject(v)) v = textOf(v);
                else if (branded(booleanValue, v)) v = apply(booleanValue, v, []);
            }
            const inArray = isArray(this);
            const depth = root ? 0 : (apply(weakMapGet, depths, [this]) || 0) + 1;
            const kind = typeof v;
            const written = kind !== 'undefined' && kind !== 'function' && kind !== 'symbol';
            let size = 0;
            if (!root && (written || inArray)) size += 1 + (indent > 0 ? 1 + indent * depth : 0) + (inArray ? 0 : quotedLength(textOf(key)) + 2);
            if (kind === 'string') size += quotedLength(v);
            else if (kind === 'number') size += textOf(v).length + 4;
            else if (kind === 'boolean' || v === null || !written) size += 5;
            else {
                // The engine walks an array whole even once a replacer has thrown.
                if (isArray(v) || isView(v)) madeValues(lengthOf(v));
                size += 2 + (indent > 0 ? 1 + indent * depth : 0);
                apply(weakMapSet, depths, [v, depth]);
            }
            root = false;
            total += size;
            characters(total);
            return v;
        };
        return apply(jsonStringify, JSON, [value, counting, gap]);
    });
    const jsonStrings = privateRegExp('"(?:[^"\\\\]|\\\\.)*"', 'g');
    fix(JSON, 'parse', function (text, reviver) {
        const t = textOf(text);
        const structure = apply(regexpReplace, jsonStrings, [t, '""']);
        let values = 1;
        for (let at = apply(stringIndexOf, structure, [',']); at >= 0; at = apply(stringIndexOf, structure, [',', at + 1])) {
            if (++values > maxStack) refuse('a JSON text of more than ' + maxStack + ' values');
        }
        return apply(jsonParse, JSON, [t, callback(reviver)]);
    });
})
