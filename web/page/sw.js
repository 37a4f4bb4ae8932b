// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the page's own files, so that it opens without network after the
// first visit.  Nothing else is stored.
//
// The browser keeps one set of caches for the whole address (scheme, host
// and port), which other applications of the same server share, and so may
// another copy of Lekarium served at another path.  This copy's cache is
// named after Lekarium, the path it is served at (its scope) and its build:
//   lekarium:/lekarium/:0123456789abcdef
// and it deletes only caches of that name with another build, once a new
// build has taken over.  A new build waits until the page asks for it (the
// doctor's click on its notice), so that no page is replaced in the middle of
// a calculation.
'use strict';

const BUILD = '@VERSION@';
const FILES = @FILES@;

const scope = self.registration.scope;
const OWN = `lekarium:${new URL(scope).pathname}:`;
const CACHE = OWN + BUILD;
const build = /^[0-9a-f]{16}$/;

// A cache of this copy's with another build.  (The build is the last part
// of the name and holds no ':', so a path with ':' in it cannot mislead.)
function olderOwn(name) {
    const at = name.lastIndexOf(':');
    return name !== CACHE && name.slice(0, at + 1) === OWN && build.test(name.slice(at + 1));
}

// A cache of this copy's from the builds whose names did not carry the path
// ("lekarium-" and the build): it holds this copy's files and nothing else.
// One that holds another path's files too is shared with another copy and
// stays.
const ownFiles = new Set(FILES.map((file) => new URL(file, scope).href));
async function unscopedOwn(name) {
    if (!/^lekarium-[0-9a-f]{16}$/.test(name))
        return false;
    const kept = await (await caches.open(name)).keys();
    return kept.length > 0 && kept.every((request) => ownFiles.has(request.url));
}

// Every file straight from the server, not from the browser's own cache,
// where an old build's file might still be kept.
self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(CACHE)
        .then((cache) => cache.addAll(FILES.map((file) => new Request(file, {cache: 'reload'})))));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.map(async (name) => {
            if (olderOwn(name) || await unscopedOwn(name))
                await caches.delete(name);
        })))
        .then(() => self.clients.claim()));
});

// The page's notice of a new build, clicked: this build takes over.
self.addEventListener('message', (event) => {
    if (event.data === 'lekarium-update')
        self.skipWaiting();
});

// The page's files from the cache; anything else (there is nothing else) from the network.
self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET')
        return;
    event.respondWith(caches.open(CACHE)
        .then((cache) => cache.match(event.request, {ignoreSearch: true}))
        .then((hit) => hit || fetch(event.request)));
});
