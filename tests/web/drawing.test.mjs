// The assembly drawing on the page, in headless Chromium: the same drawing as the command line
// program's ("screwjack-cli drawing"), following the fields, with its SVG and DXF downloads the
// command line's bytes, and the print page of the drawing A3 landscape.
//
// Environment: SCREWJACK_CLI (the native screwjack-cli), SCREWJACK_SITE (the built page's folder).
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { chromium } from 'playwright-core';

const cli = process.env.SCREWJACK_CLI;
const pageUrl = pathToFileURL(join(process.env.SCREWJACK_SITE, 'index.html')).href;

let profile;
let browser;

before(async () => {
  profile = mkdtempSync(join(tmpdir(), 'screwjack-drawing-'));
  browser = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    acceptDownloads: true,
    viewport: { width: 1366, height: 768 },
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run'],
  });
});

after(async () => {
  await browser?.close();
  rmSync(profile, { recursive: true, force: true });
});

// The command line's drawing of the fields, as bytes.
function cliDrawing(format, fields = {}) {
  const args = ['drawing', '--format', format,
    ...Object.entries(fields).map(([symbol, text]) => symbol + '=' + text)];
  return spawnSync(cli, args, { maxBuffer: 1 << 26 }).stdout;
}

function dimensionTexts(svg) {
  return Object.fromEntries([...svg.matchAll(
    /class="wymiar" data-symbol="([^"]*)">([^<]*)<\/text>/g)].map((m) => [m[1], m[2]]));
}

async function shownDimensions(page) {
  return Object.fromEntries(await page.locator('#drawingSheet text.wymiar').evaluateAll(
    (texts) => texts.map((t) => [t.dataset.symbol, t.textContent])));
}

test('the drawing beside the analysis is the command line\'s, and follows the fields', async () => {
  const page = await browser.newPage();
  const failures = [];
  page.on('pageerror', (error) => failures.push(error.message));
  await page.goto(pageUrl);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
  await page.waitForSelector('#drawingSheet svg', { timeout: 20000 });
  assert.deepStrictEqual(await shownDimensions(page),
    dimensionTexts(cliDrawing('svg').toString('utf8')));
  assert.match(await page.locator('#drawingSheet svg').getAttribute('aria-label'), /A3, podziałka 1:/);

  // Both downloads are the command line's files, byte for byte (the same day).
  for (const [id, format] of [['#drawingSvg', 'svg'], ['#drawingDxf', 'dxf']]) {
    const [download] = await Promise.all([page.waitForEvent('download'), page.click(id)]);
    const path = await download.path();
    assert.ok(readFileSync(path).equals(cliDrawing(format)), format + ' differs');
  }
  // The PDF is the browser's print of the drawing alone on an A3 landscape page.
  const printed = await page.evaluate(() => JackDrawing.printDocument({ sheet: 'A3', svg: '<svg/>' }));
  assert.match(printed, /@page \{ size: A3 landscape; margin: 0 \}/);

  // A heavier load: the nut and the whole drawing as the command line draws them.
  await page.locator('#field-Q').evaluate((input) => {
    input.value = '40';
    input.dispatchEvent(new Event('input', { bubbles: true }));
  });
  const expected = dimensionTexts(cliDrawing('svg', { Q: '40' }).toString('utf8'));
  await page.waitForFunction((hn) => document.querySelector(
    '#drawingSheet text.wymiar[data-symbol="Hn"]')?.textContent === hn, expected.Hn);
  assert.deepStrictEqual(await shownDimensions(page), expected);
  assert.deepStrictEqual(failures, []);
  await page.close();
});
