// The page as an app that works offline: the service worker (sw.js, made at build time) keeps
// the site in the browser; the version and build the page runs are shown in the command column.
import { BUILD, VERSION } from './version.js';

// A line under the commands: "版本 2.31 (build)", and whether the page now opens offline.
export function versionLine(texts) {
  const line = document.createElement('div');
  line.id = 'version';
  line.dataset.name = 'Version';
  line.textContent = `${texts.version} ${VERSION} (${BUILD})`;
  if (offlineReady) markOffline(line, texts);
  else whenOffline = () => markOffline(line, texts);
  return line;
}

let offlineReady = false;
let whenOffline = () => {};

function markOffline(line, texts) {
  line.textContent = `${texts.version} ${VERSION} (${BUILD}) · ${texts.offline}`;
  line.title = texts.offlineHint;
}

// Service workers need a secure page (https://, or http://127.0.0.1 and localhost); elsewhere
// the page works as before, online only.
export async function keepOffline() {
  if (!('serviceWorker' in navigator)) return;
  try {
    await navigator.serviceWorker.register('sw.js');
    await navigator.serviceWorker.ready;
    offlineReady = true;
    whenOffline();
  } catch (e) {
    console.warn('no offline copy:', e);
  }
}
