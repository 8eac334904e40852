// The browser tests' harness: the built site served on 127.0.0.1, Debian's chromium driven by
// puppeteer-core, and in every page a test port in place of Web Serial (navigator.serial can
// only be answered by a person): the project's simulator in WebAssembly behind it, with its
// pacing and faults. The browser's file pickers are replaced too: they hand over and keep bytes.
import puppeteer from 'puppeteer-core';
import { serve } from '../serve.mjs';

export const SITE = process.env.TQ350_SITE ?? new URL('../../build-web/site', import.meta.url).pathname;
const CHROMIUM = process.env.TQ350_CHROMIUM ?? '/usr/bin/chromium';

export async function startBrowser() {
  const server = await serve(SITE, 0);
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    // Root in a container has no sandbox to give; the page is our own.
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
  });
  const url = `http://127.0.0.1:${server.address().port}/`;
  return {
    url,
    browser,
    async close() {
      await browser.close();
      server.close();
    },
  };
}

// Runs in the page before its scripts: the test port and the file pickers.
function installTestDevices(options) {
  // A browser without Web Serial (Safari, older Firefox): the page must do without it.
  if (options.noSerial) delete Navigator.prototype.serial;
  let port = null;
  const serial = new EventTarget();
  serial.requestPort = async () => {
    if (!port) {
      const { SimPort } = await import('/sim_port.js');
      port = await SimPort.create(options);
      (options.sectors ?? []).forEach((bytes, n) => bytes && port.setSector(n, Uint8Array.from(bytes)));
      window.__simPort = port;
    }
    return port;
  };
  serial.getPorts = async () => (port ? [port] : []);
  if (!options.noSerial) Object.defineProperty(navigator, 'serial', { value: serial, configurable: true });

  const files = (window.__files = { toOpen: null, saveAs: null, saved: {} });
  const fileOf = (name, bytes) => new File([Uint8Array.from(bytes ?? [])], name);
  window.showOpenFilePicker = async () => {
    if (!files.toOpen) throw new DOMException('The user aborted a request.', 'AbortError');
    const { name, bytes } = files.toOpen;
    return [{ kind: 'file', name, getFile: async () => fileOf(name, bytes) }];
  };
  window.showSaveFilePicker = async ({ suggestedName } = {}) => {
    const name = files.saveAs ?? suggestedName ?? 'download';
    return {
      kind: 'file',
      name,
      getFile: async () => fileOf(name, files.saved[name]),
      createWritable: async () => {
        const parts = [];
        return {
          write: async (b) => { parts.push(...new Uint8Array(b instanceof Blob ? await b.arrayBuffer() : b)); },
          close: async () => { files.saved[name] = parts; },
        };
      },
    };
  };
}

// A page of the site with the test port; options as SimPort.create takes them, sectors (arrays
// of 4096 bytes by sector number) to put into the simulated terminal's memory, and noSerial for
// a browser without Web Serial.
export async function openPage(env, options = {}, query = '') {
  const page = await env.browser.newPage();
  page.on('pageerror', (e) => console.error('page error:', e.message));
  await page.evaluateOnNewDocument(installTestDevices, options);
  await page.goto(env.url + query);
  await page.waitForFunction(() => window.tq350 && window.tq350.ready !== undefined);
  return page;
}

// Clicks a control of the page by its name (the window's control names).
export async function click(page, name) {
  await page.$eval(`[data-name="${name}"]`, (e) => e.click());
}

// Until the page has no job running or waiting, and no dialog open; a dialog that opens is
// answered by answer(text, caption) -> 'ok' | 'cancel' | 'save' | 'discard' and its text kept in
// the returned list. The dialog of lines (a write's preview, a compare) counts as a message
// whose text is its heading, a line break and its lines.
export async function settle(page, answer = () => 'ok') {
  const messages = [];
  for (;;) {
    const state = await page.waitForFunction(() => {
      const lines = document.getElementById('lines');
      if (lines?.open) return { dialog: 'lines', text: `${document.getElementById('lines-heading').textContent}\n${document.getElementById('lines-text').value}`, caption: document.getElementById('lines-caption').textContent };
      const dialog = document.getElementById('message');
      if (dialog.open) return { dialog: 'message', text: document.getElementById('message-text').textContent, caption: document.getElementById('message-caption').textContent };
      return window.tq350.core.busy === 0 ? { idle: true } : false;
    }, { polling: 20, timeout: 60000 }).then((h) => h.jsonValue());
    if (state.idle) return messages;
    messages.push(state.text);
    await page.$eval(`#${state.dialog}-${answer(state.text, state.caption)}:not([hidden])`, (b) => b.click());
    await page.waitForFunction((id) => !document.getElementById(id).open, {}, state.dialog);
  }
}

// A setting's value as the core's model holds it.
export function setting(page, name) {
  return page.evaluate((n) => window.tq350.core.setting(n), name);
}

// Types into a text field as a person does, then leaves it.
export async function typeInto(page, name, text) {
  const field = await page.$(`input[data-name="${name}"]`);
  await field.click({ clickCount: 3 });
  await page.keyboard.press('Backspace');
  await field.type(text);
  await page.$eval(`input[data-name="${name}"]`, (e) => e.blur());
}

export async function connect(page) {
  await click(page, 'Connect');
  await page.waitForFunction(() => window.__simPort && window.tq350.line.port === window.__simPort);
}
