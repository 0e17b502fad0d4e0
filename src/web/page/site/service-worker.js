'use strict';
// Keeps the hosted page's files so that it works offline after the first visit:
// all are stored when the worker is installed, and served from the store, the
// network only for what it lacks. The build writes the list of files and the
// store's name, which changes with their contents: a new page installs a new
// worker, whose store replaces the old one.

const Files = [/*FILES*/];
const Store = 'korvellin-/*CONTENT*/';

self.addEventListener('install', (event) => {
  // Fresh from the server, not from the browser's HTTP cache.
  event.waitUntil(caches.open(Store)
    .then((store) => store.addAll(Files.map((file) => new Request(file, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith('korvellin-') && name !== Store)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET')
    return;
  event.respondWith(caches.open(Store)
    .then((store) => store.match(event.request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(event.request)));
});
