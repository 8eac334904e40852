// DSP update and picture downloads from the page against the simulated terminal: the name
// check, the moving notice, the bytes exactly as the desktop's tq350 sends them for the same
// file, a PNG converted in the page as the window converts it, and the tab that asks before a
// transfer is cut off.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { click, connect, openPage, settle, startBrowser } from './harness.mjs';
import { TQ350, downloadPayload, exactBitmap, nativeWire, programBytes, recordWire, wire } from './wire.mjs';

let env, dir;
before(async () => {
  env = await startBrowser();
  dir = mkdtempSync(join(tmpdir(), 'tq350-web-transfers-'));
});
after(async () => {
  await env.close();
  rmSync(dir, { recursive: true, force: true });
});

const noNative = !TQ350 && 'TQ350_BIN names no tq350';

async function chooseFile(page, name, bytes) {
  await page.evaluate((n, b) => { window.__files.toOpen = { name: n, bytes: b }; }, name, [...bytes]);
}

// Every percentage the notice shows from now on.
async function watchProgress(page) {
  await page.evaluate(() => {
    window.__percent = [];
    new MutationObserver(() => {
      if (!document.getElementById('progress').hidden) window.__percent.push(document.getElementById('progress-bar').value);
    }).observe(document.getElementById('progress-percent'), { childList: true, characterData: true, subtree: true });
  });
}

test('a DSP update and an exact bitmap go byte for byte as tq350 sends them; a wrong name sends nothing', { skip: noNative }, async () => {
  const program = programBytes(68 * 60 + 17);
  const bitmap = exactBitmap();
  writeFileSync(join(dir, 'DSP_v2.bin'), program);
  writeFileSync(join(dir, 'boot.bmp'), bitmap);
  const desktop = await nativeWire(dir, [['dsp', join(dir, 'DSP_v2.bin')], ['picture', 'boot', join(dir, 'boot.bmp')]]);

  const page = await openPage(env, { demo: false });
  await connect(page);
  await recordWire(page);
  await chooseFile(page, 'v2.bin', program);
  await click(page, 'Button5');
  assert.deepEqual(await settle(page), ['文件名错误']);
  assert.equal((await wire(page)).length, 0);

  await watchProgress(page);
  await chooseFile(page, 'DSP_v2.bin', program);
  await click(page, 'Button5');
  assert.deepEqual(await settle(page), []);
  assert.equal(await page.$eval('[data-name="StatusPanel2"]', (s) => s.textContent), '文件下载成功');
  const percent = await page.evaluate(() => window.__percent);
  assert.ok(percent.some((p) => p > 0 && p < 100), `the notice moved: ${percent}`);
  assert.equal(await page.$eval('#progress', (p) => p.hidden), true);

  await chooseFile(page, 'boot.bmp', bitmap);
  await click(page, 'B_FACEBMP');
  assert.deepEqual(await settle(page), []);
  assert.equal(await page.evaluate(() => document.getElementById('picture-preview')?.open ?? false), false, 'an exact bitmap needs no preview');
  const sent = await wire(page);
  assert.equal(sent.length, desktop.length);
  assert.ok(sent.equals(desktop), 'the same bytes as tq350');
  await page.close();
});

test('a PNG fitted in the page is the window\'s conversion, and the preview shows fit and crop', { skip: noNative }, async (t) => {
  const page = await openPage(env, { demo: false });
  // The window's marked picture: white, a red block at the top left, a blue one in the centre.
  const png = Buffer.from(await page.evaluate(async () => {
    const canvas = new OffscreenCanvas(1000, 500);
    const g = canvas.getContext('2d');
    g.fillStyle = '#fff';
    g.fillRect(0, 0, 1000, 500);
    g.fillStyle = '#f00';
    g.fillRect(0, 0, 400, 200);
    g.fillStyle = '#00f';
    g.fillRect(450, 200, 100, 100);
    return [...new Uint8Array(await (await canvas.convertToBlob({ type: 'image/png' })).arrayBuffer())];
  }));
  writeFileSync(join(dir, 'marked.png'), png);
  const window = downloadPayload(await nativeWire(dir, [['picture', '--fit', 'boot', join(dir, 'marked.png')]]), 1);
  assert.equal(window.length, 230400);

  await connect(page);
  await recordWire(page);
  await chooseFile(page, 'marked.png', png);
  await click(page, 'B_FACEBMP');
  await page.waitForFunction(() => document.getElementById('picture-preview')?.open, { polling: 20 });
  const preview = () => page.evaluate(() => {
    const g = document.getElementById('picture-shown').getContext('2d');
    return { size: document.getElementById('picture-size').textContent, fit: document.getElementById('picture-fit').checked, above: [...g.getImageData(120, 50, 1, 1).data.slice(0, 3)] };
  });
  assert.deepEqual(await preview(), { size: '原图 1000 x 500,终端屏幕 240 x 320', fit: true, above: [0, 0, 0] });
  await page.$eval('#picture-crop', (r) => r.click());
  assert.deepEqual((await preview()).above, [255, 255, 255]);
  await page.$eval('#picture-fit', (r) => r.click());
  assert.deepEqual((await preview()).above, [0, 0, 0]);
  await page.$eval('#picture-ok', (b) => b.click());
  assert.deepEqual(await settle(page), []);
  const sent = downloadPayload(await wire(page), 1);
  assert.equal(sent.length, 230400);

  // The pixels the window's own test checks are exact; elsewhere (the edges of the blocks)
  // within the tolerance that test allows a picture.
  const pixel = (p, x, y) => [...p.subarray((y * 240 + x) * 3, (y * 240 + x) * 3 + 3)];
  for (const [x, y] of [[20, 120], [120, 160], [120, 99], [120, 100], [120, 219], [120, 220]])
    assert.deepEqual(pixel(sent, x, y), pixel(window, x, y), `${x},${y}`);
  let most = 0;
  for (let i = 0; i < sent.length; ++i) most = Math.max(most, Math.abs(sent[i] - window[i]));
  t.diagnostic(`largest difference from the window's conversion: ${most}`);
  assert.ok(most <= 24, `largest difference ${most}`);
  await page.close();
});

test('a picture the browser cannot decode is refused, and a cancelled preview sends nothing', async () => {
  const page = await openPage(env, { demo: false });
  await connect(page);
  await recordWire(page);
  await chooseFile(page, 'notes.png', Buffer.from('no picture here'));
  await click(page, 'B_GRDBMP');
  assert.deepEqual(await settle(page), ['文件格式错误']);
  const onePixel = Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==', 'base64');
  await chooseFile(page, 'dot.png', onePixel);
  await click(page, 'B_OFFBMP');
  await page.waitForFunction(() => document.getElementById('picture-preview')?.open, { polling: 20 });
  await page.$eval('#picture-cancel', (b) => b.click());
  assert.deepEqual(await settle(page), []);
  assert.equal((await wire(page)).length, 0);
  await page.close();
});

test('the tab asks before a transfer is cut off, and the transfer goes on', async () => {
  const page = await openPage(env, { demo: false });
  await connect(page);
  await chooseFile(page, 'DSP.bin', programBytes(68 * 10));
  await click(page, 'Button5');
  await page.waitForFunction(() => window.tq350.line.open_, { polling: 5 });
  const asked = new Promise((resolve) => page.once('dialog', async (d) => { resolve(d.type()); await d.dismiss(); }));
  await page.close({ runBeforeUnload: true });
  assert.equal(await asked, 'beforeunload');
  assert.equal(page.isClosed(), false);
  assert.deepEqual(await settle(page), []);
  assert.equal(await page.$eval('[data-name="StatusPanel2"]', (s) => s.textContent), '文件下载成功');
  await page.close();
});
