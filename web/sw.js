// Keeps the site in the browser, so that after one visit the game starts and plays offline.
// The build writes the site's version (a digest of its files) below: a new version is
// fetched whole and the old one dropped once the new one is in place.
'use strict';
const Version = '@SITE_VERSION@';
const Site = [@SITE_FILES@];
const CacheName = `voidmoth-${Version}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CacheName)
    // Fetched afresh, never from the browser's own cache, so a new version is whole.
    .then((cache) => cache.addAll(Site.map((url) => new Request(url, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('voidmoth-') && name !== CacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The site's own files come from the cache; anything else from the network.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const url = new URL(event.request.url);
  if (url.origin !== location.origin) return;
  event.respondWith(caches.open(CacheName).then((cache) =>
    cache.match(event.request, { ignoreSearch: true }).then((kept) => kept ?? fetch(event.request))));
});
