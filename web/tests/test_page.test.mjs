// The production-test page in headless Chromium against the simulated terminal: the password
// gate, test mode entered, a calibration value's command as it is typed, one bit-error tick
// that finds two reports waiting, and test mode left on a page change and on closing the tab.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { click, connect, openPage, settle, setting, startBrowser } from './harness.mjs';
import { recordWire, wire } from './wire.mjs';

let env;
before(async () => { env = await startBrowser(); });
after(async () => { await env.close(); });

const LEAVE = 'QQ\x91Q\x91';

// Double-clicks the radio picture and answers the password box; the messages that follow.
async function unlock(page, password) {
  await page.$eval('#picture', (e) => e.dispatchEvent(new MouseEvent('dblclick', { bubbles: true })));
  await page.waitForFunction(() => document.getElementById('message').open && !document.getElementById('message-input-row').hidden);
  await page.type('#message-input', password);
  await page.$eval('#message-ok', (b) => b.click());
  return settle(page);
}

const testTab = (page) => page.$eval('#tabs [data-index="6"]', (t) => ({ hidden: t.hidden, selected: t.getAttribute('aria-selected') }));

// Until E_BER shows something other than `than`; what it shows then.
async function nextBitErrorText(page, than) {
  await page.waitForFunction((t) => window.tq350.core.setting('E_BER').t !== t, { polling: 5, timeout: 5000 }, than);
  return (await setting(page, 'E_BER')).t;
}

test('the password opens test mode; a calibration value goes as typed; a tick shows both waiting reports; a page change leaves', async () => {
  const page = await openPage(env);
  await connect(page);
  await recordWire(page);

  assert.deepEqual(await unlock(page, 'rbypqlnljX'), ['密码错误!']);
  assert.deepEqual(await testTab(page), { hidden: true, selected: 'false' });
  assert.equal((await wire(page)).length, 0, 'nothing goes to the terminal before the password');

  assert.deepEqual(await unlock(page, 'RBYPQLNLJY'), []);
  assert.deepEqual(await testTab(page), { hidden: false, selected: 'true' });
  assert.equal(await page.evaluate(() => window.tq350.line.open_), true, 'the port stays open in test mode');
  assert.match((await wire(page, true)).toString('latin1'), /^TEST\rFRE[0-9A-F]{12}\r$/);

  // Each value typed goes at once, as the window's spin box reports it (30 = 0x1E).
  const lm0 = await page.$('input[data-name="CE_lm0"]');
  await lm0.click({ clickCount: 3 });
  await lm0.type('30');
  await settle(page);
  assert.equal((await wire(page, true)).toString('latin1'), 'LM00003\rLM0001E\r');
  assert.equal(await page.$eval('[data-name="StatusPanel2"]', (s) => s.textContent), '设置接收通带');

  // The arrows step from the value shown by CE_SineWaveStep, not from the field's lowest value.
  await page.$eval('input[data-name="CE_SineWaveStep"]', (e) => e.focus());
  await page.keyboard.press('ArrowUp');
  await settle(page);
  await page.$eval('input[data-name="CE_WAVE"]', (e) => e.focus());
  await page.keyboard.press('ArrowUp');
  await settle(page);
  assert.equal((await setting(page, 'CE_WAVE')).v, 1101);
  assert.equal((await wire(page, true)).toString('latin1'), 'WV044D\r');

  // The bit-error display: the terminal's own stream is held, so exactly two reports wait.
  await page.$eval('input[data-name="CB_BER"]', (e) => e.click());
  await settle(page);
  assert.equal((await wire(page, true)).toString('latin1'), 'BER1\r');
  await page.evaluate(() => {
    const port = window.__simPort;
    clearInterval(port.stream);
    port.stream = -1;  // no further reports of the terminal's own accord
  });
  await page.evaluate(() => window.tq350.core.run('tq_timer', null, 3));
  const before = (await setting(page, 'E_BER')).t;
  const shownBefore = Number(before.split(' ')[1] ?? -1);
  await page.evaluate(() => {
    const port = window.__simPort;
    port.sim.ccall('sim_tick', null, [], []);
    port.sim.ccall('sim_tick', null, [], []);
    port.collect();
  });
  const shown = await nextBitErrorText(page, before);
  assert.match(shown, /^\d+\.\d% \d+$/);
  assert.equal(Number(shown.split(' ')[1]), shownBefore + 2, `${before} -> ${shown}: both reports in one tick`);

  // Another page: the leave sequence, the port closed, the bit-error timer stopped.
  await page.$eval('#tabs [data-index="0"]', (b) => b.click());
  await settle(page);
  assert.equal((await wire(page, true)).toString('latin1'), LEAVE);
  assert.equal(await page.evaluate(() => window.tq350.line.open_), false);
  await new Promise((r) => setTimeout(r, 1200));
  assert.equal((await setting(page, 'E_BER')).t, shown, 'no tick after leaving');
  await page.close();
});

test('closing the tab in test mode takes the terminal out of it', async () => {
  const page = await openPage(env);
  await connect(page);
  const received = [];
  await page.exposeFunction('__sent', (bytes) => { received.push(...bytes); });
  await page.evaluate(() => {
    const port = window.__simPort;
    const receive = port.receive.bind(port);
    port.receive = (chunk) => {
      window.__sent(Array.from(new Uint8Array(chunk)));
      return receive(chunk);
    };
  });
  assert.deepEqual(await unlock(page, 'rbypqlnljy'), []);
  await page.close();
  const sent = Buffer.from(received).toString('latin1');
  assert.ok(sent.endsWith(LEAVE), JSON.stringify(sent));
});
