// The wizard on the page ("Dobierz…") in headless Chromium, against the command line's
// select --analyse: the same rows with the same sizes and verdicts, the proposed jack chosen at
// first and named, the chosen jack put into the form so that the page's analysis passes, a
// failing row chosen with the keyboard and taken as it is, and an input error in the error box.
//
// Environment: SCREWJACK_CLI (the native screwjack-cli), SCREWJACK_SITE (the built page's folder).
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { chromium } from 'playwright-core';

const cli = process.env.SCREWJACK_CLI;
const pageUrl = pathToFileURL(join(process.env.SCREWJACK_SITE, 'index.html')).href;

let profile;
let browser;

before(async () => {
  profile = mkdtempSync(join(tmpdir(), 'screwjack-wizard-'));
  browser = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    viewport: { width: 1366, height: 768 },
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  await browser.route('**/*', (route) => (route.request().url().startsWith('file://')
    ? route.continue() : route.abort()));
});

after(async () => {
  await browser?.close();
  rmSync(profile, { recursive: true, force: true });
});

async function openPage() {
  const page = await browser.newPage();
  const failures = [];
  page.on('pageerror', (error) => failures.push(error.message));
  await page.addInitScript(() => {
    if (sessionStorage.getItem('screwjack.test')) return;
    localStorage.clear();
    sessionStorage.setItem('screwjack.test', 'begun');
  });
  await page.goto(pageUrl);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
  page.failures = failures;
  return page;
}

// The texts put into the fields as a paste does, and the frame the analysis runs in.
async function setFields(page, fields) {
  for (const [symbol, text] of Object.entries(fields)) {
    await page.locator('#field-' + symbol).evaluate((input, value) => {
      input.value = value;
      input.dispatchEvent(new Event('input', { bubbles: true }));
    }, text);
  }
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
}

function runCli(args) {
  const result = spawnSync(cli, args, { encoding: 'utf8', maxBuffer: 1 << 26 });
  return { status: result.status, out: result.stdout };
}

async function shownRows(page) {
  return page.locator('#proposalRows tr').evaluateAll((rows) => rows.map((row) => ({
    cells: [...row.cells].map((cell) => cell.textContent),
    selected: row.getAttribute('aria-selected') === 'true' })));
}

async function formTexts(page, ids) {
  return page.evaluate((list) => Object.fromEntries(list.map((id) => [id,
    document.getElementById(id).value])), ids);
}

describe('Dobierz…', () => {
  test('lists the command line\'s rows and takes the proposed jack into the form', async () => {
    const page = await openPage();
    const design = { Q: '30', h: '300' };
    await setFields(page, design);
    await page.click('#proposalButton');
    await page.waitForSelector('#proposalDialog[open]');

    const args = Object.entries(design).map(([symbol, text]) => symbol + '=' + text);
    const expected = JSON.parse(runCli(['select', '--analyse', '--json', ...args]).out);
    const textLines = runCli(['select', '--analyse', ...args]).out.trimEnd().split('\n');
    const rows = await shownRows(page);
    assert.equal(rows.length, expected.rows.length);
    rows.forEach(({ cells, selected }, i) => {
      const row = expected.rows[i];
      assert.equal(cells[0], row.designation);
      assert.equal(cells[2], row.verdict);
      // The command line's line for the row: "Tr 8x1,5 (Dz = 48 mm, …): Niespełnione warunki: …".
      assert.equal(`${cells[0]} (${cells[1]}): ${cells[2]}`, textLines[i]);
      assert.equal(selected, row.designation === expected.proposal, row.designation);
    });
    assert.notEqual(expected.proposal, null);
    assert.equal(await page.locator('#proposalSummary').textContent(), textLines.at(-1));
    assert.match(textLines.at(-1), /^Proponowany podnośnik: /);

    await page.keyboard.press('Enter');
    await page.waitForSelector('#proposalDialog', { state: 'hidden' });
    const proposed = expected.rows.find((row) => row.designation === expected.proposal);
    const ids = [...Object.keys(proposed.fields).map((symbol) => 'field-' + symbol),
      ...Object.keys(proposed.parameters).map((key) => 'parameter-' + key)];
    assert.deepEqual(await formTexts(page, ids), Object.fromEntries([
      ...Object.entries(proposed.fields).map(([symbol, text]) => ['field-' + symbol, text]),
      ...Object.entries(proposed.parameters).map(([key, text]) => ['parameter-' + key, text])]));
    await page.waitForFunction(() => document.getElementById('analysisVerdictSummary')
      .textContent.includes('Wszystkie warunki spełnione'));
    assert.deepEqual(page.failures, []);
  });

  test('a failing row chosen with the keyboard is taken as it is', async () => {
    const page = await openPage();
    await page.click('#proposalButton');
    await page.waitForSelector('#proposalDialog[open]');
    const expected = JSON.parse(runCli(['select', '--analyse', '--json']).out);
    // Home: the first row, Tr 8×1,5, which fails.
    await page.keyboard.press('Home');
    const first = expected.rows[0];
    assert.equal(first.outcome, 'failed');
    assert.equal((await shownRows(page))[0].selected, true);
    await page.click('#proposalTake');
    await page.waitForSelector('#proposalDialog', { state: 'hidden' });
    assert.deepEqual(await formTexts(page, ['field-d', 'field-d3', 'field-Dz', 'field-ks']),
      { 'field-d': first.fields.d, 'field-d3': first.fields.d3, 'field-Dz': first.fields.Dz,
        'field-ks': first.fields.ks });
    assert.deepEqual(page.failures, []);
  });

  test('an input the analysis cannot take goes to the error box', async () => {
    const page = await openPage();
    await setFields(page, { Q: 'abc' });
    await page.click('#proposalButton');
    await page.waitForSelector('#errorBox[open]');
    assert.equal(await page.locator('#errorMessage').textContent(),
      'Pole Q: «abc» nie jest liczbą.');
    assert.equal(await page.locator('#proposalDialog[open]').count(), 0);
  });
});
