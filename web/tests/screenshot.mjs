// The README's picture of the web page: the demonstration terminal read, the channel page in
// front. node web/tests/screenshot.mjs [OUT.png] (after scripts/web --build).
import { click, openPage, settle, startBrowser } from './harness.mjs';

const out = process.argv[2] ?? new URL('../../docs/screenshots/web_demo_read.png', import.meta.url).pathname;
const env = await startBrowser();
try {
  const page = await openPage(env);
  await page.setViewport({ width: 1180, height: 745 });
  await click(page, 'Demo');
  await page.waitForFunction(() => window.tq350.line.port !== null);
  await click(page, 'BReadv');
  const messages = await settle(page);
  if (messages.length) throw new Error(messages.join(' | '));
  await page.$eval('#tabs [data-index="1"]', (b) => b.click());
  await settle(page);
  await page.screenshot({ path: out });
  console.log(`written: ${out}`);
} finally {
  await env.close();
}
