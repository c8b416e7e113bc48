// The README's picture of the web page: the default design after "Oblicz", in headless
// Chromium. Usage (after scripts/web.sh --build-only): node tests/web/screenshot.mjs OUT.png
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { chromium } from 'playwright-core';

const site = join(dirname(fileURLToPath(import.meta.url)), '../../build/web/site');
const profile = mkdtempSync(join(tmpdir(), 'screwjack-chromium-'));
const browser = await chromium.launchPersistentContext(profile, {
  executablePath: '/usr/bin/chromium',
  headless: true,
  viewport: { width: 1280, height: 1000 },
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});
const page = await browser.newPage();
await page.goto(pathToFileURL(join(site, 'index.html')).href);
await page.waitForSelector('body[data-ready="true"]');
await page.click('#calculate');
await page.screenshot({ path: process.argv[2] });
await browser.close();
rmSync(profile, { recursive: true, force: true });
