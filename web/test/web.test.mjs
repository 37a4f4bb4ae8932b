// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page in Debian's chromium: every calculator's worked examples typed and
// computed through its own buttons, the separators, the clear, the key
// filter, the look-ups and the windows' special behaviour, a phone's screen,
// the single file from disk without network, the served directory offline.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';
import {pathToFileURL} from 'node:url';
import {
    calculator, closeMessage, labelOf, launchBrowser, message, openBrowser, openSingleFile, paste, reloadOffline,
    reopen, serveSite, show, singleFile, table, type,
} from './browser.mjs';

// The characters that typing can put into a field through the key filter;
// an example holding any other is pasted, as a user would have to.
const typeable = (text) => /^[0-9.,]*$/.test(text);

// Fills a calculator as an example gives it and runs it through the page's own
// controls: fields typed (or pasted), choices clicked, the compute pressed.
async function runExample(page, entry, example) {
    const options = new Map(example.options);
    const fields = calculator(page, entry.id).locator('input.number');
    for (const [k, name] of entry.fields.entries()) {
        const text = options.get(name) ?? '';
        if (typeable(text) || entry.anyCharacter)
            await type(page, fields.nth(k), text);
        else
            await paste(page, fields.nth(k), text);
    }
    let item;
    for (const [k, choice] of entry.choices.entries()) {
        if (!options.has(choice.name))
            continue;
        item = choice.items.indexOf(options.get(choice.name));
        const control = calculator(page, entry.id).locator('[data-choice]').nth(k);
        if (await control.evaluate((e) => e.tagName === 'SELECT'))
            await control.selectOption(String(item));
        else
            await control.locator(`input[value="${item}"]`).check();
    }
    const compute = calculator(page, entry.id).locator('button.compute:visible');
    if (entry.fields.length > 0)
        await compute.click();
}

describe('the single file, opened from disk with no network', () => {
    let browser, page;
    before(async () => {
        browser = await openBrowser();
        await browser.context.setOffline(true);
        page = await openSingleFile(browser.context);
    });
    after(() => browser.close());

    test('shows every calculator of both windows, in the table\'s order', async () => {
        const ids = await page.locator('.calc').evaluateAll((all) => all.map((c) => Number(c.dataset.id)));
        assert.deepEqual(ids, table.map((entry) => entry.id));
        assert.equal(await page.locator('html').getAttribute('lang'), 'ru');
    });

    for (const entry of table) {
        test(`${entry.name}: every worked example`, async () => {
            for (const example of entry.examples) {
                await page.reload();
                await page.waitForSelector('body[data-ready]');
                await show(page, entry.id);
                await runExample(page, entry, example);
                const shown = await message(page);
                const what = `${entry.name} ${JSON.stringify(example.options)}`;
                if (example.message) {
                    assert.deepEqual(shown, {text: example.message, stop: entry.defaultDisplay}, what);
                    await closeMessage(page);
                    // A failed compute leaves the buttons as they were.
                    assert.equal(await calculator(page, entry.id).locator('button.clear:visible').count(), 0, what);
                } else {
                    assert.equal(shown, null, what);
                }
                assert.equal(await labelOf(page, entry.id), example.label, what);
            }
        });
    }

    test('paints before its core is even run, and gets it from the file then', async () => {
        const fresh = await browser.context.newPage();
        await fresh.addInitScript(() => {
            document.addEventListener('DOMContentLoaded', () => {
                window.coreAtParse = typeof LekariumCore;
            });
        });
        await fresh.goto(pathToFileURL(singleFile).href);
        await fresh.waitForSelector('body[data-ready]');
        const seen = await fresh.evaluate(() => ({
            atParse: window.coreAtParse,
            paint: performance.getEntriesByName('first-contentful-paint')[0]?.startTime,
            ready: performance.getEntriesByName('lekarium-ready')[0]?.startTime,
        }));
        await fresh.close();
        assert.equal(seen.atParse, 'undefined');
        assert.ok(seen.paint < seen.ready, JSON.stringify(seen));
    });

    test('a browser without its own decompression unpacks the core with the page\'s, and computes', async () => {
        const fresh = await browser.context.newPage();
        await fresh.addInitScript(() => {
            delete window.DecompressionStream;
        });
        await fresh.goto(pathToFileURL(singleFile).href);
        await fresh.waitForSelector('body[data-ready]');
        assert.equal(await fresh.evaluate(() => typeof DecompressionStream), 'undefined');
        const entry = table.find((e) => e.name === 'oxygen');
        const example = entry.examples.find((e) => !e.message);
        await show(fresh, entry.id);
        await runExample(fresh, entry, example);
        assert.equal(await labelOf(fresh, entry.id), example.label);
        assert.deepEqual(await fresh.evaluate(() => window.lekariumViolations), []);
        await fresh.close();
    });

    test('asks for nothing beyond the file and breaks none of its policy', async () => {
        const outside = page.requests.filter((url) => !url.startsWith('file:') && !url.startsWith('data:'));
        assert.deepEqual(outside, []);
        assert.deepEqual(await page.evaluate(() => window.lekariumViolations), []);
        assert.deepEqual(page.alerts, []);
    });
});

describe('the window\'s behaviour', () => {
    let browser, page;
    const byName = (name) => table.find((entry) => entry.name === name);
    const field = (name, k = 0) => calculator(page, byName(name).id).locator('input.number').nth(k);
    const button = (name, kind) => calculator(page, byName(name).id).locator(`button.${kind}:visible`);

    before(async () => {
        browser = await openBrowser();
        page = await openSingleFile(browser.context);
    });
    after(() => browser.close());

    const fresh = (name) => reopen(page, byName(name).id);

    test('the key filter: digits and the separator; a full stop becomes it; the rest is dropped', async () => {
        await fresh('oxygen');
        await type(page, field('oxygen'), '1a2 b-+eE,3.4');
        assert.equal(await field('oxygen').inputValue(), '12,3,4');
        await page.keyboard.press('Backspace');
        assert.equal(await field('oxygen').inputValue(), '12,3,');
    });

    test('the field without the filter takes any character, and a typed full stop then fails', async () => {
        await fresh('child-mass-8-13');
        await type(page, field('child-mass-8-13'), '10.5');
        assert.equal(await field('child-mass-8-13').inputValue(), '10.5');
        await button('child-mass-8-13', 'compute').click();
        assert.equal((await message(page)).text, 'не оставляйте пустыми поля ввода!');
    });

    test('a paste is not filtered and is judged at the compute', async () => {
        await fresh('temperature');
        await paste(page, field('temperature'), '12a');
        assert.equal(await field('temperature').inputValue(), '12a');
        await button('temperature', 'compute').click();
        assert.deepEqual(await message(page), {text: 'Че считать?! Цифры где?', stop: false});
        await closeMessage(page);
        await field('temperature').fill('');
        await paste(page, field('temperature'), '  1E2  ');
        await button('temperature', 'compute').click();
        assert.equal(await labelOf(page, 0), 'в шкале Цельсия: 37,78');
    });

    test('a pasted tag is quoted as text in the default failure display', async () => {
        await fresh('child-dose');
        const tag = '<img src=x onerror=alert(1)>';
        await paste(page, field('child-dose', 0), tag);
        await type(page, field('child-dose', 1), '12');
        await button('child-dose', 'compute').click();
        assert.deepEqual(await message(page), {text: `'${tag}' is not a valid floating point value.`, stop: true});
        assert.equal(await page.locator('dialog#message img').count(), 0);
        await closeMessage(page);
        assert.deepEqual(page.alerts, []);
        // The compute button stays and the label is unchanged.
        assert.equal(await button('child-dose', 'compute').count(), 1);
        assert.equal(await labelOf(page, byName('child-dose').id), '');
    });

    test('the clear empties the fields, restores the label and brings the compute back', async () => {
        for (const [name, texts, afterClear] of [
            ['solution-mg', ['5', '10'], 'введите данные'],
            ['child-surface-mass', ['10'], 'S= '],
            ['burn', ['80', '20', '15'], ''],
        ]) {
            await fresh(name);
            for (const [k, text] of texts.entries())
                await type(page, field(name, k), text);
            await button(name, 'compute').click();
            assert.equal(await button(name, 'compute').count(), 0, name);
            // The keyboard goes on to the clear button that took the compute button's place.
            assert.equal(await page.evaluate(() => document.activeElement.className), 'clear', name);
            await page.keyboard.press('Enter');
            assert.equal(await labelOf(page, byName(name).id), afterClear, name);
            for (const k of texts.keys())
                assert.equal(await field(name, k).inputValue(), '', name);
            assert.equal(await button(name, 'clear').count(), 0, name);
            assert.equal(await button(name, 'compute').count(), 1, name);
        }
    });

    test('the body-surface label appends to what it shows, after a clear too', async () => {
        await fresh('child-surface-age');
        const id = byName('child-surface-age').id;
        await type(page, field('child-surface-age'), '5');
        await button('child-surface-age', 'compute').click();
        assert.equal(await labelOf(page, id), 'S = 0,7 кв.м');
        await button('child-surface-age', 'clear').click();
        await type(page, field('child-surface-age'), '12');
        await button('child-surface-age', 'compute').click();
        assert.equal(await labelOf(page, id), ' S= 1,2 кв.м');
    });

    test('the temperature: the direction brings up its button and caption, the clear stays over it', async () => {
        await fresh('temperature');
        const box = calculator(page, 0);
        await box.locator('input[type="radio"][value="1"]').check();
        assert.equal(await box.locator('.field label').textContent(), 't по Цельсию');
        assert.deepEqual(await box.locator('button:visible').allTextContents(), ['перевести в фаренгейты']);
        await type(page, field('temperature'), '37.5');
        await page.keyboard.press('Tab');
        await page.keyboard.press('Tab');
        await page.keyboard.press('Space');
        assert.equal(await labelOf(page, 0), 'в Фаренгейтах: 99,50');
        await box.locator('input[type="radio"][value="0"]').check();
        assert.equal(await box.locator('.field label').textContent(), 't по Фаренгейту');
        assert.deepEqual(await box.locator('button:visible').allTextContents(), ['очистка', 'Копировать с данными']);
        assert.equal(await labelOf(page, 0), 'в Фаренгейтах: 99,50');
        await button('temperature', 'clear').click();
        assert.deepEqual(await box.locator('button:visible').allTextContents(), ['перевести в цельсии']);
    });

    test('the dose-range list recomputes at once; with a field empty it shows the message', async () => {
        await fresh('dopamine');
        const id = byName('dopamine').id;
        for (const [k, text] of ['50', '200', '50'].entries())
            await type(page, field('dopamine', k), text);
        await button('dopamine', 'compute').click();
        assert.match(await labelOf(page, id), /^в 1мл данного р-ра содержится 4000 мкг допамина\r дозировка:\rот 75 /);
        await calculator(page, id).locator('select').selectOption('1');
        const middle = await labelOf(page, id);
        assert.match(middle, /от 200 мкг\/мин .* до 500 мкг\/мин \( 0,125 ml .* 2 капель\/мин$/);
        assert.equal(await button('dopamine', 'compute').count(), 1);
        await page.fill('#' + (await field('dopamine', 2).getAttribute('id')), '');
        await calculator(page, id).locator('select').selectOption('2');
        assert.equal((await message(page)).text, 'заполните все поля ввода!\rа потом уже будем допамин считать!');
        await closeMessage(page);
        assert.equal(await labelOf(page, id), middle);
    });

    test('the look-ups show their texts when an item is chosen; a click on the box empties them', async () => {
        await fresh('laryngeal-mask');
        const mask = byName('laryngeal-mask').id;
        await calculator(page, mask).locator('select').selectOption('2');
        assert.equal(await labelOf(page, mask), '2,5\rдо 15');
        await calculator(page, mask).locator('select').selectOption('4');
        assert.equal(await labelOf(page, mask), '4\rдо 30');
        await calculator(page, mask).locator('xpath=ancestor::fieldset[1]/legend').click();
        assert.equal(await labelOf(page, mask), '\r');
        assert.equal(await calculator(page, mask).locator('select').inputValue(), '-1');
        // A click on the labels or the list does not.
        await calculator(page, mask).locator('select').selectOption('0');
        await calculator(page, mask).locator('output.label').first().click();
        assert.equal(await labelOf(page, mask), '1\r2-3');
    });

    test('the physiological-need window: shown by its button, keeps its state when closed, the clear focuses it', async () => {
        await fresh('burn');
        await page.click('button.show-window');
        const need = byName('fluid-need');
        const window = page.locator(`#window-${need.id}`);
        assert.equal(await window.isVisible(), true);
        assert.equal(await window.locator('input').evaluate((i) => i === document.activeElement), true);
        await page.keyboard.type('25');
        await button('fluid-need', 'compute').click();
        assert.equal(await labelOf(page, need.id), 'Объем физиологической потребности равен 65,00 мл/час');
        await window.locator('button.close').click();
        assert.equal(await window.isVisible(), false);
        await page.click('button.show-window');
        assert.equal(await labelOf(page, need.id), 'Объем физиологической потребности равен 65,00 мл/час');
        await button('fluid-need', 'clear').click();
        assert.equal(await labelOf(page, need.id), need.startText);
        assert.equal(await window.locator('input').evaluate((i) => i === document.activeElement), true);
    });

    test('by keyboard alone: the tabs by arrow keys, a compute, the message closed by Escape', async () => {
        await page.reload();
        await page.waitForSelector('body[data-ready]');
        await page.locator('#tab-0').focus();
        await page.keyboard.press('ArrowRight');
        await page.keyboard.press('ArrowRight');
        assert.equal(await page.locator('#tab-2').getAttribute('aria-selected'), 'true');
        assert.equal(await page.locator('#page-2').isVisible(), true);
        assert.equal(await page.locator('#page-0').isVisible(), false);
        await page.keyboard.press('Tab');
        // The first field of the infusions tab: dopamine's; Enter on its compute.
        await page.keyboard.type('70');
        await page.keyboard.press('Tab');
        await page.keyboard.press('Tab');
        await page.keyboard.press('Tab');
        await page.keyboard.press('Tab');
        await page.keyboard.press('Enter');
        assert.equal((await message(page)).text, 'заполните все поля ввода!\rа потом уже будем допамин считать!');
        await page.keyboard.press('Escape');
        assert.equal(await message(page), null);
        assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Расчет');
    });

    test('results are announced by the announcers, one for the page and one for the window, not by the labels', async () => {
        const labels = await page.locator('output.label').evaluateAll((all) => all.map((o) => [o.getAttribute('aria-live'), o.getAttribute('role')]));
        assert.ok(labels.length >= table.length);
        assert.deepEqual([...new Set(labels.map(String))], [',none']);
        assert.equal(await page.locator('body > .announcer > [role="status"]').count(), 2);
        assert.equal(await page.locator('dialog.window > .announcer > [role="status"]').count(), 2);
    });
});

describe('the full stop as the separator (a browser not in Russian)', () => {
    let browser, page;
    before(async () => {
        browser = await openBrowser({locale: 'en-GB'});
        page = await openSingleFile(browser.context);
    });
    after(() => browser.close());

    test('typed full stops and commas become full stops, read and written so', async () => {
        const box = calculator(page, 0);
        await box.locator('input[type="radio"][value="1"]').check();
        await type(page, box.locator('input.number'), '37,5');
        assert.equal(await box.locator('input.number').inputValue(), '37.5');
        await box.locator('button.compute:visible').click();
        assert.equal(await labelOf(page, 0), 'в Фаренгейтах: 99.50');
    });

    test('a pasted comma fails', async () => {
        const field = calculator(page, 3).locator('input.number');
        await paste(page, field.nth(0), '1,5');
        await type(page, field.nth(1), '40');
        await calculator(page, 3).locator('button.compute').click();
        assert.equal((await message(page)).text, 'введите цифры плиз!');
    });
});

// The separator is the one the number format of the browser's language
// gives: a comma wherever the regional settings would give the window one.
// Each language's separator as the full data of the common locale
// repository gives it (node's), which chromium's own data lacks for some.
describe('the separator of the browser\'s language', () => {
    const full = (locale) => new Intl.NumberFormat(locale).formatToParts(1.5).find((p) => p.type === 'decimal').value;
    const languages = ['ru', 'uk', 'be', 'be-BY', 'kk', 'de', 'az', 'hy', 'uz', 'tt',
                       'en', 'en-US', 'en-GB', 'ja', 'zh-CN', 'de-CH', 'he'];
    test('the languages a doctor may meet: a comma in Ukrainian, Belarusian, Kazakh, German; a full stop in English, Japanese', () => {
        assert.deepEqual(['uk', 'be', 'kk', 'de', 'en', 'en-US', 'ja'].map(full), [',', ',', ',', ',', '.', '.', '.']);
    });
    let browser;
    before(async () => {
        browser = await launchBrowser();
    });
    after(() => browser.close());
    for (const [locale, separator] of languages.map((l) => [l, full(l)])) {
        test(`${locale}: «${separator}»`, async () => {
            const context = await browser.newContext({locale});
            try {
                const page = await openSingleFile(context);
                assert.equal(await page.evaluate(() => navigator.language), locale);
                const box = calculator(page, 3);
                await type(page, box.locator('input.number').nth(0), '1.5');
                await type(page, box.locator('input.number').nth(1), '40,5');
                assert.equal(await box.locator('input.number').nth(0).inputValue(), `1${separator}5`);
                await box.locator('button.compute').click();
                assert.equal(await labelOf(page, 3), `V кислорода = 60${separator}75`);
            } finally {
                await context.close();
            }
        });
    }
});

describe('a browser without WebAssembly', () => {
    test('is told that it cannot compute, and the fields stay read-only', async () => {
        const browser = await openBrowser();
        try {
            await browser.context.addInitScript(() => { delete window.WebAssembly; });
            const page = browser.context.pages()[0];
            await page.goto(pathToFileURL(singleFile).href);
            await page.waitForFunction(() => document.getElementById('message').open);
            assert.match((await message(page)).text, /^Этот браузер не может запустить расчеты страницы/);
            assert.equal(await page.locator('input.number[readonly]').count(), await page.locator('input.number').count());
        } finally {
            await browser.close();
        }
    });
});

describe('a phone', () => {
    let browser, page;
    before(async () => {
        browser = await openBrowser({viewport: {width: 360, height: 740}});
        page = await openSingleFile(browser.context);
    });
    after(() => browser.close());

    test('every tab fits the width in one column, and computes', async () => {
        for (const tab of await page.locator('main > .tabs > [role="tab"]').all()) {
            await tab.click();
            assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= 360), await tab.textContent());
        }
        await page.click('#tab-0');
        const box = calculator(page, 1);
        const [field, result] = [await box.locator('input.number').first().boundingBox(),
                                 await box.locator('output.label').boundingBox()];
        assert.ok(result.y > field.y, 'the result stands under the fields');
        await type(page, box.locator('input.number').nth(0), '5');
        await type(page, box.locator('input.number').nth(1), '10');
        await box.locator('button.compute').click();
        assert.equal(await labelOf(page, 1), 'количество мг= 500,00');
    });

    test('a desktop at 200 % zoom (640 pixels of page) keeps every tab within the width', async () => {
        await page.setViewportSize({width: 640, height: 400});
        for (const tab of await page.locator('main > .tabs > [role="tab"]').all()) {
            await tab.click();
            assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= 640), await tab.textContent());
        }
    });
});

describe('the served directory', () => {
    let browser, page, server;
    before(async () => {
        server = await serveSite();
        browser = await openBrowser();
        page = browser.context.pages()[0];
    });
    after(async () => {
        await browser.close();
        server.stop();
    });

    test('asks only for its own files, and its service worker serves it offline', async () => {
        const requests = [];
        page.on('request', (request) => requests.push(request.url()));
        await page.goto(server.url);
        await page.waitForSelector('body[data-ready]');
        await page.evaluate(() => navigator.serviceWorker.ready);
        await page.reload();
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        // (The reloaded page fetches its core after its first paint: that
        // fetch is this page's, not the offline reload's below.)
        await page.waitForSelector('body[data-ready]');
        assert.deepEqual(requests.filter((url) => !url.startsWith(server.url)), []);
        assert.deepEqual(await page.evaluate(() => window.lekariumViolations), []);

        server.stop();
        const responses = await reloadOffline(browser, page);
        // Every file came from the service worker, none from the browser's own cache.
        const names = (list) => list.map((r) => r.url().slice(server.url.length)).sort();
        assert.deepEqual(names(responses.filter((r) => r.fromServiceWorker())), names(responses));
        assert.deepEqual(names(responses).filter((name) => /lekarium-core/.test(name)),
                         ['lekarium-core.js', 'lekarium-core.wasm']);
        const box = calculator(page, 3);
        await type(page, box.locator('input.number').nth(0), '150');
        await type(page, box.locator('input.number').nth(1), '40');
        await box.locator('button.compute').click();
        assert.equal(await labelOf(page, 3), 'V кислорода = 6000,00');
        // Nothing is kept but the service worker's cache.
        assert.deepEqual(await page.evaluate(() => [localStorage.length, sessionStorage.length, document.cookie]),
                         [0, 0, '']);
    });

    test('its manifest names the page and its icons', async () => {
        const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
        assert.equal(manifest.lang, 'ru');
        assert.ok(manifest.icons.some((icon) => icon.sizes === '512x512'));
    });
});
