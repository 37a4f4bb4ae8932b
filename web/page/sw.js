// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the page's own files, so that it opens without network after the
// first visit.  Nothing else is stored; a new build brings a new cache and
// the old one is dropped.
'use strict';

const CACHE = 'lekarium-@VERSION@';
const FILES = @FILES@;

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// The page's files from the cache; anything else (there is nothing else) from the network.
self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET')
        return;
    event.respondWith(caches.open(CACHE)
        .then((cache) => cache.match(event.request, {ignoreSearch: true}))
        .then((hit) => hit || fetch(event.request)));
});
