// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's half of scripts/orca-check-page: Debian's chromium on the
// display and session bus the script has started (with Orca already
// listening), the renderer's accessibility forced on, driven calculator by
// calculator as a keyboard user would: the tab opened, the focus moved to
// each field, a number typed, Enter on the compute button (a look-up: the
// Down arrow in its list), the second window opened by its button and shut
// by Escape, the child dose's failure box.  Prints one JSON line per step:
// its name, the times of day (seconds, as Orca's log stamps its lines) it
// began, pressed its key and ended, the words Orca should say before the key
// (each unit beside a field) and after it (the announcement), and the words
// it must not say (a start text on show, a hidden sheet's text).
//
//   node web/test/orca-page.mjs
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {pathToFileURL} from 'node:url';
import {chromium} from 'playwright-core';
import {calculator, chromiumFlags, singleFile, table} from './browser.mjs';
import {execFileSync} from 'node:child_process';

const pause = (ms) => new Promise((done) => setTimeout(done, ms));
const clock = () => {
    const now = new Date();
    return now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds() + now.getMilliseconds() / 1000;
};
const say = (step) => console.log(JSON.stringify(step));

// What a calculator's example types: the first worked example that succeeds.
function typed(entry) {
    const example = entry.examples.find((e) => !e.message && e.options.length > 0);
    const options = new Map(example ? example.options : []);
    return entry.fields.map((name) => options.get(name) ?? '');
}

const profile = mkdtempSync(join(tmpdir(), 'lekarium-orca-chromium-'));
const context = await chromium.launchPersistentContext(profile, {
    executablePath: execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim(),
    headless: false,
    args: [...chromiumFlags().filter((flag) => flag !== '--headless'), '--force-renderer-accessibility',
           '--disable-features=Translate', '--start-maximized'],
    locale: 'ru-RU',
    viewport: {width: 1200, height: 900},
});
try {
    const page = context.pages()[0] || await context.newPage();
    const startTexts = [...new Set(table.map((e) => e.startText.trim()).filter((t) => t.length > 1))];

    // The page opens: no start text is announced.
    let begun = clock();
    await page.goto(pathToFileURL(singleFile).href);
    await page.waitForSelector('body[data-ready]');
    // The keyboard in the page, not in the address bar: a click on the
    // page's empty foot, as a user's would be.
    const window = execFileSync('xdotool', ['search', '--sync', '--onlyvisible', '--class', 'chromium'],
                                {encoding: 'utf8'}).trim().split('\n').pop();
    execFileSync('xdotool', ['windowactivate', '--sync', window]);
    execFileSync('xdotool', ['mousemove', '--window', window, '600', '860', 'click', '1']);
    await pause(5000);
    say({name: 'the page opens', begun, pressed: clock(), end: clock(), before: [], after: [], never: startTexts});

    const announced = (id) => page.evaluate((n) => {
        const scope = document.getElementById(`c${n}`).closest('dialog') || document.body;
        return scope.querySelector(':scope > .announcer').textContent.trim();
    }, id);
    const openTabs = async (id) => {
        const tabs = await calculator(page, id).evaluate((element) => {
            const ids = [];
            for (let at = element.closest('[role="tabpanel"]'); at; at = at.parentElement.closest('[role="tabpanel"]'))
                ids.unshift(at.getAttribute('aria-labelledby'));
            return ids;
        });
        for (const tab of tabs) {
            if (await page.locator(`#${tab}`).getAttribute('aria-selected') === 'true')
                continue;
            await page.focus(`#${tab}`);
            await page.keyboard.press('Enter');
            await pause(1500);
        }
    };

    for (const entry of table) {
        const box = calculator(page, entry.id);
        if (await box.evaluate((e) => e.closest('dialog') !== null))
            continue;
        begun = clock();
        await openTabs(entry.id);
        const units = [];
        if (entry.fields.length > 0) {
            for (const [k, text] of typed(entry).entries()) {
                const field = box.locator('input.number').nth(k);
                await field.focus();
                await pause(1200);
                await page.keyboard.type(text);
                const unit = await field.evaluate((input) => {
                    const shown = input.parentElement.querySelector('.unit');
                    return shown ? shown.textContent : '';
                });
                if (unit)
                    units.push(unit);
            }
            await box.locator('button.compute:visible').focus();
            await pause(1200);
            const pressed = clock();
            await page.keyboard.press('Enter');
            await pause(3000);
            say({name: entry.name, begun, pressed, end: clock(), before: units, after: [await announced(entry.id)],
                 never: startTexts});
            if (entry.name === 'dopamine') {
                // The same compute again: the same words again.
                begun = clock();
                await pause(500);
                const again = clock();
                await page.keyboard.press('Enter');
                await pause(3000);
                say({name: 'dopamine, the same compute again', begun, pressed: again, end: clock(), before: [],
                     after: [await announced(entry.id)], never: []});
            }
            const clear = box.locator('button.clear:visible');
            if (await clear.count())
                await clear.evaluate((b) => b.click());
        } else {
            await box.locator('select').focus();
            await pause(1200);
            const pressed = clock();
            await page.keyboard.press('ArrowDown');
            await pause(3000);
            say({name: entry.name, begun, pressed, end: clock(), before: [], after: [await announced(entry.id)],
                 never: []});
        }
    }

    // The second window: opened by its button, a compute, shut by Escape.
    const need = table.find((e) => e.name === 'fluid-need');
    begun = clock();
    await page.focus('button.show-window');
    await pause(1200);
    await page.keyboard.press('Enter');
    await pause(2000);
    await page.keyboard.type('25');
    await page.keyboard.press('Tab');
    await pause(1200);
    let pressed = clock();
    await page.keyboard.press('Enter');
    await pause(3000);
    say({name: 'ОПРЕДЕЛЕНИЕ ОФП', begun, pressed, end: clock(), before: ['ОПРЕДЕЛЕНИЕ ОФП', 'кг'],
         after: [await announced(need.id)], never: []});
    begun = clock();
    pressed = clock();
    await page.keyboard.press('Escape');
    await pause(2500);
    say({name: 'Escape in ОПРЕДЕЛЕНИЕ ОФП', begun, pressed, end: clock(), before: [],
         after: [await page.locator('button.show-window').textContent()], never: []});

    // The child dose's failure: the English text and its meaning.
    const dose = table.find((e) => e.name === 'child-dose');
    begun = clock();
    await calculator(page, dose.id).locator('input.number').nth(0).evaluate((input) => { input.value = '12a'; });
    await calculator(page, dose.id).locator('input.number').nth(1).evaluate((input) => { input.value = '5'; });
    await calculator(page, dose.id).locator('button.compute:visible').focus();
    await pause(1200);
    pressed = clock();
    await page.keyboard.press('Enter');
    await pause(3500);
    say({name: 'child dose, a field that is no number', begun, pressed, end: clock(), before: [],
         after: ["'12a' is not a valid floating point value.", 'Ошибка: в поле не число.'], never: []});
    await page.keyboard.press('Escape');
    await pause(1000);
} finally {
    await context.close();
    rmSync(profile, {recursive: true, force: true});
}
