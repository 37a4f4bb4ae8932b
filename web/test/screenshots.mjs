// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's screenshots for docs/screenshots/ (make web-screenshots): a
// desktop at 1280 x 800 and a phone at 360 x 740 with a touch screen, each
// with a result shown.
//
//   node web/test/screenshots.mjs OUT_DIR
import {join} from 'node:path';
import {calculator, openBrowser, openSingleFile, show, type} from './browser.mjs';

const out = process.argv[2];
const shots = [
    {name: 'web-desktop.png', viewport: {width: 1280, height: 800}, id: 0, texts: ['37,5'], item: 1},
    {name: 'web-phone.png', viewport: {width: 360, height: 740}, touch: true, id: 17, texts: ['70', '200', '50']},
];
for (const shot of shots) {
    const browser = await openBrowser({viewport: shot.viewport, touch: shot.touch});
    const page = await openSingleFile(browser.context);
    await show(page, shot.id);
    const box = calculator(page, shot.id);
    if (shot.item !== undefined)
        await box.locator(`input[type="radio"][value="${shot.item}"]`).check();
    for (const [k, text] of shot.texts.entries())
        await type(page, box.locator('input.number').nth(k), text);
    await box.locator('button.compute:visible').click();
    await box.evaluate((element) => element.scrollIntoView({block: 'center'}));
    await page.screenshot({path: join(out, shot.name)});
    await browser.close();
}
