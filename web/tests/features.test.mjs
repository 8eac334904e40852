// The page's write preview and verify, compare, a browser without Web Serial, the page offline,
// and a message and a call: in headless Chromium against the simulated terminal, the lines
// checked against the ones `tq350` prints for the same files.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { appendFileSync, cpSync, existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { SITE, click, connect, openPage, settle, setting, startBrowser, typeInto } from './harness.mjs';
import { serve } from '../serve.mjs';

const TQ350 = process.env.TQ350_BIN;
const needsTq350 = !TQ350 && 'TQ350_BIN names no tq350';
let env;

before(async () => { env = await startBrowser(); });
after(async () => { await env.close(); });

// Shows the page (tab) that holds a control.
async function showControl(page, name) {
  const index = await page.$eval(`[data-name="${name}"]`, (e) => [...document.querySelectorAll('#page-area > .page')].indexOf(e.closest('#page-area > .page')));
  await page.$eval(`#tabs [data-index="${index}"]`, (b) => b.click());
  await settle(page);
}

// Every byte the page writes to the test port from now on.
function recordWire(page) {
  return page.evaluate(() => {
    const port = window.__simPort;
    const receive = port.receive.bind(port);
    port.wire = [];
    port.receive = (chunk) => {
      port.wire.push(...new Uint8Array(chunk));
      return receive(chunk);
    };
  });
}
const wire = (page) => page.evaluate(() => window.__simPort.wire);
const latin1 = (bytes) => Buffer.from(bytes).toString('latin1');

// A file the page saves ("数据存盘") under a name, as its bytes.
async function saveIni(page, name) {
  await page.evaluate((n) => { window.__files.saveAs = n; }, name);
  await click(page, 'Bwritefile');
  assert.deepEqual(await settle(page), ['数据已存盘']);
  return page.evaluate((n) => window.__files.saved[n], name);
}

async function openedReadPage(options = {}) {
  const page = await openPage(env, options);
  await connect(page);
  await click(page, 'BReadv');
  assert.deepEqual(await settle(page), []);
  return page;
}

// Runs tq350 against the demonstration terminal on a pseudo-terminal: args name the port as PORT.
async function withCliTerminal(dir, run) {
  const link = join(dir, 'tty');
  const sim = spawn(TQ350, ['sim', '--demo', '--link', link], { stdio: 'ignore' });
  try {
    for (let i = 0; i < 100 && !existsSync(link); ++i) await new Promise((r) => setTimeout(r, 50));
    return run(link);
  } finally {
    sim.kill();
  }
}

test('the write shows what it changes, writes nothing when refused, and verifies when asked', { skip: needsTq350 }, async () => {
  const dir = mkdtempSync(join(tmpdir(), 'tq350-web-write-'));
  try {
    const page = await openedReadPage();
    await showControl(page, 'EChName1');
    await typeInto(page, 'EChName1', '抢修队');
    await settle(page);
    const file = await saveIni(page, 'edited.ini');
    writeFileSync(join(dir, 'edited.ini'), Buffer.from(file));
    // The lines tq350 write --dry-run prints for the same settings and the same terminal.
    const dryRun = await withCliTerminal(dir, (tty) => spawnSync(TQ350, ['write', join(dir, 'edited.ini'), '--dry-run', '--com', tty], { encoding: 'utf8' }));
    assert.equal(dryRun.status, 0, dryRun.stderr);

    await recordWire(page);
    await click(page, 'BWritev');
    const refused = await settle(page, () => 'cancel');
    assert.equal(refused.length, 1, refused.join('|'));
    assert.equal(refused[0], `写入将改变终端中的以下设置:\n${dryRun.stdout}`);
    assert.equal(latin1(await wire(page)).includes('W24C'), false, 'nothing written when refused');
    assert.equal((await page.evaluate(() => window.__simPort.log())).includes('W_FLASH'), false);

    // Verify after write, chosen in the write button's menu and remembered.
    await page.$eval('[data-name="BWritev"]', (b) => b.dispatchEvent(new MouseEvent('contextmenu', { bubbles: true, clientX: 600, clientY: 100 })));
    assert.equal(await page.$eval('[data-name="WriteVerifyChoice"]', (b) => b.getAttribute('aria-checked')), 'false');
    await click(page, 'WriteVerifyChoice');
    assert.deepEqual(await page.evaluate(() => JSON.parse(localStorage.getItem('tq350.write'))), { preview: true, verify: true });
    await click(page, 'BWritev');
    const written = await settle(page);
    assert.equal(written.length, 2, written.join('|'));
    assert.match(written[0], /^写入将改变终端中的以下设置:\n/);
    assert.equal(written[1], '写入数据完成, 校验完成');
    // The read-back: every sector written is read again after the write.
    const sent = latin1(await wire(page));
    assert.ok(sent.lastIndexOf('R24C') > sent.indexOf('W_FLASH'), 'read back after the write');

    // Nothing left to change; "don't show again" leaves the preview out of the next writes.
    await click(page, 'BWritev');
    await page.waitForFunction(() => document.getElementById('lines')?.open);
    assert.equal(await page.$eval('#lines-heading', (h) => h.textContent), '终端中的设置与要写入的相同。');
    await page.$eval('#lines-check', (c) => c.click());
    await page.$eval('#lines-ok', (b) => b.click());
    assert.deepEqual(await settle(page), ['写入数据完成, 校验完成']);
    await click(page, 'BWritev');
    assert.deepEqual(await settle(page), ['写入数据完成, 校验完成']);
    assert.deepEqual(await page.evaluate(() => JSON.parse(localStorage.getItem('tq350.write'))), { preview: false, verify: true });
    await page.evaluate(() => localStorage.removeItem('tq350.write'));
    await page.close();
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});

test('compare with a parameter file, a backup image and the terminal gives the lines of tq350 diff', { skip: needsTq350 }, async () => {
  const dir = mkdtempSync(join(tmpdir(), 'tq350-web-diff-'));
  try {
    const page = await openedReadPage();
    const before = await saveIni(page, 'before.ini');
    await showControl(page, 'E_username');
    await typeInto(page, 'E_username', '二号台');
    await settle(page);
    const after = await saveIni(page, 'after.ini');
    writeFileSync(join(dir, 'before.ini'), Buffer.from(before));
    writeFileSync(join(dir, 'after.ini'), Buffer.from(after));
    const diff = spawnSync(TQ350, ['diff', join(dir, 'before.ini'), join(dir, 'after.ini')], { encoding: 'utf8' });
    assert.equal(diff.status, 1, diff.stderr);
    assert.match(diff.stdout, /二号台/);

    const compare = async (item, answerFile) => {
      await page.evaluate((f) => { window.__files.toOpen = f; }, answerFile);
      await click(page, 'Compare');
      await click(page, item);
      return settle(page);
    };
    assert.deepEqual(await compare('CompareFile', { name: 'before.ini', bytes: before }), [`当前设置与文件[before.ini]有以下不同 (文件中的值 -> 当前值):\n${diff.stdout}`]);
    assert.deepEqual(await compare('CompareFile', { name: 'after.ini', bytes: after }), ['当前设置与文件[after.ini]相同。\n']);
    // The backup image of the read holds the terminal as it was: the same lines.
    const image = await page.evaluate(() => Array.from(window.tq350.core.FS.readFile(window.tq350.core.lastBackup())));
    assert.deepEqual(await compare('CompareFile', { name: 'read.img', bytes: image }), [`当前设置与文件[read.img]有以下不同 (文件中的值 -> 当前值):\n${diff.stdout}`]);
    assert.deepEqual(await compare('CompareTerminal', null), [`当前设置与终端有以下不同 (终端中的值 -> 当前值):\n${diff.stdout}`]);
    assert.deepEqual(await compare('CompareFile', { name: 'short.img', bytes: image.slice(0, 4096) }), ['文件[short.img]不是完整的备份映像 (应为 32 KiB)']);
    assert.equal((await setting(page, 'E_username')).t, '二号台', 'a compare changes no setting');
    await page.close();
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});

test('a browser without Web Serial says so and still opens and saves parameter files and plans', async () => {
  const page = await openPage(env, { noSerial: true });
  assert.equal(await page.evaluate(() => 'serial' in navigator), false);
  const notice = await page.$eval('#notice', (n) => (n.hidden ? '' : n.textContent));
  assert.match(notice, /^这个浏览器不能打开串口/);
  assert.equal(await page.$eval('[data-name="Connect"]', (b) => b.disabled), true);

  const ini = [...new TextEncoder().encode('[TQ350]\r\nE_username=ABC\r\n')];
  await page.evaluate((bytes) => { window.__files.toOpen = { name: 'site.ini', bytes }; }, ini);
  await click(page, 'Breadfile');
  assert.deepEqual(await settle(page), []);
  assert.equal((await setting(page, 'E_username')).t, 'ABC');
  const saved = await saveIni(page, 'copy.ini');
  assert.match(latin1(saved), /\r\nE_username=ABC\r\n/);
  await page.evaluate(() => { window.__files.saveAs = 'plan.csv'; });
  await click(page, 'ChannelPlanExport');
  assert.deepEqual(await settle(page), ['数据已存盘']);
  assert.ok((await page.evaluate(() => window.__files.saved['plan.csv'])).length > 0);

  // In English too.
  await page.select('[data-name="CBWindowLanguage"]', 'en');
  assert.match(await page.$eval('#notice', (n) => n.textContent), /^This browser cannot open serial ports/);
  await page.select('[data-name="CBWindowLanguage"]', 'zh');
  await page.close();
});

test('the page installs as an app and, opened once, opens again with the network cut, its version shown', async () => {
  const page = await openPage(env);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => document.getElementById('version').textContent.includes('·'));
  const version = await page.$eval('#version', (v) => v.textContent);
  assert.match(version, /^版本 2\.31 \([0-9a-f]{12}\) · 离线可用$/);
  // Chromium finds the manifest, its icons and the worker enough to install the page as an app.
  const devtools = await page.createCDPSession();
  assert.deepEqual((await devtools.send('Page.getAppManifest')).errors, []);
  assert.deepEqual((await devtools.send('Page.getInstallabilityErrors')).installabilityErrors, []);

  await page.setOfflineMode(true);
  await page.reload();
  await page.waitForFunction(() => window.tq350 && window.tq350.ready !== undefined);
  assert.equal(await page.$eval('#version', (v) => v.textContent), version);
  // The demonstration terminal (its own module) is there too: a read works offline.
  await click(page, 'Demo');
  await page.waitForFunction(() => window.tq350.line.port !== null);
  await click(page, 'BReadv');
  assert.deepEqual(await settle(page), []);
  assert.equal((await setting(page, 'EChName1')).t, '调度一');
  await page.setOfflineMode(false);
  await page.close();
});

test('a new deployment replaces the browser\'s copy, and the page says so', async () => {
  const dir = mkdtempSync(join(tmpdir(), 'tq350-web-site-'));
  cpSync(SITE, dir, { recursive: true });
  const server = await serve(dir, 0);
  try {
    const site = { browser: env.browser, url: `http://127.0.0.1:${server.address().port}/` };
    const page = await openPage(site);
    await page.waitForFunction(() => document.getElementById('version').textContent.includes('·'));
    const build = () => page.$eval('#version', (v) => v.textContent.match(/\(([0-9a-f]+)\)/)[1]);
    const old = await build();

    // A changed file, and the worker made again as the build makes it.
    appendFileSync(join(dir, 'style.css'), '\n/* the next release */\n');
    const version = readFileSync(join(dir, 'version.js'), 'utf8').match(/VERSION = '([^']+)'/)[1];
    const web = new URL('..', import.meta.url).pathname;
    const made = spawnSync('cmake', [`-DSITE=${dir}`, `-DVERSION=${version}`, `-DTEMPLATE=${web}sw.js.in`, '-P', `${web}offline.cmake`], { encoding: 'utf8' });
    assert.equal(made.status, 0, made.stderr);

    // The next visit still runs the copy it has, fetches the new one and says it is ready...
    await page.reload();
    await page.waitForFunction(() => window.tq350 && window.tq350.ready !== undefined);
    await page.waitForFunction(() => document.getElementById('version').classList.contains('updated'));
    assert.equal(await build(), old);
    assert.match(await page.$eval('#version', (v) => v.textContent), /新版本已就绪/);
    // ...and the one after runs it, from a fresh copy: the old one is gone.
    await page.reload();
    await page.waitForFunction(() => window.tq350 && window.tq350.ready !== undefined);
    const now = await build();
    assert.notEqual(now, old);
    assert.deepEqual(await page.evaluate(() => caches.keys()), [`tq350-${version}-${now}`]);
    assert.match(await page.evaluate(() => fetch('style.css').then((r) => r.text())), /the next release/);
    await page.close();
  } finally {
    server.close();
    rmSync(dir, { recursive: true, force: true });
  }
});

test('a short message, a call and the call test go out as the window sends them', async () => {
  const page = await openPage(env);
  await connect(page);
  await showControl(page, 'ECalledID');
  await typeInto(page, 'ECalledID', '#6*1234');
  const memo = await page.$('textarea[data-name="MShortMess"]');
  await memo.click({ clickCount: 3 });
  await page.keyboard.down('Control');
  await page.keyboard.press('a');
  await page.keyboard.up('Control');
  await memo.type('你好 ok');
  await settle(page);

  // From here: a page change sends the test page's leave sequence, as the window's does.
  await recordWire(page);
  await click(page, 'BMess');
  assert.deepEqual(await settle(page), ['短信已发送']);
  // 你好 in the terminal's code page (GBK) is C4 E3 BA C3.
  assert.equal(latin1(await wire(page)), '\x91S_Mess\r#6*1234\0\xC4\xE3\xBA\xC3 ok\0');
  assert.equal(await page.$eval('[data-name="StatusPanel2"]', (s) => s.textContent), '短信已发送');

  await page.evaluate(() => { window.__simPort.wire = []; });
  await click(page, 'BCall');
  assert.deepEqual(await settle(page), ['呼叫完成']);
  assert.equal(latin1(await wire(page)), '\x91S_Mess\r#6*1234A\0');
  assert.equal(await page.evaluate(() => window.__simPort.readable), null, 'the port is closed after the call');

  // The call test on the unlocked test page: every 5 s a call, then a hang-up, over the port
  // test mode holds open.
  await page.$eval('#picture', (p) => p.dispatchEvent(new MouseEvent('dblclick', { bubbles: true })));
  await page.waitForFunction(() => document.getElementById('message').open);
  await page.type('#message-input', 'RBYPQLNLJY');
  await page.$eval('#message-ok', (b) => b.click());
  assert.deepEqual(await settle(page), []);
  await page.evaluate(() => { window.__simPort.wire = []; });
  await click(page, 'B_Call');
  await page.waitForFunction(() => String.fromCharCode(...window.__simPort.wire).endsWith('A\0'), { timeout: 15000 });
  assert.equal(latin1(await wire(page)), 'Q\x91Q\x91\x91S_Mess\r#6*1234A\0');
  assert.equal(await page.$eval('[data-name="StatusPanel0"]', (s) => s.textContent), '呼叫');
  await page.close();
});
