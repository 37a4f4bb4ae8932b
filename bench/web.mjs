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
// BENCH_WEB_RUNS (default 80) page loads of each kind, alternating.  A first
// paint lands on one of the display's frames, a few milliseconds apart, so
// that a median of them jumps a whole frame from run to run: the paint and
// ready figures are ratios of means, the compute's the median of the ratios
// within each round; each with its 95 % interval, and a target is met when
// the whole interval meets it.
import {execFileSync} from 'node:child_process';
import {existsSync, readFileSync, statSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';
import {gzipSync} from 'node:zlib';
import {launchBrowser, singleFile, siteDir, table, webDir} from '../web/test/browser.mjs';

const output = process.argv[2] || fileURLToPath(new URL('../docs/performance.md', import.meta.url));
const runs = Number(process.env.BENCH_WEB_RUNS || 80);
const computes = Number(process.env.BENCH_WEB_COMPUTES || 200);
// A sequence of numbers in [0, 1) from `seed` (xorshift32), the same every run.
function numbers(seed) {
    return () => {
        seed ^= seed << 13; seed >>>= 0;
        seed ^= seed >>> 17;
        seed ^= seed << 5; seed >>>= 0;
        return seed / 4294967296;
    };
}
const mean = (values) => values.reduce((a, b) => a + b, 0) / values.length;
// The 95 % interval of statistic(indices) over the rounds, resampled with
// replacement (the rounds kept whole, so that each pair stays a pair); the
// same seed every run.
function bootstrap(count, statistic, resamples = 4000) {
    const random = numbers(0x2545f491);
    const values = [];
    for (let r = 0; r < resamples; ++r) {
        const rounds = Array.from({length: count}, () => Math.floor(random() * count));
        values.push(statistic(rounds));
    }
    values.sort((a, b) => a - b);
    return [values[Math.floor(0.025 * resamples)], values[Math.ceil(0.975 * resamples) - 1]];
}
// A median's 95 % interval from the order statistics of the sorted values.
function medianInterval(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const n = sorted.length;
    const half = 1.96 * Math.sqrt(n) / 2;
    return [sorted[Math.max(0, Math.floor(n / 2 - half))], sorted[Math.min(n - 1, Math.ceil(n / 2 + half))]];
}
const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = sorted.length >> 1;
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// The bare page: the single file without its two scripts.
const barePath = join(webDir, 'bench-bare.html');
writeFileSync(barePath, readFileSync(singleFile, 'utf8').replace(/<script\b[^>]*>[\s\S]*?<\/script>\n?/g, ''));

const started = Date.now();
const load = execFileSync('cut', ['-d', ' ', '-f1-3', '/proc/loadavg'], {encoding: 'utf8'}).trim();
// A plain browser: none of the tests' watchers (the page's every DOM change
// observed), which would weigh on the page's side of each figure.
const browser = await launchBrowser();
const page = await (await browser.newContext({locale: 'ru-RU', viewport: {width: 1280, height: 800}})).newPage();

// One load: its first contentful paint and, for the page with its core, the
// moment the core was ready, both from the navigation's start.
// Each load starts after a pause of its own, from none to four frames of
// 60 Hz (the same sequence every run), so that the moment it starts falls
// anywhere within the display's frame rather than at the same point of it
// for every load of a kind, which would favour one kind for a whole run.
const pauseLength = numbers(0x9e3779b9);
const pause = () => new Promise((resume) => setTimeout(resume, pauseLength() * 67));
async function loadOnce(path) {
    await pause();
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
const within = ([low, high]) => `${ratio(low).slice(0, -1)}–${ratio(high)}`;
const paint = mean(paints.page), barePaint = mean(paints.bare), ready = mean(readies);
const pick = (values, rounds) => rounds.map((k) => values[k]);
const paintRatio = paint / barePaint, readyRatio = ready / barePaint;
const paintInterval = bootstrap(runs, (rounds) => mean(pick(paints.page, rounds)) / mean(pick(paints.bare, rounds)));
const readyInterval = bootstrap(runs, (rounds) => mean(pick(readies, rounds)) / mean(pick(paints.bare, rounds)));
const core1 = median(timing.core), bare1 = median(timing.bare);
const computeRatios = timing.core.map((t, k) => t / timing.bare[k]);
const computeRatio = median(computeRatios), computeInterval = medianInterval(computeRatios);
const rows = [
    ['first paint, against the page without the core (mean; 95 % interval)',
     `${ratio(paintRatio)} (${within(paintInterval)})`, '≤ 1.2×', paintInterval[1] <= 1.2],
    ['ready to compute, against the bare page\'s first paint (mean; 95 % interval)',
     `${ratio(readyRatio)} (${within(readyInterval)})`, '≤ 2×', readyInterval[1] <= 2],
    ['a compute, against the same DOM update without the core (per round; 95 % interval)',
     `${ratio(computeRatio)} (${within(computeInterval)})`, '≤ 2×', computeInterval[1] <= 2],
    ['the core, gzip, of a first visit', kb(core), '≤ 100 KB', core <= 100 * 1024],
];
const range = (values) => `${Math.min(...values).toFixed(0)}–${Math.max(...values).toFixed(0)} ms`;
// The spacing of the paints seen: the smallest step between two distinct times.
function frameNote() {
    const times = [...new Set([...paints.page, ...paints.bare].map((t) => Math.round(t * 10) / 10))].sort((a, b) => a - b);
    const steps = times.slice(1).map((t, k) => t - times[k]).filter((d) => d > 0.05);
    return steps.length ? `here every ${Math.min(...steps).toFixed(1)} ms or a multiple of it` : 'one time in this run';
}
const missed = rows.filter((row) => !row[3]).length;
const section = `<!-- web:begin -->
## The web page

Measured by \`make bench-web\` (\`bench/web.mjs\`, part of \`make bench\`) in Debian's chromium
${execFileSync('sh', ['-c', 'chromium --version 2>/dev/null || echo unknown'], {encoding: 'utf8'}).trim()},
headless, on ${new Date(started).toISOString().slice(0, 16).replace('T', ' ')} UTC; load average ${load} before.
${runs} loads of the single file (\`lekarium.html\`, from disk) alternate with ${runs} of the same page
without its two scripts; ${computes} rounds alternate the computes through the page with the same DOM
work done without the core (${cases.length} calculators, each its first worked example that succeeds).
The paint and ready figures are means over the loads, as a first paint lands on one of the
display's frames (${frameNote()}), so that a median of them moves by a whole frame from run to
run; the compute's is the median of the ratio within each round. ${missed === 0 ? `All ${rows.length} targets were met in this run.`
                        : `**${missed} of ${rows.length} targets were missed in this run.**`}

| what | figure | target | verdict |
|---|---|---|---|
${rows.map(([what, figure, target, met]) => `| ${what} | ${figure} | ${target} | ${met ? 'met' : '**missed**'} |`).join('\n')}

| measurement | page | baseline |
|---|---|---|
| first contentful paint, mean | ${ms(paint)} | ${ms(barePaint)} (without the core) |
| first contentful paint, median (range) | ${ms(median(paints.page))} (${range(paints.page)}) | ${ms(median(paints.bare))} (${range(paints.bare)}) |
| ready to compute (from the navigation's start), mean | ${ms(ready)} | ${ms(barePaint)} (the bare page's first paint) |
| one compute, per calculator, median | ${us(core1)} | ${us(bare1)} (the DOM update alone) |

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
