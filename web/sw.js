// Keeps the site in the browser, so that after one visit the game starts and plays offline.
// The build writes the site's version (a digest of its files) and each file's own digest
// below: a new version is kept whole and the old one dropped once the new one is in place.
'use strict';
const Version = '@SITE_VERSION@';
const Site = [@SITE_FILES@];
const CacheName = `voidmoth-${Version}`;
// What a first visit's page fetched already, handed over for keeping (web/page/start.js).
const Fetched = 'voidmoth-fetched';

const hex = (digest) => [...new Uint8Array(digest)].map((byte) => byte.toString(16).padStart(2, '0')).join('');

// The page's copy of a file when it is this version's, else the file fetched afresh, never
// from the browser's own cache, so that a new version is whole.
async function copyOf(handed, url, digest) {
  const fetched = await handed.match(url);
  if (fetched && hex(await crypto.subtle.digest('SHA-256', await fetched.clone().arrayBuffer())) === digest) return fetched;
  const response = await fetch(new Request(url, { cache: 'reload' }));
  if (!response.ok) throw new Error(`${url}: ${response.status}`);
  return response;
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const [cache, handed] = await Promise.all([caches.open(CacheName), caches.open(Fetched)]);
    const copies = await Promise.all(Site.map(([url, digest]) => copyOf(handed, url, digest)));
    await Promise.all(copies.map((response, n) => cache.put(Site[n][0], response)));
    await caches.delete(Fetched);
    await self.skipWaiting();
  })());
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
