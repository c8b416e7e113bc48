// The calculator's page in headless Chromium, against the command line program: the report of
// "Oblicz" and its colours, the full analysis's values bit for bit, the key rules, the thread
// table, the design files, printing and working from its folder alone. site.test.mjs has the
// page as a site: phone widths, the service worker, the share link, accessibility.
//
// Environment: SCREWJACK_CLI (the native screwjack-cli), SCREWJACK_SITE (the built page's
// folder), SCREWJACK_CASES (the command line's golden cases), SCREWJACK_RANDOM_RUNS (how many
// random designs to compare, 2000 unless given).
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { chromium } from 'playwright-core';

const cli = process.env.SCREWJACK_CLI;
const site = process.env.SCREWJACK_SITE;
const cases = process.env.SCREWJACK_CASES;
const randomRuns = Number(process.env.SCREWJACK_RANDOM_RUNS ?? 2000);
const pageUrl = pathToFileURL(join(site, 'index.html')).href;

const GREEN = 'rgb(0, 128, 0)';
// The report's red (255, 0, 0) darkened just enough for 4,5:1 on white (checked in site.test.mjs).
const RED = 'rgb(238, 0, 0)';
const BLACK = 'rgb(0, 0, 0)';
const cssColour = { default: BLACK, green: GREEN, red: RED };

let profile;
let browser;
const requests = []; // every address the pages asked for

before(async () => {
  profile = mkdtempSync(join(tmpdir(), 'screwjack-chromium-'));
  browser = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    acceptDownloads: true,
    viewport: { width: 1366, height: 768 },
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  // Nothing but the page's own folder: a request anywhere else fails, so the page works
  // offline or not at all.
  await browser.route('**/*', (route) => {
    requests.push(route.request().url());
    return route.request().url().startsWith('file://') ? route.continue() : route.abort();
  });
});

after(async () => {
  await browser?.close();
  rmSync(profile, { recursive: true, force: true });
});

async function openPage() {
  const page = await browser.newPage();
  const failures = [];
  page.on('pageerror', (error) => failures.push(error.message));
  // Each page begins with nothing remembered; a reload of it keeps what it remembered.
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

// The CLI's output of one command, with its exit status and standard error.
function runCli(args, input) {
  const result = spawnSync(cli, args, { input, encoding: 'utf8', maxBuffer: 1 << 28 });
  return { status: result.status, out: result.stdout, err: result.stderr };
}

// Puts the texts into the fields as a paste from the context menu does, past the key rules,
// and lets the analysis that follows them run (once per frame).
async function setFields(page, fields) {
  for (const [symbol, text] of Object.entries(fields)) {
    await page.locator('#field-' + symbol).evaluate((input, value) => {
      input.value = value;
      input.dispatchEvent(new Event('input', { bubbles: true }));
    }, text);
  }
  await nextFrame(page);
}

async function nextFrame(page) {
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
}

async function reportLines(page) {
  return page.locator('#report .line').evaluateAll((lines) => lines.map((line) => ({
    colour: getComputedStyle(line).color, text: line.textContent })));
}

function cliArgs(fields) {
  return Object.entries(fields).map(([symbol, text]) => symbol + '=' + text);
}

// Designs whose reports end in each way: the closing verdict, each red verdict, each error.
const designs = [
  { name: 'default', fields: {} },
  { name: 'slenderness below 100', fields: { h: '150' } },
  { name: 'buckling safety below 1,5', fields: { Q: '40' } },
  { name: 'combined stress too high', fields: { kc: '60' } },
  { name: 'not self-locking', fields: { P: '12', d2: '20' } },
  { name: 'decimal comma and exponent', fields: { h: '3,25E2', Q: '19,5' } },
  { name: 'empty field', fields: { h: '' } },
  { name: 'not a number', fields: { E: 'abc' } },
  { name: 'point in a number', fields: { Q: '20.5' } },
  { name: 'core diameter zero', fields: { d3: '0' } },
  { name: 'pitch diameter zero', fields: { d2: '0' } },
  { name: 'modulus overflow', fields: { E: '1E400' } },
  { name: 'thrust diameter not an integer', fields: { Dz: '50,5' } },
];

describe('Oblicz', () => {
  for (const design of designs) {
    test(`report and colours equal the command line's: ${design.name}`, async () => {
      const page = await openPage();
      await setFields(page, design.fields);
      await page.click('#calculate');
      const expected = runCli(['verify', '--json', ...cliArgs(design.fields)]);
      const json = JSON.parse(expected.out);
      assert.deepEqual(await reportLines(page),
        json.lines.map((line) => ({ colour: cssColour[line.colour], text: line.text })));
      const errorBox = page.locator('#errorBox');
      if (json.error === null) {
        assert.equal(await errorBox.isVisible(), false);
      } else {
        assert.equal(await errorBox.isVisible(), true);
        assert.equal(await page.locator('#errorMessage').textContent(), expected.err.trimEnd());
        await page.click('#errorOk');
      }
      assert.deepEqual(page.failures, []);
      await page.close();
    });
  }

  test('"Oblicz wstępne wymiary" writes the command line\'s estimate', async () => {
    const page = await openPage();
    await setFields(page, { kr: '16' });
    await page.click('#estimate');
    const json = JSON.parse(runCli(['estimate', '--json', 'kr=16']).out);
    assert.deepEqual(await reportLines(page),
      json.lines.map((line) => ({ colour: cssColour[line.colour], text: line.text })));
    await page.close();
  });

  test('the colour in force carries into the next run, also after Wyczyść', async () => {
    const page = await openPage();
    await page.click('#calculate'); // ends with the green closing verdict
    await page.click('#calculate');
    const lines = await reportLines(page);
    assert.equal(lines.length, 48);
    assert.deepEqual(lines[24], { colour: GREEN, text: '_'.repeat(65) });
    await page.click('#clear');
    assert.equal(await page.locator('#report .line').count(), 0);
    await setFields(page, { h: '150' }); // slenderness below 100: ends red
    await page.click('#calculate');
    await setFields(page, { h: '325' });
    await page.click('#calculate');
    const after = await reportLines(page);
    assert.equal(after.at(-1).colour, GREEN);
    const second = after.findLastIndex((line) => line.text === '_'.repeat(65));
    assert.equal(after[second].colour, RED);
    await page.close();
  });
});

describe('the core in the browser', () => {
  // A request for every verify, estimate and analyse case of the command line whose arguments
  // are fields and parameters in UTF-8, with its expected JSON.
  function goldenCases() {
    const found = [];
    for (const file of readdirSync(cases).filter((name) => name.endsWith('.args')).sort()) {
      const name = file.slice(0, -'.args'.length);
      const bytes = readFileSync(join(cases, file));
      const text = bytes.toString('utf8');
      if (Buffer.compare(Buffer.from(text, 'utf8'), bytes) !== 0) continue; // not UTF-8
      const [command, ...args] = text.split('\n').filter((line, k, all) => k < all.length - 1
        || line !== '');
      if (!['verify', 'estimate', 'analyse'].includes(command)) continue;
      if (args.some((arg) => arg.startsWith('-') || !arg.includes('='))) continue;
      let expected;
      try {
        expected = JSON.parse(readFileSync(join(cases, name + '.json'), 'utf8'));
      } catch {
        continue; // a case without JSON output
      }
      const fields = {};
      const parameters = {};
      const parameterKeys = ['Fr', 'kg', 'muo', 'pdop', 'ktn', 'material', 'nmin', 'nut', 'zmin',
        'pk', 'Lmax', 'lf', 'end', 'starts'];
      for (const arg of args) {
        const at = arg.indexOf('=');
        const key = arg.slice(0, at);
        (parameterKeys.includes(key) ? parameters : fields)[key] = arg.slice(at + 1);
      }
      const request = { command, fields };
      if (command === 'analyse') request.parameters = parameters;
      found.push({ name, request: JSON.stringify(request), expected });
    }
    return found;
  }

  async function runInBrowser(requestLines) {
    const page = await openPage();
    const answers = await page.evaluate(async (lines) => {
      const core = await ScrewjackCore();
      return lines.map((line) => core.run(line, 'default'));
    }, requestLines);
    await page.close();
    return answers.map((answer) => JSON.parse(answer));
  }

  // What the command line's --json gives for the command, from the page's answer.
  function cliPart(command, answer) {
    if (command === 'analyse') {
      return { steps: answer.steps, passed: answer.passed, warnings: answer.warnings,
        error: answer.error };
    }
    return { lines: answer.lines, error: answer.error };
  }

  test('the golden cases of the command line give the same results', async () => {
    const found = goldenCases();
    assert.ok(found.length >= 40, `only ${found.length} golden cases found`);
    const answers = await runInBrowser(found.map((c) => c.request));
    const differing = found.filter((c, k) => {
      try {
        assert.deepStrictEqual(cliPart(c.request.match(/"command":"(\w+)"/)[1], answers[k]),
          c.expected);
        return false;
      } catch {
        return true;
      }
    }).map((c) => c.name);
    assert.deepEqual(differing, []);
  });

  // Field texts as a user or a script might type them: valid numbers near the defaults, the
  // boundaries of the checks, zeros, huge and tiny exponents, blanks and malformed texts.
  function randomRequests(count) {
    let seed = 20231214;
    const random = () => {
      seed = (seed * 1103515245 + 12345) % 2147483648;
      return seed / 2147483648;
    };
    const pick = (items) => items[Math.floor(random() * items.length)];
    const comma = (x, decimals) => x.toFixed(decimals).replace('.', ',');
    const defaults = { h: 325, E: 200000, Q: 20, mu: 0.1, Dz: 50, Dw: 22, kc: 180, ks: 115,
      d3: 22.5, P: 5, d2: 25.5, d: 28, D1: 23, kr: 18 };
    const integers = new Set(['Dz', 'Dw', 'kc', 'ks']);
    const oddTexts = ['', ' 12', '0', '-5', '1E400', '1e-400', '12,5,5', 'x', '0,0', '99999999999',
      '1E308', '4,9E-324', '00012', ',5', '5,'];
    const lines = [];
    for (let k = 0; k < count; ++k) {
      const command = k % 4 === 3 ? 'analyse' : (k % 10 === 1 ? 'estimate' : 'verify');
      const fields = {};
      for (const [symbol, value] of Object.entries(defaults)) {
        const roll = random();
        if (roll < 0.55) continue;
        if (roll < 0.97) {
          const scaled = value * (0.3 + random() * 1.7);
          fields[symbol] = integers.has(symbol) ? String(Math.round(scaled))
            : comma(scaled, pick([0, 1, 2, 3, 6]));
        } else {
          fields[symbol] = pick(oddTexts);
        }
      }
      const request = { command, fields };
      if (command === 'analyse') {
        request.parameters = { material: pick(['S235', 'E295', 'E335', 'C45']),
          Fr: String(Math.round(100 + random() * 300)) };
      }
      lines.push(JSON.stringify(request));
    }
    return lines;
  }

  test(`${randomRuns} random designs give the command line's results bit for bit`, async () => {
    const lines = randomRequests(randomRuns);
    const batch = runCli(['batch'], lines.join('\n') + '\n');
    const expected = batch.out.trimEnd().split('\n').map((line) => JSON.parse(line));
    assert.equal(expected.length, lines.length);
    const answers = await runInBrowser(lines);
    let differing = 0;
    let first;
    for (let k = 0; k < lines.length; ++k) {
      const { line: _line, command, status: _status, ...cliMembers } = expected[k];
      try {
        assert.deepStrictEqual(cliPart(command, answers[k]), cliMembers);
      } catch (failure) {
        differing += 1;
        first ??= lines[k] + '\n' + failure.message.slice(0, 2000);
      }
    }
    assert.equal(differing, 0, `${differing} of ${lines.length} differ; the first: ${first}`);
  });
});

describe('the full analysis', () => {
  const analyses = [
    { name: 'default design (Euler)', fields: {}, parameters: {} },
    { name: 'h = 150 mm (Tetmajer)', fields: { h: '150' }, parameters: {} },
    { name: 'C45 (Johnson)', fields: { h: '150' }, parameters: { material: 'C45', Fr: '200' } },
    { name: 'failed checks', fields: { mu: '0,05' }, parameters: { pdop: '4' } },
    { name: 'stub column, typed lf', fields: { h: '50', Q: '30', Dz: '60' },
      parameters: { lf: '60' } },
    { name: 'cast-iron nut, two starts, guided crown', fields: { h: '150', Q: '15' },
      parameters: { nut: 'EN-GJL-250', starts: '2', end: 'guided' } },
  ];

  for (const analysis of analyses) {
    test(`values equal "analyse --json" bit for bit: ${analysis.name}`, async () => {
      const page = await openPage();
      await setFields(page, analysis.fields);
      for (const [key, text] of Object.entries(analysis.parameters)) {
        const input = page.locator('#parameter-' + key);
        if (['material', 'nut', 'end'].includes(key)) await input.selectOption(text);
        else await input.fill(text);
      }
      await nextFrame(page);
      const expected = JSON.parse(runCli(['analyse', '--json',
        ...cliArgs(analysis.fields), ...cliArgs(analysis.parameters)]).out);
      const shown = await page.locator('#analysis li').evaluateAll((items) => items.map((item) => ({
        id: item.dataset.id,
        value: Number(item.dataset.value),
        limit: item.dataset.limit === undefined ? null : Number(item.dataset.limit),
        label: item.querySelector('.step-label').textContent,
        formulas: [...item.querySelectorAll('.formula')].map((f) => f.textContent),
        checkColour: item.querySelector('.check')
          ? getComputedStyle(item.querySelector('.check')).color : null,
      })));
      assert.deepStrictEqual(shown, expected.steps.map((step) => ({
        id: step.id,
        value: step.value,
        limit: step.check === null ? null : step.check.limit,
        label: step.label,
        formulas: [step.formula, step.substituted],
        checkColour: step.check === null ? null : (step.check.passed ? GREEN : RED),
      })));
      const verdict = page.locator('#analysisVerdict');
      assert.equal(await verdict.evaluate((v) => getComputedStyle(v).color),
        expected.passed ? GREEN : RED);
      // The chart's point stands at the design's slenderness and critical stress.
      const point = page.locator('#designPoint');
      assert.equal(Number(await point.getAttribute('data-lambda')),
        expected.steps.find((s) => s.id === 'slenderness').value);
      assert.equal(Number(await point.getAttribute('data-stress')),
        expected.steps.find((s) => s.id === 'critical_stress').value);
      await page.close();
    });
  }

  test('the dimensions list equals "dimensions --json", body, ground and side load chosen',
    async () => {
      const page = await openPage();
      const parameters = { body: 'EN-GJL-200', ground: 'C12/15', Fs: '1,5' };
      await setFields(page, { Q: '30', h: '300' });
      await page.locator('#parameter-body').selectOption(parameters.body);
      await page.locator('#parameter-ground').selectOption(parameters.ground);
      await page.locator('#parameter-Fs').fill(parameters.Fs);
      await nextFrame(page);
      const expected = JSON.parse(runCli(['dimensions', '--json', 'Q=30', 'h=300',
        ...cliArgs(parameters)]).out);
      const shown = await page.locator('#dimensions tbody tr[data-symbol]').evaluateAll(
        (rows) => rows.map((row) => [row.dataset.part, row.dataset.symbol,
          Number(row.dataset.value)]));
      const listed = expected.parts.flatMap((part) => part.dimensions.map((dimension) =>
        [part.part, dimension.symbol, dimension.value]))
        .concat(expected.overall.map((dimension) => ['overall', dimension.symbol,
          dimension.value]));
      // 27 dimensions of the six parts and the three of the whole jack.
      assert.equal(listed.length, 30);
      assert.deepStrictEqual(shown, listed);
      await page.close();
    });

  // The message names the field or parameter in Polish, as the analysis window and "analyse"
  // on standard error do, and that one input is marked; "Oblicz" keeps its own message.
  const badInputs = [
    { name: 'two commas', fields: { Q: '1,,5' }, marked: '#field-Q',
      message: 'Pole Q: «1,,5» nie jest liczbą.' },
    { name: 'emptied field', fields: { Dz: '' }, marked: '#field-Dz',
      message: 'Pole Dz: puste, wpisz liczbę.' },
    { name: 'whole-number field', fields: { kc: '180,5' }, marked: '#field-kc',
      message: 'Pole kc: «180,5» nie jest liczbą całkowitą.' },
    { name: 'parameter with a point', parameters: { muo: '0.2' }, marked: '#parameter-muo',
      message: 'Parametr μo: «0.2» nie jest liczbą (część dziesiętną oddziela przecinek: 0,2)' },
    { name: 'parameter out of range', parameters: { Fr: '5' }, marked: '#parameter-Fr',
      message: 'Parametr Fr (siła ręki na dźwigni) = 5 N poza zakresem 10–1000 N.' },
  ];
  for (const bad of badInputs) {
    test(`a text that does not convert is named and its input marked: ${bad.name}`, async () => {
      const page = await openPage();
      await setFields(page, bad.fields ?? {});
      for (const [key, text] of Object.entries(bad.parameters ?? {})) {
        // Pasted, past the key rules (typed, the point would become a comma).
        await page.locator('#parameter-' + key).evaluate((input, value) => {
          input.value = value;
          input.dispatchEvent(new Event('input', { bubbles: true }));
        }, text);
      }
      await nextFrame(page);
      const cli = runCli(['analyse', ...cliArgs(bad.fields ?? {}),
        ...cliArgs(bad.parameters ?? {})]);
      assert.equal(cli.status, 2);
      assert.equal(cli.err.trimEnd(), bad.message);
      const message = page.locator('#analysisError');
      assert.equal(await message.textContent(), bad.message);
      assert.equal(await message.evaluate((m) => getComputedStyle(m).color), RED);
      assert.deepEqual(await page.locator('[aria-invalid="true"]').evaluateAll(
        (inputs) => inputs.map((input) => '#' + input.id)), [bad.marked]);
      assert.equal(await page.locator('#analysis li').count(), 0);
      assert.equal(await page.locator('#bucklingChart').count(), 0);
      // Put right, the mark goes.
      await page.click('#newDesign');
      if (await page.locator('#discardBox').isVisible()) await page.click('#discardDrop');
      await page.waitForFunction(() => !document.querySelector('[aria-invalid="true"]'));
      assert.equal(await page.locator('#analysisError').count(), 0);
      await page.close();
    });
  }
});

describe('the fields', () => {
  test('the fourteen fields with the labels and defaults of the core', async () => {
    const page = await openPage();
    const fields = await page.locator('#fields label').evaluateAll((labels) => labels.map(
      (label) => [label.querySelector('span').textContent, label.querySelector('input').value]));
    assert.equal(fields.length, 14);
    assert.deepEqual(fields.slice(0, 3), [['Wysokość podnośnika h [mm]:', '325'],
      ['Udźwig Q [kN]:', '20'], ['d [mm]:', '28']]);
    assert.deepEqual(fields.at(-1), ['Współczynnik tarcia na gwincie:', '0,1']);
    await page.close();
  });

  test('numeric fields take digits and the comma, a point becomes a comma, whole-number fields '
    + 'refuse both; kr takes anything', async () => {
    const page = await openPage();
    const h = page.locator('#field-h');
    await h.fill('');
    await h.pressSequentially('12.5a-b 7');
    assert.equal(await h.inputValue(), '12,57');
    await h.press('Backspace');
    await h.pressSequentially('.3');
    assert.equal(await h.inputValue(), '12,5,3');
    for (const symbol of ['Dz', 'Dw', 'kc', 'ks']) {
      const field = page.locator('#field-' + symbol);
      await field.fill('');
      await field.pressSequentially('5,5.7');
      assert.equal(await field.inputValue(), '557', symbol);
      assert.match(await page.locator('#help').textContent(), /\(liczba całkowita\)/);
    }
    const kr = page.locator('#field-kr');
    await kr.fill('');
    await kr.pressSequentially('1.5 x');
    assert.equal(await kr.inputValue(), '1.5 x');
    await page.close();
  });

  test('the editing and browser shortcuts reach the field and the browser', async () => {
    const page = await openPage();
    const h = page.locator('#field-h');
    await h.fill('325');
    await h.press('Control+a');
    await h.pressSequentially('9');
    assert.equal(await h.inputValue(), '9', 'Ctrl+A selected the text');
    await h.press('Control+a');
    await h.press('Control+c');
    await h.press('End');
    await h.press('Control+v');
    assert.equal(await h.inputValue(), '99', 'Ctrl+C and Ctrl+V copied and pasted');
    // None is cancelled by the page, so the browser's own (print, find, reload, save) act too.
    const cancelled = await h.evaluate((input) => ['a', 'c', 'v', 'x', 'z', 'p', 'f', 'r', 's']
      .flatMap((key) => [{ ctrlKey: true }, { metaKey: true }].map((modifier) => {
        const event = new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true,
          ...modifier });
        return input.dispatchEvent(event) ? null : key;
      })).filter((key) => key !== null));
    assert.deepEqual(cancelled, []);
    await page.close();
  });

  test('every field and parameter has the desktop\'s tooltip, shown also on focus', async () => {
    const page = await openPage();
    // The desktop's tooltips of ks and μ, as its window test has them.
    const ks = 'Naprężenia dopuszczalne na skręcanie ks (liczba całkowita)\nJednostka: MPa\n'
      + 'Domyślnie: 115 MPa\nCzytają: „Oblicz”, pełna analiza';
    const mu = 'Współczynnik tarcia na gwincie μ\nLiczba bez jednostki\nDomyślnie: 0,1\n'
      + 'Czyta: pełna analiza\n„Oblicz” przyjmuje kąt tarcia 5°54′ i tego pola nie czyta';
    assert.equal(await page.locator('#field-ks').getAttribute('title'), ks);
    assert.equal(await page.locator('#field-mu').getAttribute('title'), mu);
    assert.match(await page.locator('#field-kr').getAttribute('title'), /Jednostka: kN\/cm²/);
    await page.locator('#field-ks').focus();
    assert.equal(await page.locator('#help').textContent(), ks);
    const untitled = await page.locator('#fields input, #parameters input, #parameters select')
      .evaluateAll((inputs) => inputs.filter((i) => !i.title.includes('Domyślnie: '))
        .map((i) => i.id));
    assert.deepEqual(untitled, []);
    await page.close();
  });

  test('the thread table puts a row\'s d, P, d2, d3 and D1 into the fields', async () => {
    const page = await openPage();
    await page.click('#threadTableButton');
    await assertHeadingsInView(page);
    await page.keyboard.press('End');
    await assertHeadingsInView(page);
    await page.keyboard.press('Home');
    assert.equal(await page.locator('#threadRows tr').count(), 35);
    await page.locator('#threadRows tr', { hasText: 'Tr 32x6' }).click();
    await page.keyboard.press('ArrowDown'); // Tr 34x6
    await page.keyboard.press('Enter');
    assert.equal(await page.locator('#threadTable').isVisible(), false);
    const values = {};
    for (const symbol of ['d', 'P', 'd2', 'd3', 'D1']) {
      values[symbol] = await page.locator('#field-' + symbol).inputValue();
    }
    assert.deepEqual(values, { d: '34', P: '6', d2: '31', d3: '27', D1: '28' });
    await page.click('#threadTableButton');
    await page.locator('#threadRows tr', { hasText: 'Tr 8x1,5' }).dblclick();
    assert.equal(await page.locator('#field-d2').inputValue(), '7,25');
    await page.close();
  });
});

// The thread table's column headings stand at the top of its scrolled area, and the selected
// row, if any, is fully below them.
async function assertHeadingsInView(page) {
  const boxes = await page.evaluate(() => {
    const scroll = document.getElementById('threadScroll').getBoundingClientRect();
    const headings = document.querySelector('#threadTable thead').getBoundingClientRect();
    const selected = document.querySelector('#threadRows tr[aria-selected="true"]');
    return { scroll: scroll.top, top: headings.top, bottom: headings.bottom,
      row: selected ? selected.getBoundingClientRect().top : null };
  });
  assert.ok(Math.abs(boxes.top - boxes.scroll) < 1.5, JSON.stringify(boxes));
  if (boxes.row !== null) assert.ok(boxes.row >= boxes.bottom - 1, JSON.stringify(boxes));
}

describe('design files', () => {
  test('a design saved, put back to the defaults and opened again comes back as typed',
    async () => {
      const page = await openPage();
      const fields = { h: '400', Q: '22,5', kr: 'tekst' };
      await setFields(page, fields);
      await page.locator('#parameter-material').selectOption('C45');
      await page.locator('#parameter-Fr').fill('200');
      const [download] = await Promise.all([page.waitForEvent('download'),
        page.click('#saveDesign')]);
      assert.equal(download.suggestedFilename(), 'projekt.podnosnik');
      const saved = join(profile, 'saved.podnosnik');
      await download.saveAs(saved);
      const text = readFileSync(saved, 'utf8');
      assert.equal(text, runCli(['design', ...cliArgs(fields), 'material=C45', 'Fr=200']).out);

      await page.click('#newDesign');
      if (await page.locator('#discardBox').isVisible()) await page.click('#discardDrop');
      assert.equal(await page.locator('#field-h').inputValue(), '325');
      assert.equal(await page.locator('#parameter-material').inputValue(), 'E295');

      await page.locator('#designFile').setInputFiles(saved);
      await page.waitForFunction(() => document.getElementById('designName').textContent !== '');
      for (const [symbol, value] of Object.entries(fields)) {
        assert.equal(await page.locator('#field-' + symbol).inputValue(), value);
      }
      assert.equal(await page.locator('#parameter-material').inputValue(), 'C45');
      assert.equal(await page.locator('#parameter-Fr').inputValue(), '200');
      assert.equal(await page.locator('#designName').textContent(), 'saved.podnosnik');
      await page.close();
    });

  test('a file that is no design is refused with the message naming the fault', async () => {
    const page = await openPage();
    const wrong = join(profile, 'zly.podnosnik');
    writeFileSync(wrong, '{"format": "inny", "version": 1}');
    await setFields(page, { h: '333' });
    await page.locator('#designFile').setInputFiles(wrong);
    await page.waitForSelector('#errorBox[open]');
    const cliMessage = runCli(['verify', '--design', wrong]).err.trimEnd();
    assert.equal(await page.locator('#errorMessage').textContent(),
      cliMessage.replace('screwjack-cli: ', '').replace(wrong, 'zly.podnosnik'));
    assert.equal(await page.locator('#field-h').inputValue(), '333', 'nothing changes');
    await page.close();
  });
});

describe('the page', () => {
  test('prints the report and the analysis without the controls', async () => {
    const page = await openPage();
    await page.click('#calculate');
    await page.emulateMedia({ media: 'print' });
    assert.equal(await page.locator('#calculate').isVisible(), false);
    assert.equal(await page.locator('#newDesign').isVisible(), false);
    assert.equal(await page.locator('#report .line').first().isVisible(), true);
    assert.equal(await page.locator('#bucklingChart').isVisible(), true);
    const pdf = await page.pdf({ format: 'A4' });
    assert.equal(pdf.subarray(0, 5).toString(), '%PDF-');
    await page.close();
  });

  test('works from its folder alone: no request leaves it', () => {
    assert.ok(requests.length > 0);
    assert.deepEqual(requests.filter((url) => !url.startsWith(pathToFileURL(site).href)), []);
  });
});
