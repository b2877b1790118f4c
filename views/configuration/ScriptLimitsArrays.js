// The limits of the configuration view's scripts: arrays, typed arrays, the keys of objects, sets,
// maps and URL search parameters (see ScriptLimits.js).
(function (h) {
    'use strict';
    const { maxSorted, apply, getPrototypeOf, isArray, isView, nativeJoin, stringIndexOf,
        typedArray, symbolSpreadable, refuse, elements, madeValues, characters, fix, wrap, guard,
        list, textOf, isObject, withCallback, isProxy, plainProperty, lengthOf, ownElements,
        textsRead, indexKeys, sized, sizedGlobal } = h;

    // Arrays.
    ['fill', 'reverse', 'copyWithin', 'splice', 'slice', 'push', 'unshift', 'shift']
        .forEach(function (name) { guard(Array.prototype, name, ownElements); });
    const withCallbacks = function (owner, names) {
        names.forEach(function (name) {
            wrap(owner, name, function (original) {
                return function () {
                    ownElements(this);
                    return apply(original, this, withCallback(arguments, 0));
                };
            });
        });
    };
    const calledBack = ['map', 'filter', 'forEach', 'reduce', 'reduceRight', 'some', 'every', 'find', 'findIndex'];
    withCallbacks(Array.prototype, calledBack);
    const searched = function (owner) {
        ['indexOf', 'lastIndexOf', 'includes'].forEach(function (name) {
            guard(owner, name, function (self, args) {
                const n = lengthOf(self);
                elements(n);
                if (typeof args[0] === 'string') textsRead(self, n);
            });
        });
    };
    searched(Array.prototype);
    const sorted = function (owner) {
        wrap(owner, 'sort', function (original) {
            return function (compare) {
                const n = lengthOf(this);
                if (n > maxSorted) refuse('sorting more than ' + maxSorted + ' elements');
                if (compare === undefined) textsRead(this, n);
                return apply(original, this, withCallback(arguments, 0));
            };
        });
    };
    sorted(Array.prototype);
    // join and toLocaleString turn the elements into texts here, sized, and the original joins
    // those texts; Array.prototype.toString calls this join.
    const joined = function (self, separator, text) {
        if (self === null || self === undefined) return apply(nativeJoin, self, []);
        const n = lengthOf(self);
        elements(n);
        let total = n > 0 ? (n - 1) * separator.length : 0;
        characters(total);
        const texts = list();
        for (let i = 0; i < n; ++i) {
            const v = self[i];
            texts[i] = v === null || v === undefined ? '' : text(v);
            total += texts[i].length;
            characters(total);
        }
        texts.length = n;
        return apply(nativeJoin, texts, [separator]);
    };
    const join = function (separator) {
        return joined(this, separator === undefined ? ',' : textOf(separator), textOf);
    };
    const toLocaleString = function () {
        return joined(this, ',', function (v) { return textOf(v.toLocaleString()); });
    };
    fix(Array.prototype, 'join', join);
    fix(Array.prototype, 'toLocaleString', toLocaleString);
    wrap(Array.prototype, 'concat', function (original) {
        return function () {
            let n = lengthOf(this);
            for (let i = 0; i < arguments.length; ++i) {
                const item = arguments[i];
                if (!isObject(item)) { n += 1; continue; }
                const spreadable = plainProperty(item, symbolSpreadable);
                n += (spreadable === undefined ? isArray(item) : !!spreadable) ? lengthOf(item) : 1;
            }
            elements(n);
            return apply(original, this, arguments);
        };
    });
    wrap(Array, 'from', function (original) {
        return function (items) {
            if (typeof items === 'string') madeValues(items.length);
            else elements(lengthOf(items));
            return apply(original, this, withCallback(arguments, 1));
        };
    });


    // An array or buffer from its length; a typed array also from the elements of another, each
    // read as a number.
    const byCount = function (perElement) {
        return function (args) {
            const first = args[0];
            if (args.length === 1 && typeof first === 'number') {
                elements(first / perElement);
            } else if (perElement === 1 && isObject(first) && !isView(first)) {
                const n = lengthOf(first);
                elements(n);
                textsRead(first, n);
            }
            return args;
        };
    };
    sizedGlobal('Array', function (args) {
        elements(args.length === 1 && typeof args[0] === 'number' ? args[0] : args.length);
        return args;
    });
    ['Int8Array', 'Uint8Array', 'Uint8ClampedArray', 'Int16Array', 'Uint16Array', 'Int32Array',
     'Uint32Array', 'Float32Array', 'Float64Array'].forEach(function (name) { sizedGlobal(name, byCount(1)); });
    ['ArrayBuffer', 'SharedArrayBuffer'].forEach(function (name) { sizedGlobal(name, byCount(8)); });

    // Typed arrays: the methods they share.
    ['copyWithin', 'fill', 'reverse', 'set', 'slice'].forEach(function (name) {
        guard(typedArray.prototype, name, function (self, args) {
            ownElements(self);
            if (name === 'set' && isObject(args[0])) {
                const n = lengthOf(args[0]);
                elements(n);
                textsRead(args[0], n);
            }
        });
    });
    withCallbacks(typedArray.prototype, calledBack);
    searched(typedArray.prototype);
    sorted(typedArray.prototype);
    fix(typedArray.prototype, 'join', join);
    fix(typedArray.prototype, 'toLocaleString', toLocaleString);
    wrap(typedArray, 'from', function (original) {
        return function (source) {
            const n = lengthOf(source);
            elements(n);
            textsRead(source, n);
            return apply(original, this, withCallback(arguments, 1));
        };
    });
    guard(typedArray, 'of', function (self, args) { textsRead(args, args.length); });

    // Keys and values of texts, arrays and typed arrays are made anew, one per index.
    ['keys', 'values', 'entries', 'getOwnPropertyNames', 'getOwnPropertyDescriptors'].forEach(function (name) {
        guard(Object, name, function (self, args) { madeValues(indexKeys(args[0])); });
    });
    guard(Reflect, 'ownKeys', function (self, args) { madeValues(indexKeys(args[0])); });
    guard(Object, 'assign', function (self, args) {
        let n = 0;
        for (let i = 1; i < args.length; ++i) n += indexKeys(args[i]);
        madeValues(n);
    });

    // Sets and maps hash every element they are given.
    const collected = function (entries) {
        return function (args) {
            const items = args[0];
            if (typeof items === 'string') {
                madeValues(items.length);
            } else if (isArray(items) && !isProxy(items)) {
                elements(items.length);
                if (!entries) textsRead(items, items.length);
                else {
                    const keys = list();
                    for (let i = 0; i < items.length; ++i) keys[i] = isObject(items[i]) ? items[i][0] : undefined;
                    textsRead(keys, items.length);
                }
            }
            return args;
        };
    };
    sizedGlobal('Set', collected(false));
    sizedGlobal('Map', collected(true));
    wrap(Set.prototype, 'forEach', function (original) {
        return function () { return apply(original, this, withCallback(arguments, 0)); };
    });
    wrap(Map.prototype, 'forEach', function (original) {
        return function () { return apply(original, this, withCallback(arguments, 0)); };
    });

    // URL search parameters: their text and their sorting take all of them at once.
    if (typeof URLSearchParams === 'function') {
        const paramsPrototype = getPrototypeOf(new URLSearchParams(''));
        const paramsForEach = paramsPrototype.forEach;
        const measure = function (self) {
            let n = 0;
            let total = 0;
            apply(paramsForEach, self, [function (value, key) {
                ++n;
                total += 9 * (textOf(key).length + textOf(value).length) + 2;
                characters(total);
            }]);
            return n;
        };
        guard(paramsPrototype, 'toString', function (self) { measure(self); });
        guard(paramsPrototype, 'sort', function (self) {
            if (measure(self) > maxSorted) refuse('sorting more than ' + maxSorted + ' elements');
        });
        sizedGlobal('URLSearchParams', function (args) {
            if (typeof args[0] === 'string') {
                let n = 1;
                for (let at = apply(stringIndexOf, args[0], ['&']); at >= 0; at = apply(stringIndexOf, args[0], ['&', at + 1]))
                    madeValues(++n);
            } else if (isArray(args[0])) {
                madeValues(lengthOf(args[0]));
            }
            return args;
        });
    }
})
