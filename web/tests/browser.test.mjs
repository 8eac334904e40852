// The web edition in headless Chromium against the simulated terminal: one path per job kind,
// a silent and a vanishing terminal, and the parameter file byte for byte as `tq350` writes it.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { click, connect, openPage, settle, setting, startBrowser, typeInto } from './harness.mjs';

const TQ350 = process.env.TQ350_BIN;
let env;

before(async () => { env = await startBrowser(); });
after(async () => { await env.close(); });

async function readTerminal(page) {
  await click(page, 'BReadv');
  return settle(page);
}

test('read, edit a channel and a phone-book name, write, and a fresh page reads them back', async () => {
  const page = await openPage(env);
  const tabs = await page.$$eval('#tabs button', (b) => b.map((t) => ({ text: t.textContent, hidden: t.hidden })));
  assert.deepEqual(tabs.map((t) => t.text), ['基本设置', '信道设置', '组呼设置', '菜单设置', '短消息', '呼叫记录', '生产调测']);
  assert.deepEqual(tabs.map((t) => t.hidden), [false, false, false, false, false, false, true]);

  await connect(page);
  assert.deepEqual(await readTerminal(page), []);
  assert.equal((await setting(page, 'EChName1')).t, '调度一');
  assert.equal(await page.$eval('[data-name="StatusPanel2"]', (s) => s.textContent), '读取数据完成');

  await page.$eval('#tabs [data-index="1"]', (b) => b.click());
  await settle(page);
  await typeInto(page, 'EChName1', '抢修队');
  await page.$eval('#tabs [data-index="0"]', (b) => b.click());
  await settle(page);
  const cell = await page.$('[data-name="SGPhoneBook"] input[data-column="1"][data-row="1"]');
  await cell.click({ clickCount: 3 });
  await cell.type('王师傅');
  await page.keyboard.press('Tab');
  await settle(page);
  assert.equal((await setting(page, 'SGPhoneBook')).c[1][1], '王师傅');

  await click(page, 'BWritev');
  const asked = await settle(page);
  assert.equal(asked.length, 1, asked.join('|'));
  assert.match(asked[0], /^写入将改变终端中的以下设置:\n/);
  assert.match(asked[0], /抢修队/);
  assert.equal(await page.$eval('[data-name="StatusPanel2"]', (s) => s.textContent), '写入数据完成');
  const sectors = await page.evaluate(() => [0, 1, 2, 3, 4, 5, 6, 7].map((n) => Array.from(window.__simPort.sector(n))));
  assert.equal(await page.evaluate(() => window.__simPort.readable), null, 'the port is closed after the write');
  await page.close();

  const fresh = await openPage(env, { demo: false, sectors });
  await connect(fresh);
  assert.deepEqual(await readTerminal(fresh), []);
  assert.equal((await setting(fresh, 'EChName1')).t, '抢修队');
  assert.equal((await setting(fresh, 'SGPhoneBook')).c[1][1], '王师傅');
  await fresh.close();
});

test('a parameter file saved in the page is byte for byte the file tq350 reads from the same terminal, and opens again', { skip: !TQ350 && 'TQ350_BIN names no tq350' }, async () => {
  const dir = mkdtempSync(join(tmpdir(), 'tq350-web-'));
  try {
    // tq350's file: the demonstration terminal on a pseudo-terminal, read by the command line.
    const link = join(dir, 'tty');
    const sim = spawn(TQ350, ['sim', '--demo', '--link', link], { stdio: 'ignore' });
    try {
      for (let i = 0; i < 100 && !existsSync(link); ++i) await new Promise((r) => setTimeout(r, 50));
      execFileSync(TQ350, ['read', '-o', join(dir, 'cli.ini'), '--com', link, '--yes'], { stdio: 'ignore' });
    } finally {
      sim.kill();
    }
    const expected = [...readFileSync(join(dir, 'cli.ini'))];

    const page = await openPage(env);
    await click(page, 'Demo');
    await page.waitForFunction(() => window.tq350.line.port !== null);
    assert.deepEqual(await readTerminal(page), []);
    await page.evaluate(() => { window.__files.saveAs = 'page.ini'; });
    await click(page, 'Bwritefile');
    assert.deepEqual(await settle(page), ['数据已存盘']);
    const saved = await page.evaluate(() => window.__files.saved['page.ini']);
    assert.equal(Buffer.from(saved).toString('latin1'), Buffer.from(expected).toString('latin1'));
    await page.close();

    const other = await openPage(env);
    await other.evaluate((bytes) => { window.__files.toOpen = { name: 'page.ini', bytes }; }, saved);
    await click(other, 'Breadfile');
    assert.deepEqual(await settle(other), []);
    assert.equal((await setting(other, 'EChName1')).t, '调度一');
    await other.close();
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});

test('a silent terminal ends the read with the desktop\'s message and the port closed', async () => {
  const page = await openPage(env, { faults: ['GetVersion:silence'] });
  await connect(page);
  assert.deepEqual(await readTerminal(page), ['终端未能接通']);
  assert.equal(await page.evaluate(() => window.__simPort.readable), null);
  assert.equal(await page.$eval('#progress', (p) => p.hidden), true);
  await page.close();
});

test('a terminal unplugged in the middle of a read ends it as on the desktop', async () => {
  const page = await openPage(env, { baud: 115200 });
  await connect(page);
  await click(page, 'BReadv');
  await page.waitForFunction(() => window.__simPort.bytesSent > 6000, { polling: 5 });
  await page.evaluate(() => window.__simPort.unplug());
  assert.deepEqual(await settle(page), ['读取数据失败']);
  assert.equal(await page.evaluate(() => window.tq350.line.open_), false);
  assert.equal(await page.$eval('#progress', (p) => p.hidden), true);
  // The line is usable again once the cable is back. The settings the read had brought are
  // unsaved edits now.
  await page.evaluate(() => { window.__simPort.unplugged = false; });
  await click(page, 'BReadv');
  assert.deepEqual(await settle(page, () => 'discard'), ['参数已修改,尚未存盘。是否存盘?']);
  assert.equal((await setting(page, 'EChName1')).t, '调度一');
  await page.close();
});

test('records, channel plans and the raw backup leave the page as files', async () => {
  const page = await openPage(env);
  await connect(page);
  assert.deepEqual(await readTerminal(page), []);
  const expectedCsv = await page.evaluate(() => window.tq350.core.gridCsv('SGInbox'));
  await click(page, 'SGInbox:csv');
  await page.waitForFunction(() => window.__files.saved['inbox.csv']);
  const inbox = Buffer.from(await page.evaluate(() => window.__files.saved['inbox.csv'])).toString('utf8');
  assert.equal(inbox, expectedCsv);
  assert.match(inbox.split('\n')[0], /内容/);

  await page.evaluate(() => { window.__files.saveAs = 'plan.csv'; });
  await click(page, 'ChannelPlanExport');
  assert.deepEqual(await settle(page), ['数据已存盘']);
  const plan = await page.evaluate(() => window.__files.saved['plan.csv']);
  const edited = Buffer.from(plan).toString('utf8').replace('调度一', '巡逻');
  await page.evaluate((text) => { window.__files.toOpen = { name: 'plan.csv', bytes: [...new TextEncoder().encode(text)] }; }, edited);
  await click(page, 'ChannelPlanImport');
  await settle(page);
  assert.equal((await setting(page, 'EChName1')).t, '巡逻');

  await page.evaluate(() => { window.__files.saveAs = null; });
  await click(page, 'Backup');
  await page.waitForFunction(() => Object.keys(window.__files.saved).some((n) => n.endsWith('-memory.img')));
  const image = await page.evaluate(() => Object.entries(window.__files.saved).find(([n]) => n.endsWith('-memory.img'))[1]);
  const sector0 = await page.evaluate(() => Array.from(window.__simPort.sector(0)));
  assert.equal(image.length, 32768);
  assert.deepEqual(image.slice(0, 4096), sector0);
  await page.close();
});

test('undo and redo an edit and a read; unsaved edits are not lost to a file opened or the tab closed', async () => {
  const page = await openPage(env);
  const caption = () => page.$eval('#caption-text', (c) => c.textContent);
  assert.equal(await caption(), '终端写频软件 V2.31 - 无文件');
  await typeInto(page, 'E_username', '一号台');
  await settle(page);
  assert.equal(await caption(), '终端写频软件 V2.31 - 无文件*');

  // Opening a file over it asks; Cancel keeps the edit and opens nothing.
  await page.evaluate(() => { window.__files.toOpen = { name: 'other.ini', bytes: [...new TextEncoder().encode('[TQ350]\r\nE_username=B\r\n')] }; });
  await click(page, 'Breadfile');
  assert.deepEqual(await settle(page, () => 'cancel'), ['参数已修改,尚未存盘。是否存盘?']);
  assert.equal((await setting(page, 'E_username')).t, '一号台');

  // A read is one step: undone, the edit is back; redone, the terminal's values again.
  const startName = (await setting(page, 'EChName1')).t;
  await connect(page);
  await click(page, 'BReadv');
  assert.deepEqual(await settle(page, (text) => (text.startsWith('参数已修改') ? 'discard' : 'ok')), ['参数已修改,尚未存盘。是否存盘?']);
  const read = (await setting(page, 'E_username')).t;
  assert.notEqual(read, '一号台');
  await page.keyboard.down('Control');
  await page.keyboard.press('z');
  await page.keyboard.up('Control');
  await settle(page);
  assert.equal((await setting(page, 'E_username')).t, '一号台');
  assert.equal((await setting(page, 'EChName1')).t, startName);
  await click(page, 'Redo');
  await settle(page);
  assert.equal((await setting(page, 'E_username')).t, read);
  assert.equal((await setting(page, 'EChName1')).t, '调度一');
  assert.equal(await page.$eval('[data-name="Redo"]', (b) => b.disabled), true);

  // Closing the tab over an unsaved edit: the browser asks.
  await typeInto(page, 'E_username', '二号台');
  await settle(page);
  const asked = new Promise((resolve) => page.once('dialog', async (d) => { resolve(d.type()); await d.dismiss(); }));
  await page.close({ runBeforeUnload: true });
  assert.equal(await asked, 'beforeunload');
  if (!page.isClosed()) await page.close();
});

test('the English page speaks English, and the language is remembered', async () => {
  const page = await openPage(env, {}, '?lang=en');
  assert.equal(await page.$eval('#tabs [data-index="0"]', (b) => b.textContent), 'Basic settings');
  await page.select('[data-name="CBWindowLanguage"]', 'en');
  await page.goto(env.url);
  await page.waitForFunction(() => window.tq350 && window.tq350.ready !== undefined);
  assert.equal(await page.$eval('[data-name="BReadv"]', (b) => b.textContent), 'Read data');
  await page.select('[data-name="CBWindowLanguage"]', 'zh');
  await page.close();
});
