// The page as an app that works offline: the service worker (sw.js, made at build time) keeps
// the site in the browser; the version and build the page runs are shown in the command column,
// and when a new deployment has been fetched meanwhile, that it is ready.
import { BUILD, VERSION } from './version.js';

let state = 'online';  // 'offline' once the browser keeps the page, 'updated' once a newer one took over
let line = null, texts = null;

function show() {
  if (!line) return;
  const extra = { online: '', offline: ` · ${texts.offline}`, updated: ` · ${texts.updated}` }[state];
  line.textContent = `${texts.version} ${VERSION} (${BUILD})${extra}`;
  line.title = state === 'online' ? '' : texts.offlineHint;
  line.classList.toggle('updated', state === 'updated');
}

// The line under the commands: "版本 2.31 (build)", and whether the page now opens offline.
export function versionLine(pageTexts) {
  texts = pageTexts;
  line = document.createElement('div');
  line.id = 'version';
  line.dataset.name = 'Version';
  show();
  return line;
}

// The worker that served this page, as the page started: a newer one may take over while the
// page loads.
const servedBy = navigator.serviceWorker?.controller ?? null;

function updatedIfNewer() {
  if (servedBy && navigator.serviceWorker.controller !== servedBy) state = 'updated';
  show();
}

// Service workers need a secure page (https://, or http://127.0.0.1 and localhost); elsewhere
// the page works as before, online only.
export async function keepOffline() {
  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker.addEventListener('controllerchange', updatedIfNewer);
  try {
    await navigator.serviceWorker.register('sw.js');
    await navigator.serviceWorker.ready;
    if (state === 'online') state = 'offline';
    updatedIfNewer();
  } catch (e) {
    console.warn('no offline copy:', e);
  }
}
