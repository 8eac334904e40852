// Measures of the web edition (not a test): the site's size as a browser downloads it, the time
// until the first page takes input (first visit, and again from the service worker's copy), and a full read of the demonstration terminal through the
// test port, unpaced and paced at 115200 baud against the time the bytes need on the wire.
// Run: node web/tests/measure.mjs (after scripts/web --build), or npm run measure in web/tests.
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { SITE, connect, openPage, settle, startBrowser } from './harness.mjs';

const RUNS = Number(process.env.RUNS ?? 5);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const spread = (xs, digits = 1) => `median ${median(xs).toFixed(digits)}, min ${Math.min(...xs).toFixed(digits)}, max ${Math.max(...xs).toFixed(digits)}`;

function siteSize() {
  const gz = (f) => gzipSync(readFileSync(join(SITE, f)), { level: 9 }).length;
  const files = readdirSync(SITE);
  const page = files.filter((f) => /\.(wasm|js|css|html)$/.test(f) && !f.startsWith('sim'));
  const demo = files.filter((f) => f.startsWith('sim'));
  const kb = (list) => (list.reduce((n, f) => n + gz(f), 0) / 1024).toFixed(0);
  console.log(`site, gzip -9: page ${kb(page)} KiB (${page.join(' ')}); demonstration terminal ${kb(demo)} KiB more (${demo.join(' ')})`);
}

// A first visit (a fresh browser profile: nothing cached, no service worker yet) and the visit
// after it (the service worker serves the site from the browser's copy).
async function load(env) {
  const first = [], again = [];
  for (let i = 0; i < RUNS; ++i) {
    const profile = await env.browser.createBrowserContext();
    const page = await openPage({ browser: profile, url: env.url });
    first.push(await page.evaluate(() => window.tq350.usable));
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await page.waitForFunction(() => window.tq350 && window.tq350.ready !== undefined);
    again.push(await page.evaluate(() => window.tq350.usable));
    await profile.close();
  }
  console.log(`page load to the first page usable, ms (${RUNS} runs): first visit ${spread(first)}; again, from the offline copy ${spread(again)}`);
}

// A read in a fresh page (the module's code still cold) and the read after it in the same page.
async function read(env, baud) {
  const took = { first: [], again: [] }, wire = [];
  for (let i = 0; i < RUNS; ++i) {
    const page = await openPage(env, { baud });
    await connect(page);
    for (const which of ['first', 'again']) {
      const [ms, bytes] = await page.evaluate(async () => {
        const port = window.__simPort;
        const before = port.bytesSent + port.bytesReceived;
        const start = performance.now();
        await window.tq350.core.click('BReadv');
        return [performance.now() - start, port.bytesSent + port.bytesReceived - before];
      });
      const messages = await settle(page);
      if (messages.length) throw new Error(`the read said: ${messages.join(' | ')}`);
      took[which].push(ms);
      if (which === 'first') wire.push((bytes * 10 * 1000) / 115200);
    }
    await page.close();
  }
  const w = median(wire);
  for (const which of ['first', 'again']) {
    const label = `full read ${baud ? `paced at ${baud}` : 'unpaced'}, ${which === 'first' ? 'first in a fresh page' : 'again in the same page'}, ms`;
    const ratio = baud ? `; against the wire time of ${w.toFixed(1)} ms: ${spread(took[which].map((t) => t / w), 3)}` : '';
    console.log(`${label}: ${spread(took[which])}${ratio}`);
  }
}

siteSize();
const env = await startBrowser();
try {
  await load(env);
  await read(env, 0);
  await read(env, 115200);
} finally {
  await env.close();
}
