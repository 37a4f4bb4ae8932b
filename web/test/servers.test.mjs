// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// web/README.server's recipes on the real servers: Debian's nginx and Apache,
// each started as a process of its own (not the system's service) on
// 127.0.0.1 with a configuration in a scratch directory, holding the block
// taken out of README.server as it stands, serving the built site at
// /lekarium/ beside another application at /other/.  Every file's type, the
// page's policy header, a calculation in chromium, and the page without
// network after the first visit.
import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import {mkdirSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';
import {after, before, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';
import {openBrowser, reloadOffline, siteDir} from './browser.mjs';
import {cacheNames, computeOxygen, freePort, openServed, otherApplication, scratch, siteFiles} from './serving.mjs';

const readme = readFileSync(fileURLToPath(new URL('../README.server', import.meta.url)), 'utf8');
const packaged = '/usr/share/lekarium/web';

// The block between README.server's "# begin NAME" and "# end NAME" lines,
// unindented, with the package's directory replaced by the built one.
function recipe(name) {
    const block = new RegExp(`^ {4}# begin ${name}\\n([^]*?)^ {4}# end ${name}$`, 'm').exec(readme);
    assert.ok(block, `README.server has no ${name} block`);
    assert.ok(block[1].includes(packaged), `the ${name} block does not serve ${packaged}`);
    return block[1].replace(/^ {4}/gm, '').replaceAll(packaged, siteDir);
}

// The workers' user where the servers start as root (they refuse root).
const root = process.getuid() === 0;

const servers = {
    // As Debian's nginx.conf has it: its list of types and the default type
    // in the http block, and the sites' server blocks inside.
    nginx: (dir, port, other) => ({
        file: 'nginx.conf',
        config: `${root ? 'user nobody nogroup;\n' : ''}worker_processes 1;
pid ${dir}/nginx.pid;
error_log ${dir}/error.log;
events { worker_connections 64; }
http {
    include /etc/nginx/mime.types;
    default_type application/octet-stream;
    access_log ${dir}/access.log;
    client_body_temp_path ${dir}/body;
    proxy_temp_path ${dir}/proxy;
    fastcgi_temp_path ${dir}/fastcgi;
    uwsgi_temp_path ${dir}/uwsgi;
    scgi_temp_path ${dir}/scgi;
    server {
        listen 127.0.0.1:${port};
        server_name localhost;
        location /other/ { alias ${other}/; }
${recipe('nginx').replace(/^/gm, '        ')}
    }
}
`,
        command: ['nginx', ['-p', dir, '-c', join(dir, 'nginx.conf'), '-e', join(dir, 'error.log'), '-g', 'daemon off;']],
    }),
    // As Debian's apache2.conf and mods-enabled have it: mod_mime with
    // Debian's list, mod_dir's index.html, the file system shut but for
    // what is granted.
    Apache: (dir, port, other) => {
        const modules = ['mpm_event', 'authz_core', 'alias', 'dir', 'mime', 'headers'];
        return {
            file: 'apache2.conf',
            config: `ServerRoot ${dir}
DefaultRuntimeDir ${dir}
PidFile ${dir}/apache2.pid
Mutex file:${dir} default
ErrorLog ${dir}/error.log
LogLevel warn
Listen 127.0.0.1:${port}
ServerName 127.0.0.1
${root ? 'User nobody\nGroup nogroup\n' : ''}${modules.map((m) => `LoadModule ${m}_module /usr/lib/apache2/modules/mod_${m}.so`).join('\n')}
TypesConfig /etc/mime.types
DirectoryIndex index.html
<Directory />
    AllowOverride None
    Require all denied
</Directory>
Alias /other ${other}
<Directory ${other}>
    Require all granted
</Directory>
${recipe('Apache')}`,
            command: ['apache2', ['-f', join(dir, 'apache2.conf'), '-DFOREGROUND']],
        };
    },
};

// Starts the server on a free port and waits until it answers; a port
// taken in between by another program is tried again with another.
async function start(name, dir) {
    const other = otherApplication(join(dir, 'other'));
    for (let attempt = 0; ; ++attempt) {
        const port = await freePort();
        const {file, config, command} = servers[name](dir, port, other);
        writeFileSync(join(dir, file), config);
        const child = spawn(...command, {stdio: ['ignore', 'pipe', 'pipe']});
        let said = '';
        child.stdout.on('data', (chunk) => { said += chunk; });
        child.stderr.on('data', (chunk) => { said += chunk; });
        const ended = new Promise((done) => child.on('exit', done));
        const url = `http://127.0.0.1:${port}`;
        const answers = (async () => {
            for (;;) {
                try {
                    if ((await fetch(`${url}/other/`)).ok)
                        return true;
                } catch {
                    // not listening yet
                }
                await new Promise((done) => setTimeout(done, 100));
            }
        })();
        if (await Promise.race([answers, ended.then(() => false)]))
            return {url, stop: () => { child.kill(); return ended; }};
        const log = (() => { try { return readFileSync(join(dir, 'error.log'), 'utf8'); } catch { return ''; } })();
        if (attempt === 2 || !/in use/i.test(said + log))
            throw new Error(`${name} did not start:\n${said}${log}\n${config}`);
    }
}

for (const name of Object.keys(servers)) {
    describe(`${name} with README.server's recipe`, () => {
        const dir = scratch(name.toLowerCase());
        let server, browser, page;
        before(async () => {
            mkdirSync(dir, {recursive: true});
            server = await start(name, dir);
            browser = await openBrowser();
            page = browser.context.pages()[0];
        });
        after(async () => {
            await browser?.close();
            await server?.stop();
            rmSync(dir, {recursive: true, force: true});
        });

        test('sends every file with its type, beside the other application', async () => {
            const sent = async (path) => {
                const response = await fetch(server.url + path);
                assert.equal(response.status, 200, path);
                return response;
            };
            for (const {name: file, type} of siteFiles(siteDir)) {
                const response = await sent(`/lekarium/${file}`);
                assert.match(response.headers.get('content-type').split(';')[0], type, file);
                assert.equal(response.headers.get('x-content-type-options'), 'nosniff', file);
            }
            assert.match((await sent('/other/')).headers.get('content-type'), /^text\/html/);
        });

        test('its policy header is the page\'s own, with the framing a header alone can forbid', async () => {
            const response = await fetch(`${server.url}/lekarium/`);
            const page = await response.text();
            const own = /<meta http-equiv="Content-Security-Policy" content="([^"]*)">/.exec(page)[1];
            assert.equal(response.headers.get('content-security-policy'), `${own}; frame-ancestors 'none'`);
            assert.equal(response.headers.get('referrer-policy'),
                         /<meta name="referrer" content="([^"]*)">/.exec(page)[1]);
        });

        test('the page computes through it, and opens without network after the first visit', async () => {
            await page.goto(`${server.url}/other/`);
            await page.evaluate(async () => (await caches.open('other-app-v1')).put('/other/data', new Response('x')));
            await openServed(page, `${server.url}/lekarium/`);
            await computeOxygen(page);
            assert.deepEqual(await page.evaluate(() => window.lekariumViolations), []);

            await server.stop();
            const responses = await reloadOffline(browser, page);
            assert.ok(responses.length > 0 && responses.every((response) => response.fromServiceWorker()));
            await computeOxygen(page);
            assert.ok((await cacheNames(page)).includes('other-app-v1'));
        });
    });
}
