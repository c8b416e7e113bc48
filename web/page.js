// The page of the calculator. Everything it knows of the jack (the fields, their labels, help
// and defaults, the analysis parameters, the materials, the thread table, the report's colours,
// the messages) comes from the calculation core (screwjack-core.js); the page lays it out, reads
// what is typed and shows what the core answers.
'use strict';

(async function startPage() {
  const $ = (id) => document.getElementById(id);
  let core;
  try {
    core = await ScrewjackPwa.loadCore();
  } catch (failure) {
    $('status').textContent = failure.message;
    $('status').classList.add('page-error');
    return;
  }
  ScrewjackPwa.registerServiceWorker();
  const catalogue = JSON.parse(core.catalogue());

  // The rows of fields as the desktop program groups them.
  const fieldRows = [['h'], ['Q'], ['d', 'P', 'd2', 'd3', 'D1'], ['kc', 'Dz', 'kr'], ['ks', 'Dw'],
    ['E', 'mu']];
  const fieldInputs = new Map(); // symbol → <input>
  const parameterInputs = new Map(); // key → <input> or <select>
  const fieldsBySymbol = new Map(catalogue.fields.map((field) => [field.symbol, field]));
  let colourInForce = 'default'; // the report's current colour, kept from run to run
  let designName = '';
  let baseline = ''; // the design as last opened, saved or begun: edits are what differs
  const storageKey = 'screwjack.design';
  const shareKey = '#projekt=';

  function element(tag, attributes = {}, text) {
    const node = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes)) node.setAttribute(name, value);
    if (text !== undefined) node.textContent = text;
    return node;
  }

  // A colour as the page shows it on white: the core's, darkened just enough to reach the
  // contrast WCAG AA asks of text (4,5:1), so the report's red stays red and stays readable.
  function readable(rgb) {
    const linear = (c) => {
      const s = c / 255;
      return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
    };
    const contrast = (c) => 1.05 / (0.2126 * linear(c[0]) + 0.7152 * linear(c[1])
      + 0.0722 * linear(c[2]) + 0.05);
    let colour = rgb;
    for (let scale = 1; contrast(colour) < 4.5; scale -= 0.001) {
      colour = rgb.map((c) => Math.round(c * scale));
    }
    return 'rgb(' + colour.join(', ') + ')';
  }

  function setColours() {
    document.documentElement.style.setProperty('--verdict-green', readable(catalogue.colours.green));
    document.documentElement.style.setProperty('--verdict-red', readable(catalogue.colours.red));
  }

  // --- The fields ---

  function showHelp(text) {
    $('help').textContent = text;
  }

  // The key rules of the numeric fields: digits and the decimal comma; a point (also the
  // keypad's) becomes a comma; in a whole-number field neither is taken, and the help says why.
  // Any other typed character is dropped; the editing and browser shortcuts (Ctrl/Cmd + A, C,
  // V, X, Z, P, F, R, S) do what they always do, and pasted text is taken as it is, as in the
  // desktop program.
  function filterKeys(input, integer, help) {
    input.addEventListener('beforeinput', (event) => {
      if (event.inputType !== 'insertText' || event.data === null) return;
      const typed = [...event.data].map((c) => (c === '.' ? ',' : c));
      const kept = typed.filter((c) => (c >= '0' && c <= '9') || (c === ',' && !integer)).join('');
      if (kept === event.data) return;
      event.preventDefault();
      if (integer && typed.includes(',')) showHelp(help);
      if (kept === '') return;
      input.setRangeText(kept, input.selectionStart, input.selectionEnd, 'end');
      input.dispatchEvent(new Event('input', { bubbles: true }));
    });
  }

  function withHelp(input, help) {
    input.title = help;
    input.addEventListener('focus', () => showHelp(help));
  }

  function buildFields() {
    const placed = fieldRows.flat();
    if (placed.length !== fieldsBySymbol.size || !placed.every((s) => fieldsBySymbol.has(s))) {
      throw new Error('the page lays out other fields than the core has');
    }
    for (const row of fieldRows) {
      const line = element('div', { class: 'field-row' });
      for (const symbol of row) {
        const field = fieldsBySymbol.get(symbol);
        const label = element('label', { class: 'field' });
        label.append(element('span', {}, field.label));
        const input = element('input', { type: 'text', id: 'field-' + symbol, 'data-symbol': symbol,
          autocomplete: 'off', spellcheck: 'false' });
        input.value = field.default;
        if (field.keyFiltered) {
          input.inputMode = field.integer ? 'numeric' : 'decimal';
          filterKeys(input, field.integer, field.help);
        }
        withHelp(input, field.help);
        input.addEventListener('input', designChanged);
        label.append(input);
        line.append(label);
        fieldInputs.set(symbol, input);
      }
      $('fields').append(line);
    }
  }

  function buildParameters() {
    const table = element('div', { class: 'parameter-grid' });
    for (const parameter of catalogue.parameters) {
      const label = element('label',
        { class: parameter.choices ? 'parameter choice' : 'parameter' });
      const symbol = parameter.choices ? '' : parameter.symbol + ' — ';
      label.append(element('span', {}, symbol + parameter.label));
      let input;
      if (parameter.choices) {
        input = element('select');
        for (const choice of parameter.choices) {
          input.append(element('option', { value: choice.value }, choice.caption));
        }
      } else {
        input = element('input', { type: 'text', autocomplete: 'off', spellcheck: 'false' });
        input.inputMode = 'decimal';
        filterKeys(input, false, parameter.help);
      }
      withHelp(input, parameter.help);
      input.id = 'parameter-' + parameter.key;
      input.value = parameter.default;
      input.addEventListener('input', designChanged);
      label.append(input);
      if (!parameter.choices) label.append(element('span', { class: 'unit' }, parameter.unit));
      table.append(label);
      parameterInputs.set(parameter.key, input);
    }
    $('parameters').append(table);
  }

  function fieldTexts() {
    return Object.fromEntries([...fieldInputs].map(([symbol, input]) => [symbol, input.value]));
  }

  function parameterTexts() {
    return Object.fromEntries([...parameterInputs].map(([key, input]) => [key, input.value]));
  }

  function request(command) {
    const body = { command, fields: fieldTexts() };
    if (command === 'analyse') body.parameters = parameterTexts();
    return JSON.stringify(body);
  }

  function showError(message) {
    $('errorMessage').textContent = message;
    if (!$('errorBox').open) $('errorBox').showModal();
  }

  // --- The report of "Oblicz" and "Oblicz wstępne wymiary" ---

  function runReport(command) {
    const result = JSON.parse(core.run(request(command), colourInForce));
    if (result.lines === undefined) {
      showError(result.errorBox);
      return;
    }
    const report = $('report');
    for (const line of result.lines) {
      report.append(element('div', { class: 'line colour-' + line.colour }, line.text));
    }
    colourInForce = result.colour;
    report.lastElementChild?.scrollIntoView({ block: 'nearest' });
    if (result.errorBox !== null) showError(result.errorBox);
  }

  // --- The thread table ---

  const threadColumns = ['designation', 'series', 'd', 'P', 'd2', 'd3', 'D1', 'D4', 'Sr', 'fine',
    'coarse'];
  let selectedThread = -1;

  function buildThreadTable() {
    const body = $('threadRows');
    catalogue.threads.forEach((thread, index) => {
      const row = element('tr', { 'data-index': String(index) });
      for (const column of threadColumns) {
        row.append(element('td', {}, thread[column] === null ? '-' : String(thread[column])));
      }
      row.addEventListener('click', () => selectThread(index));
      row.addEventListener('dblclick', () => insertThread(index));
      body.append(row);
    });
    body.addEventListener('keydown', (event) => {
      const last = catalogue.threads.length - 1;
      const page = 10;
      const moves = { ArrowDown: selectedThread + 1, ArrowUp: selectedThread - 1, Home: 0,
        End: last, PageDown: selectedThread + page, PageUp: selectedThread - page };
      if (event.key === 'Enter' && selectedThread >= 0) {
        insertThread(selectedThread);
      } else if (event.key in moves) {
        selectThread(Math.max(0, Math.min(last, moves[event.key])));
      } else {
        return;
      }
      event.preventDefault();
    });
    $('threadInsert').addEventListener('click', () => {
      if (selectedThread >= 0) insertThread(selectedThread);
    });
    $('threadClose').addEventListener('click', () => $('threadTable').close());
  }

  function openThreadTable() {
    $('threadTable').showModal();
    $('threadScroll').scrollTop = 0;
    $('threadRows').focus({ preventScroll: true });
  }

  function selectThread(index) {
    const rows = $('threadRows').children;
    if (selectedThread >= 0) rows[selectedThread].removeAttribute('aria-selected');
    selectedThread = index;
    rows[index].setAttribute('aria-selected', 'true');
    // Scrolled into the part the sticky headings leave free.
    const scroll = $('threadScroll');
    const headings = scroll.querySelector('thead').offsetHeight;
    const row = rows[index];
    if (row.offsetTop - headings < scroll.scrollTop) {
      scroll.scrollTop = row.offsetTop - headings;
    } else if (row.offsetTop + row.offsetHeight > scroll.scrollTop + scroll.clientHeight) {
      scroll.scrollTop = row.offsetTop + row.offsetHeight - scroll.clientHeight;
    }
  }

  function insertThread(index) {
    const thread = catalogue.threads[index];
    for (const field of catalogue.fields) {
      if (field.fromThreadTable) fieldInputs.get(field.symbol).value = thread[field.symbol];
    }
    $('threadTable').close();
    designChanged();
  }

  // --- The full analysis and the summary of both verdicts ---

  // An input answered within a frame: the analysis runs once per frame, on the latest texts.
  let analysisQueued = false;
  function designChanged() {
    remember();
    if (analysisQueued) return;
    analysisQueued = true;
    requestAnimationFrame(() => {
      analysisQueued = false;
      updateAnalysis();
    });
  }

  function markFaulty(input) {
    for (const [prefix, inputs] of [['field', fieldInputs], ['parameter', parameterInputs]]) {
      const key = input && input[prefix];
      for (const [name, control] of inputs) {
        if (name === key) {
          control.setAttribute('aria-invalid', 'true');
          control.setAttribute('aria-describedby', 'analysisError');
        } else {
          control.removeAttribute('aria-invalid');
          control.removeAttribute('aria-describedby');
        }
      }
    }
  }

  function showSummary(result) {
    const summary = result.summary;
    $('summary').hidden = false;
    const check = $('checkVerdict');
    check.textContent = summary.check ? summary.check.text : '';
    check.className = summary.check ? 'colour-' + summary.check.colour : '';
    const analysis = $('analysisVerdictSummary');
    if (result.errorBox !== null) {
      analysis.textContent = result.errorBox;
      analysis.className = 'colour-red';
    } else {
      analysis.textContent = result.verdict;
      analysis.className = 'colour-' + (result.passed ? 'green' : 'red');
    }
    $('verdictReason').textContent = summary.reason;
  }

  function updateAnalysis() {
    const result = JSON.parse(core.run(request('analyse'), 'default'));
    const analysis = $('analysis');
    analysis.replaceChildren();
    if (result.steps === undefined) { // a request the core refused
      analysis.append(element('p', { class: 'colour-red', id: 'analysisError' }, result.errorBox));
      markFaulty(null);
      drawChart(null);
      return;
    }
    showSummary(result);
    markFaulty(result.error && result.error.input);
    if (result.errorBox !== null) {
      analysis.append(element('p', { class: 'colour-red', id: 'analysisError' }, result.errorBox));
      drawChart(null);
      return;
    }
    const list = element('ol', { class: 'steps' });
    result.steps.forEach((step, index) => {
      const texts = result.texts[index];
      const item = element('li', { 'data-id': step.id, 'data-value': String(step.value) });
      item.append(element('div', { class: 'step-label' }, step.label));
      item.append(element('div', { class: 'formula' }, step.formula));
      item.append(element('div', { class: 'formula' }, step.substituted));
      item.append(element('div', { class: 'result' }, 'wynik: ' + texts.result));
      if (step.check !== null) {
        item.setAttribute('data-limit', String(step.check.limit));
        item.append(element('div', { class: 'check colour-' + (step.check.passed ? 'green' : 'red') },
          'warunek ' + texts.check));
      }
      list.append(item);
    });
    analysis.append(list);
    analysis.append(element('p', { id: 'analysisVerdict',
      class: 'verdict colour-' + (result.passed ? 'green' : 'red') }, result.verdict));
    const dimensions = element('div', { id: 'dimensions' });
    JackDimensions.show(dimensions, result.dimensions);
    analysis.append(dimensions);
    const drawing = element('div', { id: 'drawing' });
    JackDrawing.show(drawing, result.drawing);
    analysis.append(drawing);
    drawChart(result);
  }

  function drawChart(result) {
    const chart = $('chart');
    if (result === null || result.youngsModulus === undefined) {
      chart.replaceChildren();
      return;
    }
    const stepOf = (id) => result.steps.findIndex((step) => step.id === id);
    const value = (id) => result.steps[stepOf(id)].value;
    const E = result.youngsModulus;
    const Re = value('yield_strength');
    BucklingChart.draw(chart, {
      lambda: value('slenderness'),
      limit: value('slenderness_limit'),
      sigmaC: value('compressive_stress'),
      sigmaCritical: value('critical_stress'),
      // A stub column's n carries no check: it does not buckle, and its point is not failed.
      passed: result.steps[stepOf('buckling_safety')].check?.passed ?? true,
      inelasticName: 'parabola Johnsona (Re = ' + result.texts[stepOf('yield_strength')].result
        + ')',
      limitText: result.texts[stepOf('slenderness_limit')].result,
      sigmaCText: result.texts[stepOf('compressive_stress')].result,
      pointText: 'λ = ' + result.texts[stepOf('slenderness')].result + '; σkr = '
        + result.texts[stepOf('critical_stress')].result,
      stress: (lambda) => core.criticalStress(Re, E, lambda),
    });
  }

  // --- Design files, the autosave and the share link ---

  // The design file's text of what the page holds, or null with the error shown.
  function designText() {
    const result = JSON.parse(core.saveDesign(request('analyse')));
    if (result.error !== undefined) {
      showError(result.errorBox);
      return null;
    }
    return result.text;
  }

  function currentDesign() {
    return JSON.stringify({ fields: fieldTexts(), parameters: parameterTexts() });
  }

  function edited() {
    return currentDesign() !== baseline;
  }

  // Every change kept in the browser, so a reload or a closed tab loses nothing.
  function remember() {
    try {
      localStorage.setItem(storageKey, JSON.stringify({ fields: fieldTexts(),
        parameters: parameterTexts(), name: designName, baseline }));
    } catch {
      // Storage refused (a private window, full): the page works on without it.
    }
    showDesignName();
  }

  function setDesign(fields, parameters) {
    for (const [symbol, text] of Object.entries(fields)) {
      const input = fieldInputs.get(symbol);
      if (input) input.value = text;
    }
    for (const [key, text] of Object.entries(parameters)) {
      const input = parameterInputs.get(key);
      if (!input) continue;
      if (input.tagName === 'SELECT' && ![...input.options].some((o) => o.value === text)) {
        input.append(element('option', { value: text }, text)); // kept as the file has it
      }
      input.value = text;
    }
    updateAnalysis();
  }

  // A design taken as a new starting point: opened, begun anew or from a link.
  function adoptDesign(fields, parameters, name) {
    setDesign(fields, parameters);
    designName = name;
    baseline = currentDesign();
    remember();
  }

  function showDesignName() {
    $('designName').textContent = designName + (edited() && designName ? ' *' : '');
  }

  // Before the page's design is replaced: with edits, asks whether to save them first.
  // Resolves to whether to go on.
  function mayReplace() {
    if (!edited()) return Promise.resolve(true);
    const box = $('discardBox');
    return new Promise((resolve) => {
      const answer = (event) => {
        box.removeEventListener('close', closed);
        for (const id of ['discardSave', 'discardDrop', 'discardCancel']) {
          $(id).onclick = null;
        }
        box.close();
        const choice = event ? event.target.value : 'cancel';
        if (choice === 'save') saveDesign();
        resolve(choice !== 'cancel');
      };
      const closed = () => answer(null);
      for (const id of ['discardSave', 'discardDrop', 'discardCancel']) $(id).onclick = answer;
      box.addEventListener('close', closed);
      box.showModal();
    });
  }

  function defaultDesign() {
    return [Object.fromEntries(catalogue.fields.map((f) => [f.symbol, f.default])),
      Object.fromEntries(catalogue.parameters.map((p) => [p.key, p.default]))];
  }

  async function newDesign() {
    if (!(await mayReplace())) return;
    const [fields, parameters] = defaultDesign();
    adoptDesign(fields, parameters, '');
  }

  // A design file's text taken in, or false with the core's message shown.
  function openDesignText(name, text, size) {
    const result = JSON.parse(core.openDesign(name, text, size));
    if (result.error !== undefined) {
      showError(result.errorBox);
      return false;
    }
    adoptDesign(result.fields, result.parameters, name);
    return true;
  }

  async function openDesign(file) {
    const text = await file.text();
    openDesignText(file.name, text, file.size);
  }

  function saveDesign() {
    const text = designText();
    if (text === null) return;
    const extension = '.' + catalogue.designFile.extension;
    const name = designName || 'projekt' + extension;
    const link = element('a', { download: name.endsWith(extension) ? name : name + extension });
    link.href = URL.createObjectURL(new Blob([text], { type: 'application/json' }));
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
    designName = link.download;
    baseline = currentDesign();
    remember();
  }

  // The design file's text in the address's fragment, which a browser never sends to a server.
  function base64url(text) {
    let binary = '';
    for (const byte of new TextEncoder().encode(text)) binary += String.fromCharCode(byte);
    return btoa(binary).replaceAll('+', '-').replaceAll('/', '_').replace(/=+$/, '');
  }

  function fromBase64url(code) {
    const binary = atob(code.replaceAll('-', '+').replaceAll('_', '/'));
    return new TextDecoder().decode(Uint8Array.from(binary, (c) => c.charCodeAt(0)));
  }

  function shareDesign() {
    const text = designText();
    if (text === null) return;
    const link = location.href.split('#')[0] + shareKey + base64url(text);
    $('shareLink').value = link;
    $('shareCopied').textContent = '';
    $('shareBox').showModal();
    $('shareLink').select();
  }

  // The design a link carries, opened as a design; the fragment is then taken off the address.
  async function openSharedDesign() {
    if (!location.hash.startsWith(shareKey)) return false;
    let text;
    try {
      text = fromBase64url(location.hash.slice(shareKey.length));
    } catch {
      text = '';
    }
    history.replaceState(null, '', location.pathname + location.search);
    if (!(await mayReplace())) return true;
    openDesignText('link.' + catalogue.designFile.extension, text,
      new TextEncoder().encode(text).length);
    return true;
  }

  function restoreRemembered() {
    let kept;
    try {
      kept = JSON.parse(localStorage.getItem(storageKey));
    } catch {
      kept = null;
    }
    if (!kept || typeof kept.fields !== 'object' || typeof kept.parameters !== 'object') {
      baseline = currentDesign();
      return;
    }
    setDesign(kept.fields, kept.parameters);
    designName = typeof kept.name === 'string' ? kept.name : '';
    baseline = typeof kept.baseline === 'string' ? kept.baseline : currentDesign();
    showDesignName();
  }

  // --- Printing: the design's name and date, the inputs as text ---

  function preparePrint() {
    $('printDesign').textContent = designName || 'projekt bez nazwy';
    $('printDate').textContent = new Date().toLocaleString('pl-PL');
    const rows = $('printInputs').tBodies[0];
    rows.replaceChildren();
    for (const field of catalogue.fields) {
      const row = element('tr');
      row.append(element('th', { scope: 'row' }, field.label));
      row.append(element('td', {}, fieldInputs.get(field.symbol).value));
      rows.append(row);
    }
    for (const parameter of catalogue.parameters) {
      const input = parameterInputs.get(parameter.key);
      const row = element('tr');
      row.append(element('th', { scope: 'row' },
        (parameter.choices ? '' : parameter.symbol + ' — ') + parameter.label));
      const shown = input.tagName === 'SELECT' ? input.selectedOptions[0]?.textContent ?? input.value
        : input.value;
      row.append(element('td', {}, parameter.unit ? shown + ' ' + parameter.unit : shown));
      rows.append(row);
    }
  }

  // --- Start ---

  setColours();
  buildFields();
  buildParameters();
  buildThreadTable();
  $('calculate').addEventListener('click', () => runReport('verify'));
  $('estimate').addEventListener('click', () => runReport('estimate'));
  $('clear').addEventListener('click', () => $('report').replaceChildren());
  $('print').addEventListener('click', () => window.print());
  window.addEventListener('beforeprint', preparePrint);
  $('threadTableButton').addEventListener('click', openThreadTable);
  $('errorOk').addEventListener('click', () => $('errorBox').close());
  $('newDesign').addEventListener('click', newDesign);
  $('openDesign').addEventListener('click', async () => {
    if (await mayReplace()) $('designFile').click();
  });
  $('designFile').addEventListener('change', (event) => {
    const file = event.target.files[0];
    event.target.value = '';
    if (file) openDesign(file);
  });
  $('saveDesign').addEventListener('click', saveDesign);
  $('shareDesign').addEventListener('click', shareDesign);
  $('shareCopy').addEventListener('click', async () => {
    $('shareLink').select();
    try {
      await navigator.clipboard.writeText($('shareLink').value);
      $('shareCopied').textContent = 'Skopiowano.';
    } catch {
      $('shareCopied').textContent = 'Zaznaczony link skopiuj skrótem Ctrl+C.';
    }
  });
  $('shareClose').addEventListener('click', () => $('shareBox').close());
  window.addEventListener('hashchange', openSharedDesign);
  ScrewjackPwa.offerInstall($('installApp'));
  // The wizard, "Dobierz…" (wizard.js): the core's proposals, the chosen one put in the form.
  ScrewjackWizard.attach({
    core,
    // The thread's fields are the table's, which the wizard takes row by row.
    request: () => JSON.stringify({ command: 'select-analyse',
      fields: Object.fromEntries(Object.entries(fieldTexts())
        .filter(([symbol]) => !fieldsBySymbol.get(symbol).fromThreadTable)),
      parameters: parameterTexts() }),
    takeDesign: (fields, parameters) => {
      setDesign(fields, parameters);
      remember();
    },
    showError,
  });
  restoreRemembered();
  updateAnalysis();
  for (const button of document.querySelectorAll('button[disabled]')) button.disabled = false;
  $('status').textContent = '';
  $('status').hidden = true;
  document.body.dataset.ready = 'true';
  performance.mark('screwjack-ready'); // for bench/web.sh
  await openSharedDesign();
}());
