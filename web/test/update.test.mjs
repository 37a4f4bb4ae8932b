// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The served page's service worker on an address it shares, in Debian's
// chromium: another application's cache there before the first visit, a
// second copy of Lekarium at another path, and an upgrade (a later build
// served at the same path), announced and taken on the doctor's click only.
// Every cache that is not this copy's older one is still there after; a
// page kept open looks for a new build when it comes back to the screen.
import assert from 'node:assert/strict';
import {readFileSync, rmSync} from 'node:fs';
import {createServer} from 'node:http';
import {extname, join, normalize} from 'node:path';
import {after, before, describe, test} from 'node:test';
import {openBrowser, siteDir} from './browser.mjs';
import {buildOf, cacheNames, computeOxygen, laterBuild, openServed, otherApplication, scratch} from './serving.mjs';

const types = {
    '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.svg': 'image/svg+xml',
};

// A static server on loopback whose paths can be pointed at other
// directories while it runs.  It lets the browser keep every file for an
// hour, as many servers do, so that a new build must be fetched past the
// browser's own cache.
async function serve(routes) {
    const asked = [];   // every path asked for, in order
    const server = createServer((request, response) => {
        const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
        asked.push(path);
        const prefix = Object.keys(routes).filter((p) => path.startsWith(p)).sort((a, b) => b.length - a.length)[0];
        const rest = prefix && normalize(path.slice(prefix.length) || 'index.html');
        if (!prefix || rest.startsWith('..')) {
            response.writeHead(404).end();
            return;
        }
        try {
            const name = rest.endsWith('/') ? join(rest, 'index.html') : rest;
            const body = readFileSync(join(routes[prefix], name));
            response.writeHead(200, {'Content-Type': types[extname(name)] || 'application/octet-stream',
                                     'Cache-Control': 'max-age=3600'}).end(body);
        } catch {
            response.writeHead(404).end();
        }
    });
    await new Promise((done) => server.listen(0, '127.0.0.1', done));
    return {url: `http://127.0.0.1:${server.address().port}`, asked, stop: () => server.close()};
}

describe('the service worker on an address it shares', () => {
    const dir = scratch('update');
    const later = laterBuild(dir);
    const [first, second] = [buildOf(siteDir), buildOf(later.site)];
    const routes = {'/other/': otherApplication(join(dir, 'other')), '/lekarium/': siteDir, '/lekarium/copy/': siteDir};
    let server, browser, page, origin;

    before(async () => {
        assert.notEqual(first, second);
        server = await serve(routes);
        origin = server.url;
        browser = await openBrowser();
        page = browser.context.pages()[0];
    });
    after(async () => {
        await browser.close();
        server.stop();
        rmSync(dir, {recursive: true, force: true});
    });

    // Caches of an earlier Lekarium whose names carried no path: one that
    // holds only this copy's files, one shared with a copy at another path.
    const unscoped = 'lekarium-0123456789abcdef';
    const shared = 'lekarium-fedcba9876543210';

    test('a first visit keeps another application\'s cache', async () => {
        await page.goto(`${origin}/other/`);
        await page.evaluate(async ([unscoped, shared]) => {
            await (await caches.open('other-app-v1')).put('/other/data', new Response('the other application\'s'));
            await (await caches.open(unscoped)).put('/lekarium/index.html', new Response('an earlier build'));
            const both = await caches.open(shared);
            await both.put('/lekarium/index.html', new Response('an earlier build'));
            await both.put('/ward/lekarium/index.html', new Response('an earlier build'));
        }, [unscoped, shared]);

        await openServed(page, `${origin}/lekarium/`);
        await computeOxygen(page);
        assert.deepEqual(await cacheNames(page), [`lekarium:/lekarium/:${first}`, shared, 'other-app-v1'].sort());
        assert.equal(await page.evaluate(async () => (await (await caches.match('/other/data')).text())),
                     'the other application\'s');
    });

    test('a second copy at another path keeps its own cache beside the first\'s', async () => {
        await openServed(page, `${origin}/lekarium/copy/`);
        await computeOxygen(page);
        assert.deepEqual(await cacheNames(page),
                         [`lekarium:/lekarium/:${first}`, `lekarium:/lekarium/copy/:${first}`, shared, 'other-app-v1'].sort());
    });

    test('a new build is announced, waits during a calculation, and is taken on the click', async () => {
        routes['/lekarium/'] = later.site;
        await page.goto(`${origin}/lekarium/`);
        await page.waitForSelector('body[data-ready]');
        // A calculation under way while the new build arrives.
        await page.evaluate(() => { window.stillTheSamePage = true; });
        const notice = page.locator('#update[role="status"]');
        await notice.getByRole('button', {name: 'обновить'}).waitFor({timeout: 60000});
        assert.equal(await notice.textContent(), 'Доступна новая версия: обновить');
        await computeOxygen(page);
        assert.equal(await page.evaluate(() => window.stillTheSamePage), true);
        assert.ok(!(await page.evaluate(async () => (await fetch('lekarium.css')).text())).includes(later.mark));

        // The keyboard reaches the notice, just before the tabs; Enter on it takes the new build.
        await page.locator('#tab-0').focus();
        await page.keyboard.press('Shift+Tab');
        assert.equal(await page.evaluate(() => document.activeElement.closest('[role="status"]') !== null), true);
        await Promise.all([page.waitForEvent('load'), page.keyboard.press('Enter')]);
        await page.waitForSelector('body[data-ready]');
        assert.equal(await page.evaluate(() => window.stillTheSamePage), undefined);
        assert.ok((await page.evaluate(async () => (await fetch('lekarium.css')).text())).includes(later.mark));
        assert.equal(await notice.textContent(), '');
        await computeOxygen(page);
        // Only this copy's older build is gone.
        assert.deepEqual(await cacheNames(page),
                         [`lekarium:/lekarium/:${second}`, `lekarium:/lekarium/copy/:${first}`, shared, 'other-app-v1'].sort());
        assert.deepEqual(await page.evaluate(() => window.lekariumViolations), []);
    });

    test('a page kept open looks for a new build when it comes back to the screen', async () => {
        const checks = () => server.asked.filter((path) => path === '/lekarium/copy/sw.js').length;
        const before = checks();
        await openServed(page, `${origin}/lekarium/copy/`);
        // The browser's own look for a new build after the visit (a second
        // or so later) finds none: the new build comes after it.
        for (let waited = 0; checks() === before && waited < 10000; waited += 100)
            await new Promise((done) => setTimeout(done, 100));
        routes['/lekarium/copy/'] = later.site;
        await page.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
        await page.locator('#update button').waitFor({timeout: 30000});
        assert.equal(await page.locator('#update').textContent(), 'Доступна новая версия: обновить');
    });
});
