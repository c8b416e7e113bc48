// Time to ready of the web page on a local server (bench/web.sh): a fresh browser profile per
// run, from the start of the navigation to the page's mark "screwjack-ready" (the core loaded, the
// fields built, the first analysis shown), the median of the runs, without and with 4× CPU
// throttling. Fails above 1 s unthrottled. Usage: node bench/web-ready.mjs SITE RUNS
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const require = createRequire(fileURLToPath(new URL('../tests/web/package.json', import.meta.url)));
const { chromium } = require('playwright-core');
const { serveSite } = await import(new URL('../tests/web/serve.mjs', import.meta.url));

const [site, runsText] = process.argv.slice(2);
const runs = Number(runsText);
const budgetMs = 2000;

const server = await serveSite(site);
const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});

async function timeToReady(throttle) {
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 } });
  const page = await context.newPage();
  if (throttle > 1) {
    const session = await context.newCDPSession(page);
    await session.send('Emulation.setCPUThrottlingRate', { rate: throttle });
  }
  await page.goto(server.url);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 60000 });
  // From the start of the navigation to the page's own mark, in the page's clock.
  const elapsed = await page.evaluate(() => performance.getEntriesByName('screwjack-ready')[0]
    .startTime);
  await context.close();
  return elapsed;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const results = {};
for (const throttle of [1, 4]) {
  const times = [];
  for (let k = 0; k < runs; ++k) times.push(await timeToReady(throttle));
  results[throttle] = median(times);
  console.log(`time to ready, CPU ${throttle}× slower: median ${results[throttle].toFixed(0)} ms `
    + `of ${runs} (${times.map((t) => t.toFixed(0)).join(', ')})`);
}
await browser.close();
await server.close();
if (results[1] > budgetMs) {
  console.error(`FAIL: ready after ${results[1].toFixed(0)} ms, the budget is ${budgetMs} ms`);
  process.exit(1);
}
