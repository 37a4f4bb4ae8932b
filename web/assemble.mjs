// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Puts the page together in its two forms from one build:
//   OUT/lekarium.html   one file with everything inlined (the core with its
//                       WebAssembly in it), for opening from disk
//   OUT/site/           the directory for a static web server: the page, its
//                       style, script, core, icon, manifest and service worker
//
//   node web/assemble.mjs PARTS_DIR CORE_DIR OUT
// PARTS_DIR holds calculators.html (lekarium-web-page); CORE_DIR the core's
// lekarium-core.js and lekarium-core.wasm.
// Each form carries a strict Content-Security-Policy: its own files only, or
// in the single file the hashes of its inline scripts and style.
import {createHash} from 'node:crypto';
import {execFileSync} from 'node:child_process';
import {mkdirSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {deflateSync} from 'node:zlib';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

const [parts, coreDir, out] = process.argv.slice(2);
if (!out) {
    console.error('usage: node web/assemble.mjs PARTS_DIR CORE_DIR OUT');
    process.exit(2);
}
const web = dirname(fileURLToPath(import.meta.url));
const source = (name) => readFileSync(join(web, 'page', name), 'utf8');
const icon = readFileSync(join(web, '..', 'packaging', 'lekarium.svg'));

const template = source('index.html');
const body = readFileSync(join(parts, 'calculators.html'), 'utf8');
const title = /<h1>([^<]*)<\/h1>/.exec(body)[1];
const style = source('lekarium.css');
const script = source('lekarium.js');

const hash = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
// A replacement function, so that '$' in the inserted text stays as it is.
const fill = (text, values) => text.replace(/@([A-Z_]+)@/g, (whole, key) => (key in values ? values[key] : whole));
// The policy of both forms: nothing is allowed but what is named.
const policy = (rules) => ["default-src 'none'", ...rules, "base-uri 'none'", "form-action 'none'"].join('; ');

function singleFile() {
    // The core's script (the web server's form's) and its WebAssembly, packed
    // with zlib at the highest level and written in base64: the page unpacks
    // it and starts the core with it after the first paint.
    const core = readFileSync(join(coreDir, 'lekarium-core.js'), 'utf8');
    const wasm = deflateSync(readFileSync(join(coreDir, 'lekarium-core.wasm')), {level: 9}).toString('base64');
    const iconUrl = `data:image/svg+xml;base64,${icon.toString('base64')}`;
    // An inline script's hash covers its text exactly; '</script' cannot occur in it.
    for (const text of [core, script])
        if (/<\/script/i.test(text))
            throw new Error('an inline script holds </script');
    return fill(template, {
        CSP: policy([`script-src ${hash(core)} ${hash(script)} 'wasm-unsafe-eval'`, `style-src ${hash(style)}`,
                     'img-src data:']),
        TITLE: title,
        HEAD: `<link rel="icon" type="image/svg+xml" href="${iconUrl}">\n<style>${style}</style>`,
        BODY_ATTRIBUTES: '',
        BODY: fill(body, {ICON: iconUrl}),
        // The core and its WebAssembly are inert until the page's script runs
        // them, after the first paint (the policy's hash still covers the core).
        SCRIPTS: `<script type="application/x-lekarium-core" id="lekarium-core">${core}</script>\n`
            + `<script type="application/x-lekarium-wasm" id="lekarium-wasm">${wasm}</script>\n<script>${script}</script>`,
    });
}

// The icon for a phone's home screen, which cuts it to its own shape (a
// circle, a rounded square): the drawing in the middle 62.5 % of a white
// square, so that all of it stays within the safe zone, the circle of 40 %
// of the side around the middle.
function maskable() {
    const drawing = icon.toString('utf8');
    const viewBox = /<svg\b[^>]*\bviewBox="([^"]*)"/.exec(drawing)[1];
    const inner = drawing.slice(drawing.indexOf('<svg'))
        .replace(/^<svg\b[^>]*>/, `<svg x="96" y="96" width="320" height="320" viewBox="${viewBox}">`);
    return '<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">'
        + `<rect width="512" height="512" fill="#ffffff"/>${inner}</svg>`;
}

function site(dir) {
    rmSync(dir, {recursive: true, force: true});
    mkdirSync(dir, {recursive: true});
    writeFileSync(join(dir, 'index.html'), fill(template, {
        CSP: policy(["script-src 'self' 'wasm-unsafe-eval'", "style-src 'self'", "img-src 'self'",
                     "connect-src 'self'", "manifest-src 'self'", "worker-src 'self'"]),
        TITLE: title,
        HEAD: '<link rel="icon" type="image/svg+xml" href="lekarium.svg">\n'
            + '<link rel="manifest" href="manifest.webmanifest">\n<link rel="stylesheet" href="lekarium.css">',
        BODY_ATTRIBUTES: ' data-offline',
        // The notice of a new build (lekarium.js fills it): empty, it takes
        // no room; filled, a screen reader reads it out and its button is in
        // the keyboard's order, first on the page.
        BODY: '<div id="update" class="update" role="status"></div>\n' + fill(body, {ICON: 'lekarium.svg'}),
        // (lekarium.js fetches lekarium-core.js after the first paint.)
        SCRIPTS: '<script src="lekarium.js"></script>',
    }));
    writeFileSync(join(dir, 'lekarium.css'), style);
    writeFileSync(join(dir, 'lekarium.js'), script);
    writeFileSync(join(dir, 'lekarium.svg'), icon);
    for (const size of [192, 512])
        execFileSync('rsvg-convert', ['-w', String(size), '-h', String(size), '-o',
                                      join(dir, `lekarium-${size}.png`), join(web, '..', 'packaging', 'lekarium.svg')]);
    execFileSync('rsvg-convert', ['-w', '512', '-h', '512', '-o', join(dir, 'lekarium-maskable-512.png')],
                 {input: maskable()});
    // (Read and written, so that the linker's executable bit on the .wasm is not copied.)
    for (const name of ['lekarium-core.js', 'lekarium-core.wasm'])
        writeFileSync(join(dir, name), readFileSync(join(coreDir, name)));
    writeFileSync(join(dir, 'manifest.webmanifest'), fill(source('manifest.webmanifest'), {TITLE: title}));
    // The build, part of the cache's name, changes with any of the files it
    // keeps and with the service worker's own text.
    const files = ['./', 'index.html', 'lekarium.css', 'lekarium.js', 'lekarium-core.js', 'lekarium-core.wasm',
                   'lekarium.svg', 'lekarium-192.png', 'lekarium-512.png', 'lekarium-maskable-512.png',
                   'manifest.webmanifest'];
    const version = createHash('sha256');
    for (const name of files.slice(1))
        version.update(readFileSync(join(dir, name)));
    version.update(source('sw.js'));
    writeFileSync(join(dir, 'sw.js'), fill(source('sw.js'), {
        VERSION: version.digest('hex').slice(0, 16),
        FILES: JSON.stringify(files),
    }));
}

mkdirSync(out, {recursive: true});
writeFileSync(join(out, 'lekarium.html'), singleFile());
site(join(out, 'site'));
