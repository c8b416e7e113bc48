// Keeps the whole site in the browser's cache, so that after the first visit the calculator
// opens and works with no network. Every request is answered from the cache at once, and the
// cached copy is refreshed from the network behind it (the next visit sees a new version).
'use strict';

const CACHE = 'screwjack-site';
const FILES = ['./', 'index.html', 'page.css', 'page.js', 'chart.js', 'dimensions.js', 'drawing.js',
  'pwa.js', 'wizard.js', 'screwjack-core.js', 'screwjack-core.wasm', 'manifest.webmanifest',
  'icon.svg', 'icon-256.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    // The share link's design is in the fragment, which never reaches here; the query is the
    // page's own, so every address of the page is the one cached page.
    const cached = await cache.match(request, { ignoreSearch: true });
    const fresh = fetch(request).then((response) => {
      if (response.ok) cache.put(request, response.clone());
      return response;
    });
    if (cached) {
      event.waitUntil(fresh.catch(() => undefined));
      return cached;
    }
    return fresh;
  }));
});
