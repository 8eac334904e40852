// Measures of the page's transfers and test page (not a test): a 1 MiB DSP update and a boot
// picture through the test port paced at 115200 baud, against the stop-and-wait time (every
// byte both ways at 10 bits, plus the exchange's fixed waits, as bench/update counts them for
// the desktop), and how long one tick of the bit-error display holds the page's main thread.
// Run: node web/tests/measure_transfers.mjs (after scripts/web --build); SIZE=bytes for
// another DSP program size, TICKS=n for more ticks.
import { connect, openPage, settle, startBrowser } from './harness.mjs';
import { exactBitmap, programBytes } from './wire.mjs';

const SIZE = Number(process.env.SIZE ?? 1 << 20);
const TICKS = Number(process.env.TICKS ?? 20);
const LINE_BYTES_PER_SECOND = 115200 / 10;

async function transfer(env, name, button, bytes, fixedWaits) {
  const page = await openPage(env, { demo: false, baud: 115200 });
  await connect(page);
  // The file goes into the page before the clock starts: the browser's file reading is not
  // the transfer.
  await page.evaluate((n, b) => { window.__files.toOpen = { name: n, bytes: b }; }, name, Array.from(bytes));
  const [seconds, wireBytes, pageHeld, exchanges] = await page.evaluate(async (b) => {
    const port = window.__simPort;
    const before = port.bytesSent + port.bytesReceived;
    // The page's own share: from an answer's last byte reaching the page to the next bytes the
    // page writes. The rest is the line's time and the test port's own lateness.
    let started = 0, answered = 0, held = 0, count = 0;
    const opened = port.open.bind(port);
    port.open = async (o) => {
      if (!started) started = performance.now();
      await opened(o);
      const enqueue = port.controller.enqueue.bind(port.controller);
      port.controller.enqueue = (bytes) => { answered = performance.now(); enqueue(bytes); };
    };
    const receive = port.receive.bind(port);
    port.receive = (chunk) => {
      if (answered) { held += performance.now() - answered; ++count; answered = 0; }
      return receive(chunk);
    };
    await window.tq350.core.click(b);
    return [(performance.now() - started) / 1000, port.bytesSent + port.bytesReceived - before, held / 1000, count];
  }, button);
  const messages = await settle(page);
  const status = await page.$eval('[data-name="StatusPanel2"]', (s) => s.textContent);
  if (messages.length || status !== '文件下载成功') throw new Error(`${name}: ${messages.join(' | ')} ${status}`);
  const wire = wireBytes / LINE_BYTES_PER_SECOND;
  const ideal = wire + fixedWaits;
  console.log(`${name} paced at 115200: ${seconds.toFixed(2)} s, wire ${wire.toFixed(2)} s (${wireBytes} bytes) + waits ${fixedWaits.toFixed(2)} s, ratio ${(seconds / ideal).toFixed(4)}; ` +
    `the page between an answer and its next bytes ${(pageHeld * 1000 / exchanges).toFixed(3)} ms per exchange (${exchanges}), ratio on a port without lateness ${((ideal + pageHeld) / ideal).toFixed(4)}`);
  await page.close();
}

// The test page in test mode with the bit-error display on: every tick's time in the core
// (the main thread is held from the call until it returns), and any long task meanwhile.
async function bitErrorTicks(env) {
  const page = await openPage(env, { demo: false });
  await connect(page);
  await page.$eval('#picture', (e) => e.dispatchEvent(new MouseEvent('dblclick', { bubbles: true })));
  await page.waitForFunction(() => document.getElementById('message').open);
  await page.type('#message-input', 'RBYPQLNLJY');
  await page.$eval('#message-ok', (b) => b.click());
  await settle(page);
  await page.evaluate(() => {
    const m = window.tq350.core.module;
    const ccall = m.ccall;
    window.__ticks = [];
    window.__long = [];
    // The call runs in the core until it returns or first waits: that long the thread is held.
    m.ccall = (name, ...rest) => {
      const t0 = performance.now();
      try { return ccall(name, ...rest); } finally { if (name === 'tq_timer' && rest[2][0] === 3) window.__ticks.push(performance.now() - t0); }
    };
    new PerformanceObserver((l) => window.__long.push(...l.getEntries().map((e) => e.duration))).observe({ type: 'longtask' });
  });
  await page.$eval('input[data-name="CB_BER"]', (e) => e.click());
  await settle(page);
  await page.waitForFunction((n) => window.__ticks.length >= n, { timeout: 0, polling: 100 }, TICKS);
  const { ticks, long, shown } = await page.evaluate(() => ({ ticks: window.__ticks, long: window.__long, shown: window.tq350.core.setting('E_BER').t }));
  const sorted = [...ticks].sort((a, b) => a - b);
  console.log(`bit-error tick (${ticks.length} ticks, reports every 200 ms, last shown "${shown}"): main thread held median ${sorted[sorted.length >> 1].toFixed(2)} ms, longest ${sorted[sorted.length - 1].toFixed(2)} ms; long tasks (>= 50 ms) meanwhile: ${long.length}`);
  await page.close();
}

const env = await startBrowser();
try {
  await bitErrorTicks(env);
  await transfer(env, 'DSP_bench.bin', 'Button5', programBytes(SIZE), 1.0 + 0.2 + 0.2);
  await transfer(env, 'boot.bmp', 'B_FACEBMP', exactBitmap(), 0.06);
} finally {
  await env.close();
}
