// The calculator as a site, served over http from build/web/site by a plain static server, in
// headless Chromium at a desktop's 1366×768 and a phone's 390×844: nothing off-screen down to
// 320 px, the chart's size whatever the numbers, the legend, the verdicts' summary, the autosave
// and the question before losing edits, the share link opened in a new page, the service worker
// (an offline reload), the loading state and a browser without WebAssembly, printing, and
// axe-core with no serious or critical finding.
//
// Environment: SCREWJACK_SITE (the built page's folder).
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, describe, test } from 'node:test';

import { chromium } from 'playwright-core';

import { serveSite } from './serve.mjs';

const site = process.env.SCREWJACK_SITE;
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'),
  'utf8');

const viewports = [
  { name: 'desktop 1366×768', width: 1366, height: 768 },
  { name: 'phone 390×844', width: 390, height: 844, isMobile: true, hasTouch: true },
];

let server;
let browser;

before(async () => {
  server = await serveSite(site);
  browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// A fresh browser profile (no cache, storage or service worker) at the viewport.
async function newContext(viewport) {
  const context = await browser.newContext({
    viewport: { width: viewport.width, height: viewport.height },
    isMobile: viewport.isMobile ?? false,
    hasTouch: viewport.hasTouch ?? false,
    acceptDownloads: true,
  });
  context.failures = [];
  // Each page begins with nothing remembered; a reload of it keeps what it remembered.
  await context.addInitScript(() => {
    if (sessionStorage.getItem('screwjack.test')) return;
    localStorage.clear();
    sessionStorage.setItem('screwjack.test', 'begun');
  });
  return context;
}

async function openPage(context, path = '') {
  const page = await context.newPage();
  page.on('pageerror', (error) => context.failures.push(error.message));
  await page.goto(server.url + path);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
  return page;
}

async function setFields(page, fields) {
  for (const [symbol, text] of Object.entries(fields)) {
    await page.locator('#field-' + symbol).fill(text);
  }
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
}

// What sticks out of the viewport to the right or left: the page's own width beyond it, and every
// visible element whose box leaves it.
async function offScreen(page) {
  return page.evaluate(() => {
    const width = document.documentElement.clientWidth;
    const found = [];
    if (document.documentElement.scrollWidth > width) {
      found.push('page ' + document.documentElement.scrollWidth + ' px');
    }
    for (const element of document.querySelectorAll('body *')) {
      const box = element.getBoundingClientRect();
      if (box.width === 0 || getComputedStyle(element).visibility === 'hidden') continue;
      if (element.closest('dialog:not([open]), [hidden], .print-only, svg')) continue;
      // Inside an area that scrolls (the thread table, the report) it is reached by scrolling;
      // the area itself is checked.
      let scrolled = false;
      for (let up = element.parentElement; up && up !== document.body; up = up.parentElement) {
        if (['auto', 'scroll'].includes(getComputedStyle(up).overflowX)) scrolled = true;
      }
      if (scrolled) continue;
      if (box.left < -0.5 || box.right > width + 0.5) {
        found.push((element.id || element.tagName) + ' ' + Math.round(box.left) + '–'
          + Math.round(box.right));
      }
    }
    return found;
  });
}

// The WCAG contrast of a CSS rgb() colour on white.
function contrastOnWhite(css) {
  const channels = css.match(/\d+/g).slice(0, 3).map(Number);
  const linear = (c) => {
    const s = c / 255;
    return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
  };
  const luminance = 0.2126 * linear(channels[0]) + 0.7152 * linear(channels[1])
    + 0.0722 * linear(channels[2]);
  return 1.05 / (luminance + 0.05);
}

for (const viewport of viewports) {
  describe(viewport.name, () => {
    let context;
    before(async () => {
      context = await newContext(viewport);
    });
    after(async () => {
      assert.deepEqual(context.failures, []);
      await context.close();
    });

    test('nothing is off-screen, with the report, the analysis and the dialogs shown',
      async () => {
        const page = await openPage(context);
        const widths = viewport.isMobile ? [viewport.width, 320] : [viewport.width];
        for (const width of widths) {
          await page.setViewportSize({ width, height: viewport.height });
          await page.click('#calculate');
          await setFields(page, { Q: '1,,5' }); // the longest message in the analysis
          assert.deepEqual(await offScreen(page), [], `${width} px with an error`);
          await setFields(page, { Q: '20' });
          assert.deepEqual(await offScreen(page), [], `${width} px`);
          for (const field of ['d2', 'd3', 'D1', 'kr', 'Dw', 'mu']) {
            const box = await page.locator('#field-' + field).boundingBox();
            assert.ok(box.x >= 0 && box.x + box.width <= width, field);
          }
          await page.click('#threadTableButton');
          assert.deepEqual(await offScreen(page), [], `${width} px, the thread table`);
          await page.click('#threadClose');
        }
        await page.close();
      });

    test('a huge load or height draws the chart with a few nice ticks', async () => {
      const page = await openPage(context);
      for (const fields of [{ Q: '2000000' }, { Q: '20000000' }, { h: '32500000' }, {}]) {
        await setFields(page, { Q: '20', h: '325', ...fields });
        const chart = await page.evaluate(() => {
          const svg = document.getElementById('bucklingChart');
          const ticks = (cls) => [...svg.querySelectorAll('.' + cls)]
            .map((t) => Number(t.textContent.replace(',', '.')));
          return { nodes: svg.querySelectorAll('*').length, x: ticks('chart-tick-x'),
            y: ticks('chart-tick-y') };
        });
        assert.ok(chart.nodes < 120, `${JSON.stringify(fields)}: ${chart.nodes} nodes`);
        for (const ticks of [chart.x, chart.y]) {
          assert.ok(ticks.length >= 3 && ticks.length <= 9, JSON.stringify(ticks));
          const step = ticks[1] - ticks[0];
          const mantissa = step / 10 ** Math.floor(Math.log10(step));
          assert.ok([1, 2, 5].some((m) => Math.abs(mantissa - m) < 1e-9), `step ${step}`);
        }
      }
      await page.close();
    });

    test('the legend\'s entries do not overlap, for every material', async () => {
      const page = await openPage(context);
      const materials = await page.locator('#parameter-material option')
        .evaluateAll((options) => options.map((o) => o.value));
      for (const material of materials) {
        await page.locator('#parameter-material').selectOption(material);
        await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
        const boxes = await page.locator('#bucklingChart .chart-legend').evaluateAll((texts) =>
          texts.map((text) => {
            const box = text.getBBox();
            return { left: box.x - 24, right: box.x + box.width, top: box.y,
              bottom: box.y + box.height };
          }));
        assert.equal(boxes.length, 6);
        for (let a = 0; a < boxes.length; ++a) {
          for (let b = a + 1; b < boxes.length; ++b) {
            const apart = boxes[a].right <= boxes[b].left || boxes[b].right <= boxes[a].left
              || boxes[a].bottom <= boxes[b].top || boxes[b].bottom <= boxes[a].top;
            assert.ok(apart, `${material}: entries ${a} and ${b} overlap`);
          }
        }
      }
      await page.close();
    });

    test('the summary shows both verdicts and why they differ', async () => {
      const page = await openPage(context);
      const summary = async () => ({
        check: await page.locator('#checkVerdict').textContent(),
        analysis: await page.locator('#analysisVerdictSummary').textContent(),
        reason: await page.locator('#verdictReason').textContent(),
      });
      // The default design: "Oblicz" passes it, the analysis asks n ≥ 5 (n 1,82 on the
      // rule's free length), finds ks 115 MPa above E295's 0,577·285/1,5 = 109,6 MPa and the
      // column as drawn longer than that rule's.
      let shown = await summary();
      assert.equal(shown.check, 'Gwint został prawidłowo dobrany!');
      assert.equal(shown.analysis, 'Niespełnione warunki: Dopuszczalne naprężenia ks a stal '
        + 'śruby, Współczynnik bezpieczeństwa na wyboczenie, Długość swobodna śruby z wymiarów '
        + 'części.');
      assert.match(shown.reason, /1,5–3,5.*nmin = 5/);
      const box = await page.locator('#summary').boundingBox();
      assert.ok(box.y < viewport.height, 'the summary is at the top');
      // h = 100 mm with Q = 15 kN, ks 105 MPa and lf 223 mm, the column as drawn: the analysis
      // passes every check, "Oblicz" refuses λ < 100.
      await setFields(page, { h: '100', Q: '15', ks: '105' });
      await page.locator('#parameter-lf').fill('223');
      shown = await summary();
      assert.equal(shown.analysis, 'Wszystkie warunki spełnione.');
      assert.match(shown.reason, /λ 100–150/);
      assert.equal(await page.locator('#checkVerdict').evaluate((e) => e.className),
        'colour-red');
      await page.close();
    });

    test('edits are kept over a reload, and asked about before they are replaced', async () => {
      const page = await openPage(context);
      await setFields(page, { h: '400', Q: '22,5' });
      await page.locator('#parameter-material').selectOption('C45');
      await page.reload();
      await page.waitForSelector('body[data-ready="true"]');
      assert.equal(await page.locator('#field-h').inputValue(), '400');
      assert.equal(await page.locator('#field-Q').inputValue(), '22,5');
      assert.equal(await page.locator('#parameter-material').inputValue(), 'C45');

      await page.click('#newDesign');
      assert.equal(await page.locator('#discardBox').isVisible(), true);
      await page.click('#discardCancel');
      assert.equal(await page.locator('#field-h').inputValue(), '400', 'Anuluj keeps them');
      await page.click('#openDesign');
      assert.equal(await page.locator('#discardBox').isVisible(), true, 'Otwórz… asks too');
      await page.click('#discardCancel');
      const [download] = await Promise.all([page.waitForEvent('download'),
        page.click('#newDesign').then(() => page.click('#discardSave'))]);
      assert.equal(download.suggestedFilename(), 'projekt.podnosnik');
      assert.equal(await page.locator('#field-h').inputValue(), '325', 'Zapisz, then anew');
      await setFields(page, { h: '500' });
      await page.click('#newDesign');
      await page.click('#discardDrop');
      assert.equal(await page.locator('#field-h').inputValue(), '325', 'Odrzuć drops them');
      await page.click('#newDesign');
      assert.equal(await page.locator('#discardBox').isVisible(), false, 'nothing to lose');
      await page.close();
    });

    test('a share link opens the design in a new page, with nothing sent to the server',
      async () => {
        const page = await openPage(context);
        await setFields(page, { h: '410', Q: '18,5', kr: 'tekst — ż' });
        await page.locator('#parameter-Fr').fill('300');
        await page.click('#shareDesign');
        const link = await page.locator('#shareLink').inputValue();
        assert.ok(link.startsWith(server.url + '#projekt='), link);
        await page.click('#shareClose');
        await page.close();

        const other = await newContext(viewport); // a colleague's browser
        const before = server.requests.length;
        const opened = await openPage(other, link.slice(server.url.length));
        await opened.waitForFunction(() => document.getElementById('field-h').value === '410');
        assert.equal(await opened.locator('#field-Q').inputValue(), '18,5');
        assert.equal(await opened.locator('#field-kr').inputValue(), 'tekst — ż');
        assert.equal(await opened.locator('#parameter-Fr').inputValue(), '300');
        assert.equal(await opened.locator('#analysisVerdict').count(), 1);
        assert.ok(server.requests.slice(before).every((path) => !path.includes('projekt')));
        assert.equal(new URL(opened.url()).hash, '', 'the link is taken off the address');
        assert.deepEqual(other.failures, []);
        await other.close();
      });

    test('works offline after the first visit (service worker)', async () => {
      const visitor = await newContext(viewport);
      const page = await openPage(visitor);
      await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller) {
          await new Promise((resolve) => navigator.serviceWorker
            .addEventListener('controllerchange', resolve, { once: true }));
        }
      });
      const files = await page.evaluate(async () => (await (await caches.open('screwjack-site'))
        .keys()).map((request) => new URL(request.url).pathname));
      assert.ok(files.includes('/screwjack-core.wasm'), JSON.stringify(files));
      await visitor.setOffline(true);
      server.refuse();
      await page.reload();
      await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
      await setFields(page, { Q: '25' });
      await page.click('#calculate');
      assert.ok(await page.locator('#report .line').count() > 0);
      assert.equal(await page.locator('#analysisVerdict').count(), 1);
      assert.deepEqual(visitor.failures, []);
      await visitor.close();
      server.accept();
    });

    test('shows that it is loading, with the buttons off until the core is ready', async () => {
      const visitor = await newContext(viewport);
      let release;
      const held = new Promise((resolve) => {
        release = resolve;
      });
      await visitor.route('**/screwjack-core.wasm', async (route) => {
        await held;
        await route.continue();
      });
      const page = await visitor.newPage();
      await page.goto(server.url);
      await page.waitForSelector('#status');
      assert.equal(await page.locator('#status').textContent(), 'Wczytywanie kalkulatora…');
      assert.equal(await page.locator('#calculate').isDisabled(), true);
      release();
      await page.waitForSelector('body[data-ready="true"]');
      assert.equal(await page.locator('#status').isVisible(), false);
      assert.equal(await page.locator('#calculate').isDisabled(), false);
      await visitor.close();
    });

    test('says so where WebAssembly is missing', async () => {
      const visitor = await newContext(viewport);
      await visitor.addInitScript(() => {
        delete globalThis.WebAssembly;
      });
      const page = await visitor.newPage();
      await page.goto(server.url);
      await page.waitForFunction(() => document.getElementById('status')
        .classList.contains('page-error'));
      assert.match(await page.locator('#status').textContent(), /nie obsługuje WebAssembly/);
      await visitor.close();
    });

    test('prints the design\'s name and date, the inputs as text, the verdicts, the steps and '
      + 'the chart beside them, no widgets', async () => {
      const page = await openPage(context);
      await page.click('#calculate');
      await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
      await page.emulateMedia({ media: 'print' });
      assert.match(await page.locator('#printHeader').textContent(),
        /projekt bez nazwy, \d{1,2}\.\d{2}\.\d{4}/);
      const inputs = await page.locator('#printInputs tr').evaluateAll((rows) =>
        rows.map((row) => row.textContent));
      assert.equal(inputs.length, 14 + await page.locator('#parameters [id^="parameter-"]')
        .count());
      assert.ok(inputs.includes('Udźwig Q [kN]:20'));
      assert.ok(inputs.includes('materiał śrubyE295 (EN 10025-2)'), JSON.stringify(inputs));
      const visible = async (selector) => page.locator(selector).evaluateAll((all) =>
        all.filter((e) => e.getClientRects().length > 0).length);
      assert.equal(await visible('input, select, button'), 0);
      assert.equal(await page.locator('#summary').isVisible(), true);
      const steps = await page.locator('#analysis .steps').boundingBox();
      const chart = await page.locator('#bucklingChart').boundingBox();
      assert.ok(chart.x >= steps.x + steps.width - 1, 'the chart beside the steps');
      const pdf = await page.pdf({ format: 'A4' });
      assert.equal(pdf.subarray(0, 5).toString(), '%PDF-');
      await page.emulateMedia({ media: 'screen' });
      await page.close();
    });

    test('axe-core finds nothing serious or critical, and the red passes AA', async () => {
      const page = await openPage(context);
      await page.click('#calculate');
      await setFields(page, { h: '150' }); // a red verdict in the report and the summary
      await page.click('#calculate');
      await page.addScriptTag({ content: axeSource });
      const states = [['the page', async () => {}],
        ['an input error', () => setFields(page, { Q: '1,,5' })],
        ['the thread table', () => page.click('#threadTableButton')]];
      for (const [state, reach] of states) {
        await reach();
        const found = await page.evaluate(async () => (await axe.run(document, {
          resultTypes: ['violations'] })).violations
          .filter((v) => v.impact === 'serious' || v.impact === 'critical')
          .map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', ')));
        assert.deepEqual(found, [], state);
      }
      const red = await page.locator('.colour-red').first()
        .evaluate((e) => getComputedStyle(e).color);
      assert.equal(red, 'rgb(238, 0, 0)');
      assert.ok(contrastOnWhite(red) >= 4.5);
      assert.ok(contrastOnWhite('rgb(239, 0, 0)') < 4.5, 'no lighter red would do');
      await page.close();
    });
  });
}
