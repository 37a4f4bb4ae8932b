// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The web page's module under node: every worked example of every calculator
// run through the module's functions (the example's label and message to the
// letter), the separator, the appending labels, arguments it must ignore, and
// the key filter.
//
//   node --no-experimental-fetch tst_module.js EXAMPLES.json MODULE.js...
//
// EXAMPLES.json is what web/test/examples.cpp prints; each MODULE.js is one
// link form of the module (the factory LekariumCore).
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');

const [examplesFile, ...moduleFiles] = process.argv.slice(2);
if (!examplesFile || moduleFiles.length === 0) {
    console.error('usage: tst_module.js EXAMPLES.json MODULE.js...');
    process.exit(2);
}
const table = JSON.parse(fs.readFileSync(examplesFile, 'utf8'));

function bind(core) {
    const c = core.cwrap;
    return {
        count: c('lk_count', 'number', []),
        begin: c('lk_begin', null, ['number']),
        field: c('lk_field', null, ['number', 'string']),
        choice: c('lk_choice', null, ['number', 'number']),
        label: c('lk_label', null, ['string']),
        separator: c('lk_separator', null, ['number']),
        run: c('lk_run', null, []),
        outLabel: c('lk_out_label', 'string', []),
        outLabelAt: c('lk_out_label_at', 'string', ['number']),
        outMessage: c('lk_out_message', 'string', []),
        outFailure: c('lk_out_failure', 'string', []),
        outMeaning: c('lk_out_meaning', 'string', []),
        outWritten: c('lk_out_written', 'number', []),
        outDefaultDisplay: c('lk_out_default_display', 'number', []),
        key: c('lk_key', 'number', ['number', 'number']),
    };
}

// Sets up calculator `id` from options given by name, as the examples give them.
function setUp(lk, id, options) {
    const calculator = table[id];
    lk.begin(id);
    for (const [name, value] of options) {
        const k = calculator.fields.indexOf(name);
        if (k >= 0) {
            lk.field(k, value);
            continue;
        }
        const choice = calculator.choices.findIndex((ch) => ch.name === name);
        assert.ok(choice >= 0, `${calculator.name}: no field or choice ${name}`);
        const item = calculator.choices[choice].items.indexOf(value);
        assert.ok(item >= 0, `${calculator.name}: no item ${value} of ${name}`);
        lk.choice(choice, item);
    }
}

function outcome(lk) {
    return {
        label: lk.outLabel(),
        message: lk.outMessage(),
        failure: lk.outFailure(),
        meaning: lk.outMeaning(),
        written: lk.outWritten(),
        defaultDisplay: lk.outDefaultDisplay(),
    };
}

function compute(lk, id, options, {separator = ',', label} = {}) {
    setUp(lk, id, options);
    lk.separator(separator.charCodeAt(0));
    if (label !== undefined)
        lk.label(label);
    lk.run();
    return outcome(lk);
}

const failures = ['invalid-number-text', 'division-by-zero', 'invalid-operation', 'overflow'];

function workedExamples(lk) {
    assert.equal(lk.count(), table.length);
    let examples = 0;
    table.forEach((calculator, id) => {
        assert.ok(calculator.examples.length > 0, `${calculator.name}: no worked examples`);
        for (const example of calculator.examples) {
            const what = `${calculator.name} ${JSON.stringify(example.options)}`;
            const out = compute(lk, id, example.options);
            assert.equal(out.label, example.label, what);
            assert.equal(out.message, example.message, what);
            if (example.message === '') {
                assert.equal(out.failure, '', what);
                assert.equal(out.written, 1, what);
                assert.equal(out.defaultDisplay, 0, what);
            } else {
                assert.ok(failures.includes(out.failure), `${what}: failure "${out.failure}"`);
                assert.equal(out.defaultDisplay, calculator.defaultDisplay ? 1 : 0, what);
            }
            ++examples;
        }
    });
    return examples;
}

const byName = (name) => {
    const id = table.findIndex((c) => c.name === name);
    assert.ok(id >= 0, `no calculator ${name}`);
    return id;
};

// What the examples do not show: a full stop as the separator, a label that
// already holds text, the failure kinds, a part-way write, and the
// arguments a page must not be able to break the module with.
function computes(lk) {
    const fluid = byName('fluid-need');
    const dose = byName('child-dose');
    const surface = byName('child-surface-mass');
    const dopamine = byName('dopamine');
    const quetelet = byName('quetelet');

    assert.equal(compute(lk, fluid, [['mass', '12.345']], {separator: '.'}).label,
        'Объем физиологической потребности равен 44.70 мл/час');
    // With the comma in force a full stop is not a number.
    assert.equal(compute(lk, fluid, [['mass', '12.345']]).message, 'введите массу!');
    // The separator stays in force for the next compute.
    compute(lk, dose, [], {separator: '.'});
    lk.begin(fluid);
    lk.field(0, '12.345');
    lk.run();
    assert.equal(lk.outLabel(), 'Объем физиологической потребности равен 44.70 мл/час');
    lk.separator(','.charCodeAt(0));

    // The body-surface labels append to what they show.
    assert.equal(compute(lk, surface, [['mass', '10']], {label: 'S = 0,5 кв м.'}).label,
        'S = 0,5 кв м.0,5 кв м.');
    let out = compute(lk, surface, [['mass', 'x']], {label: 'S = 0,5 кв м.'});
    assert.equal(out.label, 'S = 0,5 кв м.');
    assert.equal(out.failure, 'invalid-number-text');
    // A new compute starts from the start text again.
    lk.begin(surface);
    assert.equal(lk.outLabel(), 'S = ');
    assert.equal(compute(lk, surface, [['mass', '10']]).label, 'S = 0,5 кв м.');

    // The default display quotes the field as pasted.
    out = compute(lk, dose, [['dose', '<img src=x onerror=alert(1)>'], ['age', '5']]);
    assert.equal(out.message, "'<img src=x onerror=alert(1)>' is not a valid floating point value.");
    assert.deepEqual([out.failure, out.defaultDisplay, out.written], ['invalid-number-text', 1, 0]);
    // Each failure kind under its own name and with its Russian meaning (the
    // default display shows its English text).
    const kinds = [
        [dose, [['dose', '1E5000'], ['age', '5']], 'invalid-number-text', "'1E5000' is not a valid floating point value.",
         'Ошибка: в поле не число.'],
        [dose, [['dose', '1E4000'], ['age', '5']], 'overflow', 'Floating point overflow.',
         'Ошибка: слишком большое число.'],
        [dose, [['dose', '1E300'], ['age', '1E300']], 'invalid-operation', 'Invalid floating point operation.',
         'Ошибка: недопустимая операция с числами.'],
        [byName('mass-loss'), [['normal', '0'], ['actual', '5']], 'division-by-zero', 'не оставляйте пустыми поля!',
         'Ошибка: деление на ноль.'],
    ];
    for (const [id, options, failure, message, meaning] of kinds) {
        out = compute(lk, id, options);
        assert.deepEqual([out.failure, out.message, out.meaning], [failure, message, meaning], JSON.stringify(options));
    }
    assert.equal(compute(lk, dose, [['dose', '10'], ['age', '5']]).meaning, '');

    // Dopamine writes its first stage before an empty ampoule fails it.
    out = compute(lk, dopamine, [['mass', '70'], ['ampoule', '0'], ['solvent', '50']]);
    assert.equal(out.label, 'в 1мл данного р-ра содержится 0 мкг допамина\r');
    assert.deepEqual([out.written, out.defaultDisplay], [1, 0]);
    assert.ok(failures.includes(out.failure));

    // A megabyte pasted into a field is a failure like any other.
    out = compute(lk, fluid, [['mass', '1'.repeat(1 << 20) + 'x']]);
    assert.deepEqual([out.message, out.failure], ['введите массу!', 'invalid-number-text']);

    // The mask's two result labels each get their own text; a label with
    // line breaks of its own (the tube's) keeps them.
    compute(lk, byName('laryngeal-mask'), [['item', '2']]);
    assert.deepEqual([0, 1, 2, -1].map(lk.outLabelAt), ['2,5', 'до 15', '', '']);
    out = compute(lk, byName('tracheal-tube'), [['item', '0']]);
    assert.deepEqual([0, 1].map(lk.outLabelAt), [out.label, '']);
    assert.ok(out.label.includes('\r'));

    // Fields, choices and items a calculator does not have change nothing.
    const women = compute(lk, quetelet, [['height', '170'], ['mass', '60'], ['sex', 'women']]);
    setUp(lk, quetelet, [['height', '170'], ['mass', '60'], ['sex', 'women']]);
    lk.field(-1, '1');
    lk.field(2, '1');
    lk.choice(0, 2);
    lk.choice(0, -2);
    lk.choice(1, 0);
    lk.separator(0);
    lk.run();
    assert.deepEqual(outcome(lk), women);
    // Nor do items beyond a look-up's list.
    const mask = byName('laryngeal-mask');
    const none = compute(lk, mask, []);
    setUp(lk, mask, []);
    lk.choice(0, 3);
    lk.run();
    const three = outcome(lk);
    for (const item of [-2, table[mask].choices[0].items.length]) {
        lk.choice(0, item);
        lk.run();
        assert.deepEqual(outcome(lk), three, `item ${item}`);
    }
    assert.notDeepEqual(three, none);
    // An unknown calculator has nothing to run.
    lk.begin(table.length);
    lk.run();
    assert.deepEqual([lk.outLabel(), lk.outMessage(), lk.outFailure(), lk.outWritten()], ['', '', '', 0]);
    lk.begin(-1);
    lk.run();
    assert.equal(lk.outLabel(), '');
}

// [typed character, separator in force, what the field takes (0: dropped)]
const keys = [
    ['7', ',', '7'], ['0', '.', '0'], ['9', ',', '9'],
    ['.', ',', ','], [',', ',', ','], [',', '.', '.'], ['.', '.', '.'],
    [8, ',', 8],                       // backspace
    ['a', ',', 0], ['E', ',', 0], ['-', ',', 0], ['+', '.', 0], [' ', ',', 0],
    [22, ',', 0], [0, ',', 0], [127, ',', 0],
    ['б', ',', 0], ['٣', ',', 0], ['٫', ',', 0], [0x1F600, ',', 0],
    ['/', ',', 0], [':', ',', 0],      // the neighbours of the digits
];

function keyFilter(lk) {
    for (const [typed, separator, takes] of keys) {
        const c = typeof typed === 'number' ? typed : typed.codePointAt(0);
        const want = typeof takes === 'number' ? takes : takes.codePointAt(0);
        assert.equal(lk.key(c, separator.charCodeAt(0)), want, `key ${JSON.stringify(typed)} with ${separator}`);
    }
}

(async () => {
    for (const file of moduleFiles) {
        const factory = require(path.resolve(file));
        const lk = bind(await factory());
        const examples = workedExamples(lk);
        computes(lk);
        keyFilter(lk);
        console.log(`${path.basename(file)}: ${table.length} calculators, ${examples} worked examples, ` +
            `${keys.length} keys: passed`);
    }
})().catch((e) => {
    console.error(e);
    process.exit(1);
});
