// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page as a screen reader meets it, read from chromium's accessibility
// tree through the DevTools protocol: each field's unit shown and spoken as
// the table gives it, results read once, every compute announced with its
// box and nothing else announced, the named radio groups, the About tab's
// Tab chain, the child dose's failure in Russian, Escape on the
// physiological-need window.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';
import {
    accessibilityTree, calculator, closeMessage, message, openBrowser, openSingleFile, paste, reopen, show, table, type,
} from './browser.mjs';

const byName = (name) => table.find((entry) => entry.name === name);

describe('the page in a screen reader', () => {
    let browser, page;
    before(async () => {
        browser = await openBrowser();
        page = await openSingleFile(browser.context);
    });
    after(() => browser.close());

    const fresh = (name) => reopen(page, name ? byName(name).id : undefined);
    const field = (name, k = 0) => calculator(page, byName(name).id).locator('input.number').nth(k);
    // What was announced, the words (a no-break space at the end says nothing).
    const said = () => page.evaluate(() => window.lekariumSaid.trimmed());

    test('each field\'s unit, as the table gives it, stands beside it or in its caption and is spoken', async () => {
        let checked = 0;
        for (const entry of table.filter((e) => e.fields.length > 0)) {
            await fresh(entry.name);
            const ax = await accessibilityTree(page);
            const nodes = await ax.of(`#c${entry.id} input.number`);
            for (const [k, unit] of entry.units.entries()) {
                const what = `${entry.name} ${entry.fields[k]}`;
                const shown = await field(entry.name, k).evaluate((input) => ({
                    caption: input.closest('.field').querySelector('label').textContent,
                    unit: Array.from(input.parentElement.querySelectorAll('.unit'), (u) => u.textContent),
                    visible: Array.from(input.parentElement.querySelectorAll('.unit'), (u) => u.checkVisibility()),
                }));
                const node = nodes[k];
                assert.ok(node && !node.ignored, what);
                if (!unit) {
                    assert.deepEqual(shown.unit, [], what);
                    assert.equal(node.description, '', what);
                    continue;
                }
                if (shown.caption.includes(unit)) {
                    // The caption names it, and so does the field's name.
                    assert.deepEqual(shown.unit, [], what);
                    assert.ok(node.name.includes(unit), what);
                } else {
                    assert.deepEqual(shown.unit, [unit], what);
                    assert.deepEqual(shown.visible, [true], what);
                    assert.equal(node.name, shown.caption, what);
                    assert.equal(node.description, unit, what);
                }
                ++checked;
            }
            await ax.detach();
        }
        assert.ok(checked >= 30, `${checked} fields with a unit`);
    });

    test('a result is read once: its caption, then its text, no label named after its own text', async () => {
        await fresh('laryngeal-mask');
        await calculator(page, byName('laryngeal-mask').id).locator('select').selectOption('0');
        const ax = await accessibilityTree(page);
        // What a reader meets in a result: the texts, and the name of any node
        // that has one (in brackets).
        const words = (node) => {
            const found = [];
            const walk = (n) => {
                if (n.role === 'StaticText')
                    found.push(n.name);
                else if (n.role !== 'InlineTextBox' && n.name)
                    found.push(`(${n.name})`);
                n.children.forEach(walk);
            };
            walk(node);
            return found;
        };
        const mask = await ax.of(`#c${byName('laryngeal-mask').id} .result .panel`);
        assert.deepEqual(mask.flatMap(words), ['размер', '1', 'V манж. в мл', '2-3']);
        // Every result label on show, start texts and all: texts only.
        const results = (await ax.of('.calc .result .panel')).filter(Boolean);
        assert.ok(results.length >= 7, `${results.length} results on show`);
        for (const result of results)
            assert.deepEqual(words(result).filter((w) => w.startsWith('(')), [], words(result).join(' '));
        await ax.detach();
    });

    test('nothing is announced on load or when a tab or sheet opens; no label is a live region', async () => {
        await fresh();
        for (const tab of await page.locator('[role="tab"]').all()) {
            if (await tab.isVisible())
                await tab.click();
        }
        await page.click('#tab-1');
        for (const tab of await page.locator('#page-1 [role="tab"]').all())
            await tab.click();
        assert.deepEqual(await said(), []);
        const ax = await accessibilityTree(page);
        const live = ax.nodes.filter((n) => !n.ignored && n.properties.live && n.properties.live !== 'off');
        // Only the announcer's two regions, both empty.
        assert.equal(live.length, 2);
        assert.deepEqual(live.map((n) => ax.text(n)), ['', '']);
        await ax.detach();
    });

    test('every compute is announced with its box, the same text again too', async () => {
        await fresh('oxygen');
        const oxygen = calculator(page, byName('oxygen').id);
        for (let k = 0; k < 2; ++k) {
            await type(page, field('oxygen', 0), '150');
            await type(page, field('oxygen', 1), '40');
            await oxygen.locator('button.compute').click();
            await oxygen.locator('button.clear').click();
        }
        await show(page, byName('dopamine').id);
        for (const [k, text] of ['70', '200', '200'].entries())
            await type(page, field('dopamine', k), text);
        const dopamine = calculator(page, byName('dopamine').id).locator('button.compute');
        await dopamine.click();
        await dopamine.click();
        await show(page, byName('laryngeal-mask').id);
        await calculator(page, byName('laryngeal-mask').id).locator('select').selectOption('1');
        await show(page, byName('tracheal-tube').id);
        await calculator(page, byName('tracheal-tube').id).locator('select').selectOption('13');
        const dose = (await said()).filter((t) => t.startsWith('Допамин: '));
        assert.deepEqual((await said()).filter((t) => !t.startsWith('Допамин: ')), [
            'Кислород: V кислорода = 6000,00',
            'Кислород: V кислорода = 6000,00',
            '6,5-20: размер 2, V манж. в мл до 10',
            '12 лет: расстояние голосовая щель- карина 65мм; внутренний диаметр 7,5 внешний 10,2; '
                + 'длинна от резцов 18см от крыла носа 21см',
        ]);
        assert.equal(dose.length, 2);
        assert.equal(dose[0], dose[1]);
        // Never the same insertion twice in a row, which Orca would drop as a repeat.
        const raw = await page.evaluate(() => window.lekariumSaid);
        assert.ok(raw.every((text, k) => k === 0 || text !== raw[k - 1]), JSON.stringify(raw));
        assert.match(dose[0], /^Допамин: в 1мл данного р-ра содержится 1000 мкг допамина дозировка: от /);
        // What was said last stands in a live region of the tree, the other one empty.
        const ax = await accessibilityTree(page);
        const live = ax.nodes.filter((n) => !n.ignored && n.properties.live === 'polite');
        assert.deepEqual(live.map((n) => ax.text(n).trim()).sort(), ['', (await said()).at(-1)]);
        await ax.detach();
    });

    test('the physiological-need window announces with its title; Escape shuts it, the focus back on its button',
         async () => {
        await fresh('fluid-need');
        await page.keyboard.type('25');
        await page.keyboard.press('Tab');
        await page.keyboard.press('Enter');
        assert.deepEqual(await said(), ['ОПРЕДЕЛЕНИЕ ОФП: Объем физиологической потребности равен 65,00 мл/час']);
        const ax = await accessibilityTree(page);
        const [window] = await ax.of('dialog.window');
        assert.deepEqual([window.role, window.name], ['dialog', 'ОПРЕДЕЛЕНИЕ ОФП']);
        await ax.detach();
        await page.keyboard.press('Escape');
        assert.equal(await page.locator('dialog.window').isVisible(), false);
        assert.equal(await page.evaluate(() => document.activeElement.className), 'show-window');
        // And its close button, by keyboard.
        await page.keyboard.press('Enter');
        assert.equal(await page.evaluate(() => document.activeElement.closest('dialog.window') !== null), true);
        await page.locator('dialog.window button.close').focus();
        await page.keyboard.press('Enter');
        assert.equal(await page.locator('dialog.window').isVisible(), false);
        assert.equal(await page.evaluate(() => document.activeElement.className), 'show-window');
        // Opened by a click that leaves the focus where it was (a pointer
        // that focuses no button, as on a Mac): the focus still goes back to
        // the button, not to the field that had it before.
        for (const shut of ['Escape', 'close']) {
            // The last shut's close event handled first (it comes a task later).
            await page.evaluate(() => new Promise((done) => setTimeout(done, 100)));
            await field('burn', 0).focus();
            await page.locator('button.show-window').evaluate((button) => button.click());
            assert.equal(await page.evaluate(() => document.activeElement.closest('dialog.window') !== null), true);
            if (shut === 'Escape')
                await page.keyboard.press('Escape');
            else
                await page.locator('dialog.window button.close').evaluate((button) => button.click());
            assert.equal(await page.locator('dialog.window').isVisible(), false, shut);
            await page.waitForFunction(() => document.activeElement.className === 'show-window', null,
                                       {timeout: 2000}).catch(() => {});
            assert.equal(await page.evaluate(() => document.activeElement.className), 'show-window', shut);
        }
    });

    test('each radio group is named; the arrow keys choose within it', async () => {
        await fresh('temperature');
        const ax = await accessibilityTree(page);
        for (const entry of table) {
            const groups = await calculator(page, entry.id).locator('fieldset.radio').count();
            if (groups === 0)
                continue;
            for (const group of await ax.of(`#c${entry.id} fieldset.radio`)) {
                if (!group)
                    continue;   // on a tab not shown
                assert.equal(group.role, 'radiogroup', entry.name);
                assert.ok(group.name, entry.name);
                const radios = [];
                const walk = (node) => (node.role === 'radio' ? radios.push(node) : node.children.forEach(walk));
                walk(group);
                assert.equal(radios.length, 2, entry.name);
            }
        }
        const [temperature] = await ax.of('#c0 fieldset.radio');
        assert.equal(temperature.name, 'перевод температурных шкал');
        await ax.detach();
        await calculator(page, 0).locator('input[type="radio"]:checked').focus();
        await page.keyboard.press('ArrowDown');
        assert.equal(await calculator(page, 0).locator('input[type="radio"]:checked').getAttribute('value'), '1');
        assert.equal(await calculator(page, 0).locator('.field label').textContent(), 't по Цельсию');
        // One Tab stop: Tab leaves the group for the compute button, Shift+Tab for the field.
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement.textContent), 'перевести в фаренгейты');
        await page.keyboard.press('Shift+Tab');
        await page.keyboard.press('Shift+Tab');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'c0f0');
    });

    test('the About tab: the invitation above the link is in the Tab chain, as in the window', async () => {
        await fresh();
        const about = page.locator('main > .tabs > [role="tab"]').last();
        await about.click();
        await page.keyboard.press('Tab');
        const order = [];
        for (let k = 0; k < 3; ++k) {
            order.push(await page.evaluate(() => document.activeElement.className || document.activeElement.tagName));
            await page.keyboard.press('Tab');
        }
        assert.deepEqual(order, ['memo', 'invitation', 'A']);
        const ax = await accessibilityTree(page);
        const [invitation] = await ax.of('p.invitation');
        assert.equal(invitation.properties.focusable, true);
        assert.equal(ax.text(invitation), await page.locator('p.invitation').textContent());
        await ax.detach();
    });

    test('the child dose\'s failure: the English text and its meaning in Russian, from its kind', async () => {
        await fresh('child-dose');
        for (const [dose, age, text, meaning] of [
            ['12a', '5', "'12a' is not a valid floating point value.", 'Ошибка: в поле не число.'],
            ['1E4000', '5', 'Floating point overflow.', 'Ошибка: слишком большое число.'],
            ['1E300', '1E300', 'Invalid floating point operation.', 'Ошибка: недопустимая операция с числами.'],
        ]) {
            await field('child-dose', 0).fill('');
            await field('child-dose', 1).fill('');
            await paste(page, field('child-dose', 0), dose);
            await paste(page, field('child-dose', 1), age);
            await calculator(page, byName('child-dose').id).locator('button.compute').click();
            assert.deepEqual(await message(page), {text, stop: true});
            const shown = page.locator('#message-meaning');
            assert.equal(await shown.isVisible(), true);
            assert.equal(await shown.textContent(), meaning);
            assert.equal(await shown.getAttribute('lang'), null);
            // Said with the OK button, which has the focus.
            const ax = await accessibilityTree(page);
            const [ok] = await ax.of('dialog#message button.ok');
            assert.equal(await page.evaluate(() => document.activeElement.className), 'ok');
            assert.equal(ok.description, `${text} ${meaning}`);
            await ax.detach();
            await closeMessage(page);
        }
        // A calculator's own message has none.
        await show(page, byName('oxygen').id);
        await calculator(page, byName('oxygen').id).locator('button.compute').click();
        assert.equal(await page.locator('#message-meaning').isVisible(), false);
        const ax = await accessibilityTree(page);
        const [ok] = await ax.of('dialog#message button.ok');
        assert.equal(ok.description, 'введите цифры плиз!');
        await ax.detach();
        await closeMessage(page);
    });
});
