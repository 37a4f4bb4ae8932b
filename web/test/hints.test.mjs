// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's hints in Debian's chromium: the module's hint under a field
// outside what a patient can have, named by the field for screen readers, the
// result as it is without it; the clear removes it; the result copied with
// its data; nothing of the patient's kept by the browser.  What the page
// shows is compared with lekarium-calc, the same table built natively.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {after, before, beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';
import {calculator, labelOf, openBrowser, openSingleFile, paste, show, table, type} from './browser.mjs';

const calc = process.env.LEKARIUM_CALC || fileURLToPath(new URL('../../build/tools/lekarium-calc', import.meta.url));

// What lekarium-calc answers for the calculator with these fields.
function native(entry, texts) {
    const args = [entry.name, ...entry.fields.map((f, k) => `--${f}=${texts[k]}`), '--separator=,', '--json'];
    let out;
    try {
        out = execFileSync(calc, args, {encoding: 'utf8'});
    } catch (e) {
        out = e.stdout;   // a calculator's failure: status 1, the object all the same
    }
    return JSON.parse(out);
}

async function fill(page, entry, texts, typed = true) {
    await show(page, entry.id);
    const fields = calculator(page, entry.id).locator('input.number');
    for (const [k, text] of texts.entries()) {
        await fields.nth(k).fill('');
        if (typed)
            await type(page, fields.nth(k), text);
        else
            await paste(page, fields.nth(k), text);
    }
    await calculator(page, entry.id).locator('button.compute:visible').click();
}

// The hint under each field ('' where none shows), and whether each field
// is described by it.
const hintsOf = (page, entry) => calculator(page, entry.id).locator('input.number').evaluateAll((inputs) =>
    inputs.map((input) => {
        const hint = document.getElementById(`${input.id}-hint`);
        const shown = hint && !hint.hidden ? hint.textContent : '';
        // (After the unit beside the field, where it has one.)
        const described = (input.getAttribute('aria-describedby') || '').split(' ').includes(hint.id);
        return {shown, described, live: hint.getAttribute('aria-live')};
    }));

const entryNamed = (name) => table.find((e) => e.name === name);

describe('hints on the page', () => {
    let browser, page;
    before(async () => {
        browser = await openBrowser();
        page = await openSingleFile(browser.context);
    });
    after(() => browser.close());
    // Each test on the page as it opens.
    beforeEach(async () => {
        await page.reload();
        await page.waitForSelector('body[data-ready]');
    });

    test('a height in centimetres where metres are asked: the hint under the field, the result unchanged', async () => {
        const entry = entryNamed('quetelet');
        await fill(page, entry, ['170', '70']);
        assert.deepEqual(await hintsOf(page, entry), [
            {shown: 'рост 170 м — возможно, в сантиметрах? Здесь рост в метрах', described: true, live: 'polite'},
            {shown: '', described: false, live: 'polite'},
        ]);
        assert.equal(await labelOf(page, entry.id), native(entry, ['170', '70']).label);
        assert.equal(await calculator(page, entry.id).locator('input.number').first()
            .evaluate((input) => input.classList.contains('flagged')), true);
        await calculator(page, entry.id).locator('button.clear').click();
        assert.deepEqual((await hintsOf(page, entry)).map((h) => h.shown + h.described), ['false', 'false']);
    });

    test('every field of every calculator beyond any range: the module\'s hints, the table\'s result', async () => {
        for (const entry of table) {
            if (entry.fields.length === 0)
                continue;
            const texts = entry.fields.map(() => '99999999');
            await fill(page, entry, texts);
            const expected = native(entry, texts);
            const hints = await hintsOf(page, entry);
            assert.deepEqual(hints.map((h) => h.shown),
                entry.fields.map((f) => (expected.hints.find((h) => h.field === f) || {text: ''}).text), entry.name);
            assert.ok(hints.every((h) => h.described === (h.shown !== '')), entry.name);
            assert.ok(expected.hints.length > 0, entry.name);
            if (expected.outcome !== 'failure')
                assert.equal(await labelOf(page, entry.id), expected.label, entry.name);
            else
                await page.keyboard.press('Escape');
            const clear = calculator(page, entry.id).locator('button.clear:visible');
            if (await clear.count())
                await clear.click();
        }
    });

    test('usual values: no hint, the page as before', async () => {
        const entry = entryNamed('oxygen');
        await fill(page, entry, ['150', '40']);
        assert.deepEqual((await hintsOf(page, entry)).map((h) => h.shown), ['', '']);
        assert.equal(await page.locator('.hint:not([hidden])').count(), 0);
        await calculator(page, entry.id).locator('button.clear').click();
    });

    test('«Копировать с данными» beside the result copies the line for the record', async () => {
        const rows = [
            ['oxygen', ['150', '40'],
             'Кислород: давление на манометре: 150 атм; емкость пустого баллона (л): 40 л — V кислорода = 6000,00 — '
             + 'Лекариум 1.1.0.0'],
            ['quetelet', ['170', '70'],
             'расчет индекса Кетле (массы тела): рост в м: 170 м; масса тела: 70 кг; муж — индекс Кетле= 0,00 масса '
             + 'тела снижена — рост 170 м — возможно, в сантиметрах? Здесь рост в метрах — Лекариум 1.1.0.0'],
        ];
        for (const [name, texts, line] of rows) {
            const entry = entryNamed(name);
            const button = calculator(page, entry.id).locator('button.copy-record');
            assert.equal(await button.isHidden(), true);
            await fill(page, entry, texts);
            assert.equal(await button.textContent(), 'Копировать с данными');
            await page.evaluate(() => navigator.clipboard.writeText('before'));
            await button.click();
            await page.waitForFunction(() => navigator.clipboard.readText().then((t) => t !== 'before'));
            assert.equal(await page.evaluate(() => navigator.clipboard.readText()), line);
            await calculator(page, entry.id).locator('button.clear').click();
            assert.equal(await button.isHidden(), true);
        }
    });

    test('nothing of the patient is kept by the browser', async () => {
        const entry = entryNamed('dopamine');
        await fill(page, entry, ['70', '200', '50']);
        const kept = await page.evaluate(async () => ({
            local: localStorage.length,
            session: sessionStorage.length,
            databases: (await indexedDB.databases()).length,
            cookies: document.cookie,
        }));
        assert.deepEqual(kept, {local: 0, session: 0, databases: 0, cookies: ''});
    });
});
