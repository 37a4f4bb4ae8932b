// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Debian's chromium, started headless with a fresh profile, and the page in it.
import {execFileSync, spawn} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';
import {chromium} from 'playwright-core';

// The page's two forms and the table's examples, as make web leaves them.
export const webDir = resolve(process.env.LEKARIUM_WEB_DIR || fileURLToPath(new URL('../../build/web', import.meta.url)));
export const singleFile = join(webDir, 'lekarium.html');
export const siteDir = join(webDir, 'site');
export const table = JSON.parse(readFileSync(join(webDir, 'examples.json'), 'utf8'));

const chromiumPath = () => execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim();

export const chromiumFlags = () => [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync',
    // The sandbox cannot start as root (a CI container); anyone else keeps it.
    ...(process.getuid() === 0 ? ['--no-sandbox'] : []),
];

// A browser with its own fresh profile; `locale` decides the page's separator;
// `touch`: a phone's touch screen (a coarse pointer), not a mouse.
export async function openBrowser({locale = 'ru-RU', viewport = {width: 1280, height: 800}, touch = false} = {}) {
    const profile = mkdtempSync(join(tmpdir(), 'lekarium-chromium-'));
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: chromiumPath(),
        headless: true,
        args: chromiumFlags(),
        locale,
        viewport,
        hasTouch: touch,
        isMobile: touch,
    });
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
    // Every policy violation the page meets is kept for the tests to see, and
    // every text that appears in a live region (what a screen reader announces).
    await context.addInitScript(() => {
        window.lekariumViolations = [];
        document.addEventListener('securitypolicyviolation', (e) => {
            window.lekariumViolations.push(`${e.violatedDirective} ${e.blockedURI}`);
        });
        window.lekariumSaid = [];
        new MutationObserver((records) => {
            const regions = new Set();
            for (const record of records) {
                const element = record.target.nodeType === Node.ELEMENT_NODE ? record.target : record.target.parentElement;
                const region = element && element.closest('[aria-live]:not([aria-live="off"]), [role="status"], [role="alert"], [role="log"]');
                if (region)
                    regions.add(region);
            }
            for (const region of regions)
                if (region.textContent)
                    window.lekariumSaid.push(region.textContent);
            window.lekariumSaid.trimmed = () => window.lekariumSaid.map((text) => text.trim());
        }).observe(document, {subtree: true, childList: true, characterData: true});
    });
    const close = async () => {
        await context.close();
        rmSync(profile, {recursive: true, force: true});
    };
    return {context, close};
}

// One browser (no profile kept) for many short contexts of their own, each
// with its own language.
export const launchBrowser = () => chromium.launch({executablePath: chromiumPath(), headless: true, args: chromiumFlags()});

// Opens the single file from disk and waits until its core is ready; every
// request it makes is recorded.
export async function openSingleFile(context) {
    const page = context.pages()[0] || await context.newPage();
    page.requests = [];
    page.alerts = [];
    page.on('request', (request) => page.requests.push(request.url()));
    page.on('dialog', (dialog) => {
        page.alerts.push(dialog.message());
        dialog.dismiss();
    });
    await page.goto(pathToFileURL(singleFile).href);
    await page.waitForSelector('body[data-ready]');
    return page;
}

// A static server on loopback over the directory form.
export async function serveSite() {
    const server = spawn('python3', ['-m', 'http.server', '--bind', '127.0.0.1', '0', '--directory', siteDir],
                         {stdio: ['ignore', 'pipe', 'pipe']});
    const port = await new Promise((done, fail) => {
        let said = '';
        const listen = (chunk) => {
            said += chunk;
            const match = /port (\d+)/.exec(said);
            if (match)
                done(Number(match[1]));
        };
        server.stdout.on('data', listen);
        server.stderr.on('data', listen);
        server.on('exit', () => fail(new Error(`the static server ended: ${said}`)));
    });
    return {url: `http://127.0.0.1:${port}/`, stop: () => server.kill()};
}

// The calculator's element in the page, by its place in the table.
export const calculator = (page, id) => page.locator(`#c${id}`);

// What the calculator's result labels show, as the window writes it ('\r'
// breaks a line; two labels are read as one text, line by line).
export async function labelOf(page, id) {
    const texts = await calculator(page, id).locator('output.label').allTextContents();
    return texts.join('\r').replace(/\n/g, '\r');
}

// Types `text` into a field key by key, as a user does (the key filter runs).
export async function type(page, locator, text) {
    await locator.focus();
    await page.keyboard.type(text);
}

// Pastes `text` into a field with Ctrl+V, which the key filter does not see.
export async function paste(page, locator, text) {
    await page.evaluate((t) => navigator.clipboard.writeText(t), text);
    await locator.focus();
    await page.keyboard.press('Control+V');
}

// The message box: its text ('\r' for a line break), whether it shows the
// stop sign; null when it is not open.
export async function message(page) {
    const box = page.locator('dialog#message');
    if (!(await box.evaluate((d) => d.open)))
        return null;
    return {
        text: (await box.locator('#message-text').textContent()).replace(/\n/g, '\r'),
        stop: await box.locator('.stop').isVisible(),
    };
}

export async function closeMessage(page) {
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.getElementById('message').open);
}

// The page loaded afresh and ready to compute; with `id`, that calculator's
// tab (and sheet) brought to the front.
export async function reopen(page, id) {
    await page.reload();
    await page.waitForSelector('body[data-ready]');
    if (id !== undefined)
        await show(page, id);
}

// The page loaded again without network and with the browser's own cache
// emptied, so that only the service worker's cache can serve it: every
// response of that load.
export async function reloadOffline(browser, page) {
    await browser.context.setOffline(true);
    await (await browser.context.newCDPSession(page)).send('Network.clearBrowserCache');
    const responses = [];
    page.on('response', (response) => responses.push(response));
    await page.reload();
    await page.waitForSelector('body[data-ready]');
    return responses;
}

// Brings the calculator's tab (and sheet) to the front.
export async function show(page, id) {
    const panels = await calculator(page, id).evaluate((element) => {
        const window = element.closest('.window');
        if (window)
            element = document.querySelector(`[aria-controls="${window.id}"]`);
        const ids = [];
        for (let at = element.closest('[role="tabpanel"]'); at; at = at.parentElement.closest('[role="tabpanel"]'))
            ids.unshift(at.getAttribute('aria-labelledby'));
        return ids;
    });
    for (const tab of panels)
        await page.click(`#${tab}`);
    if (await calculator(page, id).evaluate((element) => !!element.closest('.window')))
        await page.click('button.show-window');
}

// The accessibility tree as the browser gives it to a screen reader (the
// DevTools protocol's Accessibility domain): `nodes` every node, `of(selector)`
// the nodes of the elements a selector finds, in document order.  A node:
// {role, name, description, value, properties: {name: value}, ignored,
// children}; `text(node)` the text under it.
export async function accessibilityTree(page) {
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('DOM.enable');
    await cdp.send('Accessibility.enable');
    const {nodes: raw} = await cdp.send('Accessibility.getFullAXTree');
    const byId = new Map();
    const nodes = raw.map((n) => {
        const node = {
            id: n.nodeId,
            backend: n.backendDOMNodeId,
            ignored: n.ignored,
            role: n.role ? n.role.value : '',
            name: n.name ? String(n.name.value) : '',
            description: n.description ? String(n.description.value) : '',
            value: n.value ? String(n.value.value) : '',
            properties: Object.fromEntries((n.properties || []).map((p) => [p.name, p.value.value])),
            childIds: n.childIds || [],
            parentId: n.parentId,
        };
        byId.set(node.id, node);
        return node;
    });
    for (const node of nodes) {
        node.children = node.childIds.map((id) => byId.get(id)).filter(Boolean);
        node.parent = byId.get(node.parentId);
    }
    const text = (node) => (node.role === 'StaticText' ? node.name : node.children.map(text).join(''));
    const {root} = await cdp.send('DOM.getDocument', {depth: -1});
    const of = async (selector) => {
        const {nodeIds} = await cdp.send('DOM.querySelectorAll', {nodeId: root.nodeId, selector});
        const found = [];
        for (const nodeId of nodeIds) {
            const {node} = await cdp.send('DOM.describeNode', {nodeId});
            found.push(nodes.find((n) => n.backend === node.backendNodeId));
        }
        return found;
    };
    return {nodes, of, text, detach: () => cdp.detach()};
}
