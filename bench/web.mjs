// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The web page's measurements, each against a baseline measured in the same
// run, in Debian's chromium (headless); writes its section of
// docs/performance.md and exits 1 when a target is missed.
//
//   node bench/web.mjs [OUTPUT]          (make bench-web; LEKARIUM_WEB_DIR: the make web output)
//
// - first paint of the single file against the same page without the core
//   (both its scripts taken out): the page shows itself without waiting;
// - the moment the first calculator can compute (the core is ready) against
//   that bare page's first paint;
// - a compute through the page (every calculator's first worked example that
//   succeeds) against the same DOM update without the core (the fields read,
//   the known text written, the buttons swapped);
// - gzip size of what a first visit to the served directory loads, and of
//   the core in it.
// BENCH_WEB_RUNS (default 15) page loads of each kind, alternating; medians.
import {execFileSync} from 'node:child_process';
import {existsSync, readFileSync, statSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';
import {gzipSync} from 'node:zlib';
import {openBrowser, singleFile, siteDir, table, webDir} from '../web/test/browser.mjs';

const output = process.argv[2] || fileURLToPath(new URL('../docs/performance.md', import.meta.url));
const runs = Number(process.env.BENCH_WEB_RUNS || 15);
const computes = Number(process.env.BENCH_WEB_COMPUTES || 200);
const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = sorted.length >> 1;
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// The bare page: the single file without its two scripts.
const barePath = join(webDir, 'bench-bare.html');
writeFileSync(barePath, readFileSync(singleFile, 'utf8').replace(/<script>[\s\S]*?<\/script>\n?/g, ''));

const started = Date.now();
const load = execFileSync('cut', ['-d', ' ', '-f1-3', '/proc/loadavg'], {encoding: 'utf8'}).trim();
const browser = await openBrowser();
const page = browser.context.pages()[0];

// One load: its first contentful paint and, for the page with its core, the
// moment the core was ready, both from the navigation's start.
async function loadOnce(path) {
    await page.goto(pathToFileURL(path).href);
    return page.evaluate(() => new Promise((done) => {
        const ready = () => performance.getEntriesByName('lekarium-ready')[0]?.startTime ?? null;
        new PerformanceObserver((list, observer) => {
            const paint = list.getEntriesByName('first-contentful-paint')[0];
            if (!paint)
                return;
            observer.disconnect();
            const bare = !document.querySelector('script');
            const wait = () => (bare || ready() !== null ? done({paint: paint.startTime, ready: ready()})
                                                           : setTimeout(wait, 1));
            wait();
        }).observe({type: 'paint', buffered: true});
    }));
}

const paints = {page: [], bare: []};
const readies = [];
await loadOnce(singleFile);
await loadOnce(barePath);
for (let k = 0; k < runs; ++k) {
    const full = await loadOnce(singleFile);
    paints.page.push(full.paint);
    readies.push(full.ready);
    paints.bare.push((await loadOnce(barePath)).paint);
}

// Computes: each calculator's first successful example, run through the
// page's own compute and clear buttons, against the same DOM work done
// without the core.
await page.goto(pathToFileURL(singleFile).href);
await page.waitForSelector('body[data-ready]');
const cases = table.filter((entry) => entry.fields.length > 0 && entry.choices.every((c) => c.items.length <= 2))
    .map((entry) => {
        const example = entry.examples.find((e) => !e.message && e.options.every(([name]) => entry.fields.includes(name)));
        const options = new Map(example.options);
        return {id: entry.id, fields: entry.fields.map((name) => options.get(name) ?? ''), label: example.label};
    });
const timing = await page.evaluate(async ({cases, computes}) => {
    const rounds = {core: [], bare: []};
    const settle = async () => { await null; await null; };
    const elements = cases.map((c) => {
        const calculator = document.getElementById(`c${c.id}`);
        return {
            ...c, calculator,
            inputs: Array.from(calculator.querySelectorAll('input.number')),
            output: calculator.querySelector('output.label'),
            compute: calculator.querySelector('button.compute:not([hidden])'),
            clear: calculator.querySelector('button.clear'),
        };
    });
    const shown = (t) => t.replace(/\r/g, '\n');
    async function throughCore() {
        for (const c of elements) {
            c.inputs.forEach((input, k) => { input.value = c.fields[k]; });
            c.compute.click();
            await settle();
            // (The body-surface labels append to what a clear left, so only the end is the example's.)
            if (document.getElementById('message').open || !c.output.textContent.endsWith(shown(c.label).slice(-4)))
                throw new Error(`calculator ${c.id} showed ${c.output.textContent}`);
            c.output.offsetHeight;
            if (c.clear)
                c.clear.click();
        }
    }
    async function withoutCore() {
        for (const c of elements) {
            c.inputs.forEach((input, k) => { input.value = c.fields[k]; });
            const texts = c.inputs.map((input) => input.value);
            await settle();
            c.output.textContent = shown(texts.length ? c.label : '');
            c.compute.hidden = !!c.clear;
            if (c.clear)
                c.clear.hidden = false;
            c.output.offsetHeight;
            if (c.clear) {
                c.inputs.forEach((input) => { input.value = ''; });
                c.output.textContent = '';
                c.compute.hidden = false;
                c.clear.hidden = true;
            }
        }
    }
    for (let k = 0; k < computes; ++k) {
        for (const [name, run] of k % 2 ? [['core', throughCore], ['bare', withoutCore]]
                                        : [['bare', withoutCore], ['core', throughCore]]) {
            const t0 = performance.now();
            await run();
            rounds[name].push((performance.now() - t0) / elements.length);
        }
    }
    return rounds;
}, {cases, computes});
await browser.close();

// What a first visit loads: the served directory's files (the service worker
// fetches the rest of its list at once), and the single file.
const files = JSON.parse(/const FILES = (\[.*\]);/.exec(readFileSync(join(siteDir, 'sw.js'), 'utf8'))[1])
    .filter((name) => name !== './').concat(['sw.js']);
const gzip = (path) => gzipSync(readFileSync(path), {level: 9}).length;
const sizes = Object.fromEntries(files.map((name) => [name, gzip(join(siteDir, name))]));
const visit = Object.values(sizes).reduce((a, b) => a + b, 0);
const core = sizes['lekarium-core.js'] + sizes['lekarium-core.wasm'];
const single = gzip(singleFile);

const ms = (v) => `${v.toFixed(1)} ms`;
const us = (v) => `${(v * 1000).toFixed(1)} µs`;
const kb = (v) => `${(v / 1024).toFixed(1)} KB`;
const ratio = (v) => `${v.toFixed(2)}×`;
const paint = median(paints.page), barePaint = median(paints.bare), ready = median(readies);
const core1 = median(timing.core), bare1 = median(timing.bare);
const rows = [
    ['first paint, against the page without the core', ratio(paint / barePaint), '≤ 1.2×', paint / barePaint <= 1.2],
    ['ready to compute, against the bare page\'s first paint', ratio(ready / barePaint), '≤ 2×', ready / barePaint <= 2],
    ['a compute, against the same DOM update without the core', ratio(core1 / bare1), '≤ 2×', core1 / bare1 <= 2],
    ['the core, gzip, of a first visit', kb(core), '≤ 100 KB', core <= 100 * 1024],
];
const missed = rows.filter((row) => !row[3]).length;
const section = `<!-- web:begin -->
## The web page

Measured by \`make bench-web\` (\`bench/web.mjs\`, part of \`make bench\`) in Debian's chromium
${execFileSync('sh', ['-c', 'chromium --version 2>/dev/null || echo unknown'], {encoding: 'utf8'}).trim()},
headless, on ${new Date(started).toISOString().slice(0, 16).replace('T', ' ')} UTC; load average ${load} before.
${runs} loads of the single file (\`lekarium.html\`, from disk) alternate with ${runs} of the same page
without its two scripts; ${computes} rounds alternate the computes through the page with the same DOM
work done without the core (${cases.length} calculators, each its first worked example that succeeds).
Medians. ${missed === 0 ? `All ${rows.length} targets were met in this run.`
                        : `**${missed} of ${rows.length} targets were missed in this run.**`}

| what | figure | target | verdict |
|---|---|---|---|
${rows.map(([what, figure, target, met]) => `| ${what} | ${figure} | ${target} | ${met ? 'met' : '**missed**'} |`).join('\n')}

| measurement | page | baseline |
|---|---|---|
| first contentful paint | ${ms(paint)} | ${ms(barePaint)} (without the core) |
| ready to compute (from the navigation's start) | ${ms(ready)} | ${ms(barePaint)} (the bare page's first paint) |
| one compute, per calculator | ${us(core1)} | ${us(bare1)} (the DOM update alone) |

What a first visit to the served directory loads, gzip level 9: ${kb(visit)} in all, of which the
core (\`lekarium-core.js\` and \`.wasm\`) ${kb(core)}; the single file is ${kb(single)}.

| file | gzip |
|---|---|
${Object.entries(sizes).map(([name, size]) => `| \`${name}\` | ${kb(size)} |`).join('\n')}

<!-- web:end -->
`;

const before = existsSync(output) && statSync(output).isFile() ? readFileSync(output, 'utf8') : '';
const marked = /<!-- web:begin -->[\s\S]*?<!-- web:end -->\n/;
const peers = /(<!-- peers:begin -->)/;
writeFileSync(output, marked.test(before) ? before.replace(marked, () => section)
                    : peers.test(before) ? before.replace(peers, () => `${section}\n<!-- peers:begin -->`)
                    : `${before}\n${section}`);
process.stdout.write(section);
process.exit(missed ? 1 : 0);
