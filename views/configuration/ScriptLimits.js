// The limits of the configuration view's scripts, installed once in each script engine: this part
// holds what the others share, and the limits of program texts, bound functions and work that
// would run outside the script.
//
// The engine's own functions cannot be interrupted once they run, and the engine itself checks
// little: one call can ask for terabytes, walk a length of a billion or put more values on the
// engine's stack than it holds. So every function that makes, walks or reads much in one call is
// replaced by one that works out from its arguments what the call will make and refuses, before
// it starts, what could not finish within the limits. What the wrappers check is what the
// original function then gets: values are converted once, by the wrapper, and handed on as plain
// values; lengths behind getters or proxies are refused. Functions a script passes to the
// engine's functions run through a script function of ours, so that each call back is a point
// where the watchdog can stop the script. The wrappers replace the originals for good (not
// writable, not configurable), and the constructors' other names lead to the guarded ones too.
//
// Returns the helpers the other parts take, among them checkSource, the check of a program text.
(function (global, limits) {
    'use strict';
    const maxElements = limits.elements;
    const maxSorted = limits.sorted;
    const maxText = limits.text;
    const maxMade = limits.made;
    const maxSource = limits.source;
    const maxStack = limits.stack;
    const maxMatchSteps = limits.steps;
    const maxMapped = limits.mapped;

    // The engine's functions as they are before any script runs.
    const apply = Reflect.apply;
    const construct = Reflect.construct;
    const defineProperty = Object.defineProperty;
    const getOwnPropertyDescriptor = Object.getOwnPropertyDescriptor;
    const getPrototypeOf = Object.getPrototypeOf;
    const setPrototypeOf = Object.setPrototypeOf;
    const hasOwn = Object.prototype.hasOwnProperty;
    const isArray = Array.isArray;
    const isView = ArrayBuffer.isView;
    const floor = Math.floor;
    const toNumber = Number;
    const RangeErrorType = RangeError;
    const TypeErrorType = TypeError;
    const OriginalProxy = Proxy;
    const OriginalRegExp = RegExp;
    const weakSetAdd = WeakSet.prototype.add;
    const weakSetHas = WeakSet.prototype.has;
    const weakMapGet = WeakMap.prototype.get;
    const weakMapSet = WeakMap.prototype.set;
    const nativeJoin = Array.prototype.join;
    const stringIndexOf = String.prototype.indexOf;
    const stringSlice = String.prototype.slice;
    const charCodeAt = String.prototype.charCodeAt;
    const stringValue = String.prototype.valueOf;
    const regexpExec = RegExp.prototype.exec;
    const regexpReplace = RegExp.prototype[Symbol.replace];
    const regexpSource = getOwnPropertyDescriptor(RegExp.prototype, 'source').get;
    const typedArray = getPrototypeOf(Int8Array);
    const typedLength = getOwnPropertyDescriptor(typedArray.prototype, 'length').get;
    const symbolSpreadable = Symbol.isConcatSpreadable;
    const symbolMatch = Symbol.match;
    const symbolReplace = Symbol.replace;
    const symbolSplit = Symbol.split;

    const refuse = function (what) { throw new RangeErrorType('Script stopped: ' + what); };
    const elements = function (n) { if (n > maxElements) refuse('more than ' + maxElements + ' elements'); };
    const madeValues = function (n) { if (n > maxMade) refuse('more than ' + maxMade + ' elements'); };
    const characters = function (n) { if (n > maxText) refuse('a text of more than ' + maxText + ' characters'); };
    const computed = function () { refuse('a length that a getter or a proxy gives'); };

    const fix = function (owner, name, value) {
        defineProperty(owner, name, { value: value, writable: false, enumerable: false, configurable: false });
    };
    // Replaces owner[name] by make(original).
    const wrap = function (owner, name, make) {
        const original = owner[name];
        if (typeof original === 'function') fix(owner, name, make(original));
    };
    const guard = function (owner, name, check) {
        wrap(owner, name, function (original) {
            return function () { check(this, arguments); return apply(original, this, arguments); };
        });
    };
    // Arrays of ours: nothing a script puts on Array.prototype reaches them.
    const list = function () { const a = []; setPrototypeOf(a, null); return a; };
    const copy = function (args) {
        const a = list();
        for (let i = 0; i < args.length; ++i) a[i] = args[i];
        return a;
    };
    const textOf = function (value) { return `${value}`; };
    const isObject = function (value) {
        return value !== null && (typeof value === 'object' || typeof value === 'function');
    };
    // A function passed to the engine's functions, called through one of ours.
    const callback = function (f) {
        if (typeof f !== 'function') return f;
        return function () { return apply(f, this, arguments); };
    };
    const withCallback = function (args, index) {
        const a = copy(args);
        if (index < a.length) a[index] = callback(a[index]);
        return a;
    };

    // Proxies, so that a length read through one is known to be the script's own answer.
    const proxies = new WeakSet();
    const isProxy = function (value) { return apply(weakSetHas, proxies, [value]); };
    const GuardedProxy = function Proxy(target, handler) {
        if (new.target === undefined) throw new TypeErrorType('Proxy must be called with new');
        const made = construct(OriginalProxy, [target, handler]);
        apply(weakSetAdd, proxies, [made]);
        return made;
    };
    const revocable = OriginalProxy.revocable;
    fix(GuardedProxy, 'revocable', function (target, handler) {
        const made = apply(revocable, OriginalProxy, [target, handler]);
        apply(weakSetAdd, proxies, [made.proxy]);
        return made;
    });
    fix(global, 'Proxy', GuardedProxy);

    // A property as the engine's functions will read it: a plain value, or refused.
    const plainProperty = function (value, key) {
        for (let o = value; o !== null; o = getPrototypeOf(o)) {
            if (isProxy(o)) computed();
            const d = getOwnPropertyDescriptor(o, key);
            if (d === undefined) continue;
            if (!apply(hasOwn, d, ['value'])) computed();
            return d.value;
        }
        return undefined;
    };
    const toLength = function (value) {
        const n = toNumber(value);
        return n > 0 ? floor(n) : 0;
    };
    const typedCount = function (value) {
        try { return apply(typedLength, value, []); } catch (e) { return -1; }
    };
    // The length the engine's functions read from value.
    const lengthOf = function (value) {
        if (typeof value === 'string') return value.length;
        if (!isObject(value)) return 0;
        if (isProxy(value)) computed();
        if (isArray(value)) return value.length;
        if (isView(value)) {
            const n = typedCount(value);
            if (n >= 0) return n;
        }
        const n = plainProperty(value, 'length');
        if (isObject(n)) computed();
        return toLength(n);
    };
    const ownElements = function (self) { elements(lengthOf(self)); };
    // The engine reads texts in full (a text made by joining is only laid out when it is read).
    const textsRead = function (values, n) {
        let total = 0;
        for (let i = 0; i < n; ++i) {
            const v = values[i];
            if (typeof v === 'string') {
                total += v.length;
                characters(total);
            }
        }
    };
    // A string's own characters, or null for null and undefined (the original then refuses it).
    const thisText = function (self) { return self === null || self === undefined ? null : textOf(self); };
    const isStringObject = function (value) {
        try { apply(stringValue, value, []); return true; } catch (e) { return false; }
    };
    // Index keys made for the characters or elements of value.
    const indexKeys = function (value) {
        if (typeof value === 'string') return value.length;
        if (!isObject(value) || isProxy(value)) return 0;
        if (isArray(value) || isStringObject(value)) return lengthOf(value);
        return isView(value) ? typedCount(value) : 0;
    };
    // A regular expression of ours: what a script puts on RegExp.prototype does not change it.
    const privateRegExp = function (source, flags) {
        const r = new OriginalRegExp(source, flags);
        const own = function (name, value) { defineProperty(r, name, { value: value }); };
        own('exec', regexpExec);
        own('flags', flags);
        own('global', flags.indexOf('g') >= 0);
        own('unicode', false);
        own('sticky', false);
        return r;
    };
    // Constructors whose size a script gives: their calls, their "new" and their other names.
    const nothing = function () {};
    const isConstructor = function (value) {
        try { construct(nothing, [], value); return true; } catch (e) { return false; }
    };
    const sized = function (constructor, check) {
        const proxy = new OriginalProxy(constructor, {
            construct: function (target, args, newTarget) {
                // The engine's own functions construct with no new.target, or with themselves.
                const made = newTarget === proxy || !isConstructor(newTarget) ? target : newTarget;
                return construct(target, check(args), made);
            },
            apply: function (target, self, args) { return apply(target, self, check(args)); }
        });
        if (constructor.prototype) fix(constructor.prototype, 'constructor', proxy);
        return proxy;
    };
    const sizedGlobal = function (name, check) {
        if (typeof global[name] === 'function') fix(global, name, sized(global[name], check));
    };
    // Bound functions put their bound arguments on the engine's stack at each call, on top of the
    // call's own.
    const bound = new WeakMap();
    wrap(Function.prototype, 'bind', function (original) {
        return function () {
            const n = (arguments.length > 1 ? arguments.length - 1 : 0) + (apply(weakMapGet, bound, [this]) || 0);
            if (n > maxStack) refuse('binding more than ' + maxStack + ' arguments');
            const made = apply(original, this, arguments);
            apply(weakMapSet, bound, [made, n]);
            return made;
        };
    });

    // Program texts: each call, array literal or declaration list of a program goes on the
    // engine's stack in one piece, and a spread ("...") puts there as many values as it is
    // given, unchecked; the engine then writes past its stack. A bounded program text keeps
    // every piece within the stack; spreads are refused.
    const checkSource = function (source) {
        if (source.length > maxSource) refuse('a script of more than ' + maxSource + ' characters');
        if (apply(stringIndexOf, source, ['...']) >= 0) refuse('the spread syntax "..." is not supported');
    };
    const originalEval = global.eval;
    fix(global, 'eval', function (source) {
        if (typeof source === 'string') checkSource(source);
        return apply(originalEval, undefined, [source]);
    });
    const functionTexts = function (args) {
        const a = copy(args);
        let total = 0;
        for (let i = 0; i < a.length; ++i) {
            a[i] = textOf(a[i]);
            total += a[i].length + 1;
            if (total > maxSource) refuse('a script of more than ' + maxSource + ' characters');
        }
        checkSource(apply(nativeJoin, a, [',']));
        return a;
    };
    const generatorFunction = getPrototypeOf(function* () {}).constructor;
    fix(global, 'Function', sized(Function, functionTexts));
    sized(generatorFunction, functionTexts);

    // Work that would run after the script, outside its limits, or hold it: promise reactions run
    // from the event loop later, and Atomics.wait blocks the thread.
    const notRun = function (what) { return function () { refuse(what); }; };
    const promise = notRun('promises are not run');
    ['resolve', 'reject', 'all', 'race'].forEach(function (name) { fix(promise, name, promise); });
    fix(Promise.prototype, 'then', promise);
    fix(global, 'Promise', promise);
    if (typeof Atomics === 'object') fix(Atomics, 'wait', notRun('waiting in Atomics.wait'));

    return {
        global, checkSource, maxSorted, maxMatchSteps, maxMapped, getOwnPropertyDescriptor, maxText, maxMade, maxSource, maxStack, apply, defineProperty, getPrototypeOf,
        isArray, isView, floor, toNumber, TypeErrorType, OriginalRegExp, weakMapGet, weakMapSet,
        nativeJoin, stringIndexOf, stringSlice, charCodeAt, regexpExec, regexpReplace, regexpSource,
        typedArray, symbolSpreadable, symbolMatch, symbolReplace, symbolSplit, refuse, elements,
        madeValues, characters, fix, wrap, guard, list, copy, textOf, isObject, callback,
        withCallback, isProxy, plainProperty, toLength, lengthOf, ownElements, textsRead, thisText,
        isStringObject, indexKeys, privateRegExp, sized, sizedGlobal
    };
})
