// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page on a phone, 360 x 740 with a touch screen: every target a finger
// can hit at least 44 x 44 CSS pixels; the physiological-need window a modal
// dialog over the page; the manifest's maskable icon.  And on a desktop the
// same targets keep the window's sizes.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {join} from 'node:path';
import {after, before, describe, test} from 'node:test';
import {calculator, message, openBrowser, openSingleFile, show, siteDir, table} from './browser.mjs';

const targets = 'button, select, input.number, fieldset.radio label, a[href]';
const need = table.find((entry) => entry.name === 'fluid-need');

// The size of every target on show, with a name to tell it by.
const sizes = (page) => page.locator(targets).evaluateAll((all) => all.filter((e) => e.checkVisibility()).map((e) => {
    const box = e.getBoundingClientRect();
    return {what: `${e.tagName} ${e.id || e.className} «${e.textContent.trim().slice(0, 30)}»`,
            width: box.width, height: box.height};
}));

// Every tab and sheet in turn, and the window and the message box open.
async function everyView(page, look) {
    for (const tab of await page.locator('main > .tabs > [role="tab"]').all()) {
        await tab.tap();
        await look();
        for (const sheet of await page.locator('[role="tabpanel"]:not([hidden]) .sheets > [role="tab"]').all()) {
            await sheet.tap();
            await look();
        }
    }
    await show(page, need.id);
    await look();
    await calculator(page, need.id).locator('button.compute').tap();
    assert.notEqual(await message(page), null);
    await look();
}

describe('a phone with a touch screen', () => {
    let browser, page;
    before(async () => {
        browser = await openBrowser({viewport: {width: 360, height: 740}, touch: true});
        page = await openSingleFile(browser.context);
    });
    after(() => browser.close());

    test('the pointer is coarse', async () => {
        assert.equal(await page.evaluate(() => matchMedia('(pointer: coarse)').matches), true);
    });

    test('every target is at least 44 x 44 CSS pixels: tabs, buttons, fields, radio items, close, OK', async () => {
        const seen = new Set();
        await everyView(page, async () => {
            for (const target of await sizes(page)) {
                seen.add(target.what.split(' ')[0]);
                assert.ok(target.width >= 44 && target.height >= 44,
                          `${target.what}: ${target.width} x ${target.height}`);
            }
        });
        assert.deepEqual([...seen].sort(), ['A', 'BUTTON', 'INPUT', 'LABEL', 'SELECT']);
    });

    test('the physiological-need window opens as a modal dialog, its field focused; Escape and close shut it',
         async () => {
        await page.reload();
        await page.waitForSelector('body[data-ready]');
        await show(page, table.find((entry) => entry.name === 'burn').id);
        const opener = page.locator('button.show-window');
        const window = page.locator(`#window-${need.id}`);
        for (const shut of ['Escape', 'close']) {
            await opener.tap();
            assert.equal(await window.evaluate((w) => w.open && w.matches(':modal')), true);
            assert.equal(await window.locator('input').evaluate((i) => i === document.activeElement), true);
            // Over the page, inside the screen, with the page behind out of reach.
            const box = await window.boundingBox();
            assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= 360 && box.y + box.height <= 740);
            const tab = await page.locator('#tab-1').boundingBox();
            await page.touchscreen.tap(tab.x + tab.width / 2, tab.y + tab.height / 2);
            assert.equal(await page.locator('#tab-1').getAttribute('aria-selected'), 'false');
            assert.equal(await window.evaluate((w) => w.open), true);
            if (shut === 'Escape')
                await page.keyboard.press('Escape');
            else
                await window.locator('button.close').tap();
            assert.equal(await window.isVisible(), false, shut);
            assert.equal(await opener.evaluate((b) => b === document.activeElement), true, shut);
        }
    });
});

describe('a desktop', () => {
    test('the pointer is fine and the targets keep the window\'s sizes', async () => {
        const browser = await openBrowser();
        try {
            const page = await openSingleFile(browser.context);
            assert.equal(await page.evaluate(() => matchMedia('(pointer: coarse)').matches), false);
            const small = (await sizes(page)).filter((t) => t.height < 44);
            assert.ok(small.length > 10);
            // The window is not modal there: the page stays in reach; Escape shuts it.
            await show(page, need.id);
            const window = page.locator(`#window-${need.id}`);
            assert.equal(await window.evaluate((w) => w.open && !w.matches(':modal')), true);
            await page.keyboard.press('Escape');
            assert.equal(await window.isVisible(), false);
            assert.equal(await page.evaluate(() => document.activeElement.className), 'show-window');
        } finally {
            await browser.close();
        }
    });
});

describe('the manifest\'s icons', () => {
    test('a maskable icon, its drawing inside the safe circle on a full background', async () => {
        const manifest = JSON.parse(readFileSync(join(siteDir, 'manifest.webmanifest'), 'utf8'));
        const maskable = manifest.icons.filter((icon) => (icon.purpose || '').split(' ').includes('maskable'));
        assert.equal(maskable.length, 1);
        assert.equal(maskable[0].sizes, '512x512');
        const png = readFileSync(join(siteDir, maskable[0].src)).toString('base64');
        const browser = await openBrowser();
        try {
            // Its pixels, read by the browser: the corners' colour is the
            // background; nothing but it lies beyond the safe zone's circle
            // (radius 40 % of the side around the middle).
            const page = browser.context.pages()[0];
            const pixels = await page.evaluate(async (source) => {
                const image = new Image();
                image.src = `data:image/png;base64,${source}`;
                await image.decode();
                const canvas = new OffscreenCanvas(image.width, image.height);
                const context = canvas.getContext('2d');
                context.drawImage(image, 0, 0);
                const {data, width, height} = context.getImageData(0, 0, image.width, image.height);
                const at = (x, y) => data.slice(4 * (y * width + x), 4 * (y * width + x) + 4).join();
                const background = at(0, 0);
                let outside = 0, inside = 0;
                for (let y = 0; y < height; ++y) {
                    for (let x = 0; x < width; ++x) {
                        if (at(x, y) === background)
                            continue;
                        if ((x + 0.5 - width / 2) ** 2 + (y + 0.5 - height / 2) ** 2 > (0.4 * width) ** 2)
                            ++outside;
                        else
                            ++inside;
                    }
                }
                return {size: [width, height], background, outside, inside};
            }, png);
            assert.deepEqual(pixels.size, [512, 512]);
            assert.match(pixels.background, /,255$/, 'an opaque background');
            assert.equal(pixels.outside, 0);
            assert.ok(pixels.inside > 0.15 * 512 * 512, `${pixels.inside} pixels of drawing`);
        } finally {
            await browser.close();
        }
    });
});
