'use strict';
// The hosted page works offline after the first visit: its service worker keeps
// the page's files. Without one (an old browser, or a page not served over
// HTTPS or from this machine) the page works as before, online only.
if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('service-worker.js')
    .catch((error) => console.warn('Korvellin will not work offline:', error));
}
