// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the tests of the served page share: a free port on loopback, another
// application's directory, a later build of the page, and what chromium
// keeps in the address's caches.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {chmodSync, cpSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, writeFileSync} from 'node:fs';
import {createServer} from 'node:net';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import {calculator, labelOf, type, webDir} from './browser.mjs';

const repo = fileURLToPath(new URL('../../', import.meta.url));
// The page's WebAssembly core, as make web leaves it.
export const coreDir = resolve(process.env.LEKARIUM_WEB_CORE_DIR || join(repo, 'build-wasm', 'web'));

// A scratch directory that a server's workers (another user, when the
// tests run as root) can read.
export function scratch(name) {
    const dir = mkdtempSync(join(tmpdir(), `lekarium-${name}-`));
    chmodSync(dir, 0o755);
    return dir;
}

// A port on 127.0.0.1 that nothing listens on now.
export function freePort() {
    return new Promise((done, fail) => {
        const probe = createServer();
        probe.on('error', fail);
        probe.listen(0, '127.0.0.1', () => {
            const {port} = probe.address();
            probe.close(() => done(port));
        });
    });
}

// Another application of the same server: one page.
export function otherApplication(dir) {
    mkdirSync(dir, {recursive: true});
    writeFileSync(join(dir, 'index.html'),
                  '<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>Other</title></head>'
                  + '<body><p>Another application</p></body></html>\n');
    return dir;
}

// A later build of the page: the project's own assembler, run over a copy
// of the page's sources with its style changed.  Returns its site directory
// and the style's new last line, by which a test sees which build it got.
export function laterBuild(dir) {
    const tree = join(dir, 'tree');
    cpSync(join(repo, 'web', 'assemble.mjs'), join(tree, 'web', 'assemble.mjs'));
    cpSync(join(repo, 'web', 'page'), join(tree, 'web', 'page'), {recursive: true});
    cpSync(join(repo, 'packaging', 'lekarium.svg'), join(tree, 'packaging', 'lekarium.svg'));
    const mark = '/* a later build */';
    writeFileSync(join(tree, 'web', 'page', 'lekarium.css'), `\n${mark}\n`, {flag: 'a'});
    execFileSync('node', [join(tree, 'web', 'assemble.mjs'), webDir, coreDir, join(dir, 'out')]);
    return {site: join(dir, 'out', 'site'), mark};
}

// The build a site directory's service worker names its cache after.
export const buildOf = (site) =>
    /const BUILD = '([0-9a-f]{16})';/.exec(readFileSync(join(site, 'sw.js'), 'utf8'))[1];

// The names of the address's caches, sorted.
export const cacheNames = (page) => page.evaluate(async () => (await caches.keys()).sort());

// Opens a page of the served address and waits until it can compute and a
// service worker of its own path controls it.
export async function openServed(page, url) {
    await page.goto(url);
    await page.waitForSelector('body[data-ready]');
    await page.waitForFunction(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        return registration && registration.active && navigator.serviceWorker.controller
            && registration.scope === new URL('./', location.href).href
            && navigator.serviceWorker.controller.scriptURL === registration.active.scriptURL;
    }, null, {polling: 100, timeout: 60000});
}

// One calculation through the page's own controls: the oxygen cylinder.
export async function computeOxygen(page) {
    const box = calculator(page, 3);
    await type(page, box.locator('input.number').nth(0), '150');
    await type(page, box.locator('input.number').nth(1), '40');
    await box.locator('button.compute').click();
    assert.equal(await labelOf(page, 3), 'V кислорода = 6000,00');
}

// The site's files as a server lists them, each with the type it must go
// out with (a name this table does not know fails: a new file needs its type
// named here and in README.server).
const types = {
    html: /^text\/html$/, js: /^(application|text)\/javascript$/, css: /^text\/css$/, wasm: /^application\/wasm$/,
    webmanifest: /^application\/manifest\+json$/, png: /^image\/png$/, svg: /^image\/svg\+xml$/,
};
export function siteFiles(site) {
    return ['', ...readdirSync(site)].map((name) => {
        const extension = name === '' ? 'html' : /\.([a-z]+)$/.exec(name)?.[1];
        assert.ok(types[extension], `no type known for ${name}`);
        return {name, type: types[extension]};
    });
}
