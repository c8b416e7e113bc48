// The page of the calculator. Everything it knows of the jack (the fields, their labels and
// defaults, the analysis parameters, the materials, the thread table, the report's colours) comes
// from the calculation core (screwjack-core.js); the page lays it out, reads what is typed and
// shows what the core answers.
'use strict';

(async function startPage() {
  const core = await ScrewjackCore();
  const catalogue = JSON.parse(core.catalogue());
  const $ = (id) => document.getElementById(id);

  // The rows of fields as the desktop program groups them.
  const fieldRows = [['h'], ['Q'], ['d', 'P', 'd2', 'd3', 'D1'], ['kc', 'Dz', 'kr'], ['ks', 'Dw'],
    ['E', 'mu']];
  const fieldInputs = new Map(); // symbol → <input>
  const parameterInputs = new Map(); // key → <input> or <select>
  let colourInForce = 'default'; // the report's current colour, kept from run to run
  let designName = '';

  function element(tag, attributes = {}, text) {
    const node = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes)) node.setAttribute(name, value);
    if (text !== undefined) node.textContent = text;
    return node;
  }

  // The key rules of the numeric fields: digits and the decimal comma; a point (also the
  // keypad's) becomes a comma; any other typed character, and the clipboard and undo keys, are
  // dropped. Text pasted from the context menu is taken as it is, as in the desktop program.
  function filterKeys(input) {
    input.addEventListener('keydown', (event) => {
      if ((event.ctrlKey || event.metaKey) && event.key.length === 1) event.preventDefault();
    });
    input.addEventListener('beforeinput', (event) => {
      if (event.inputType !== 'insertText' || event.data === null) return;
      const kept = [...event.data].map((c) => (c === '.' ? ',' : c))
        .filter((c) => (c >= '0' && c <= '9') || c === ',').join('');
      if (kept === event.data) return;
      event.preventDefault();
      if (kept === '') return;
      input.setRangeText(kept, input.selectionStart, input.selectionEnd, 'end');
      input.dispatchEvent(new Event('input', { bubbles: true }));
    });
  }

  function buildFields() {
    const bySymbol = new Map(catalogue.fields.map((field) => [field.symbol, field]));
    const placed = fieldRows.flat();
    if (placed.length !== bySymbol.size || !placed.every((symbol) => bySymbol.has(symbol))) {
      throw new Error('the page lays out other fields than the core has');
    }
    for (const row of fieldRows) {
      const line = element('div', { class: 'field-row' });
      for (const symbol of row) {
        const field = bySymbol.get(symbol);
        const label = element('label', { class: 'field' });
        label.append(element('span', {}, field.label));
        const input = element('input', { type: 'text', id: 'field-' + symbol, 'data-symbol': symbol,
          autocomplete: 'off', spellcheck: 'false' });
        input.value = field.default;
        if (field.keyFiltered) {
          input.inputMode = 'decimal';
          filterKeys(input);
        }
        input.addEventListener('input', updateAnalysis);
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
      const label = element('label', { class: 'parameter' });
      const symbol = parameter.choices ? '' : parameter.symbol + ' — ';
      label.append(element('span', {}, symbol + parameter.label));
      let input;
      if (parameter.choices) {
        input = element('select');
        for (const choice of parameter.choices) {
          input.append(element('option', { value: choice.value }, choice.caption));
        }
        label.title = 'domyślnie ' + parameter.default + '\nźródło: ' + parameter.source;
      } else {
        input = element('input', { type: 'text', autocomplete: 'off', spellcheck: 'false' });
        input.inputMode = 'decimal';
        filterKeys(input);
        label.title = 'domyślnie ' + parameter.default + ' ' + parameter.unit
          + '\nźródło: ' + parameter.source;
      }
      input.id = 'parameter-' + parameter.key;
      input.value = parameter.default;
      input.addEventListener('input', updateAnalysis);
      label.append(input);
      if (parameter.unit) label.append(element('span', { class: 'unit' }, parameter.unit));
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

  function setColours() {
    const rgb = (values) => 'rgb(' + values.join(', ') + ')';
    document.documentElement.style.setProperty('--verdict-green', rgb(catalogue.colours.green));
    document.documentElement.style.setProperty('--verdict-red', rgb(catalogue.colours.red));
  }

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

  function selectThread(index) {
    const rows = $('threadRows').children;
    if (selectedThread >= 0) rows[selectedThread].removeAttribute('aria-selected');
    selectedThread = index;
    rows[index].setAttribute('aria-selected', 'true');
    rows[index].scrollIntoView({ block: 'nearest' });
  }

  function insertThread(index) {
    const thread = catalogue.threads[index];
    for (const field of catalogue.fields) {
      if (field.fromThreadTable) fieldInputs.get(field.symbol).value = thread[field.symbol];
    }
    $('threadTable').close();
    updateAnalysis();
  }

  // --- The full analysis ---

  function updateAnalysis() {
    const result = JSON.parse(core.run(request('analyse'), 'default'));
    const analysis = $('analysis');
    analysis.replaceChildren();
    if (result.steps === undefined) {
      analysis.append(element('p', { class: 'colour-red', id: 'analysisError' }, result.errorBox));
      drawChart(null);
      return;
    }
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
    chart.replaceChildren(BucklingChart.draw({
      lambda: value('slenderness'),
      limit: value('slenderness_limit'),
      sigmaC: value('compressive_stress'),
      sigmaCritical: value('critical_stress'),
      inelasticName: 'parabola Johnsona (Re = ' + result.texts[stepOf('yield_strength')].result
        + ')',
      limitText: result.texts[stepOf('slenderness_limit')].result,
      sigmaCText: result.texts[stepOf('compressive_stress')].result,
      pointText: 'λ = ' + result.texts[stepOf('slenderness')].result + '; σkr = '
        + result.texts[stepOf('critical_stress')].result,
      stress: (lambda) => core.criticalStress(Re, E, lambda),
    }));
  }

  // --- Design files ---

  function setDesign(fields, parameters) {
    for (const [symbol, text] of Object.entries(fields)) fieldInputs.get(symbol).value = text;
    for (const [key, text] of Object.entries(parameters)) {
      const input = parameterInputs.get(key);
      if (input.tagName === 'SELECT' && ![...input.options].some((o) => o.value === text)) {
        input.append(element('option', { value: text }, text)); // kept as the file has it
      }
      input.value = text;
    }
    updateAnalysis();
  }

  function showDesignName() {
    $('designName').textContent = designName;
  }

  function newDesign() {
    setDesign(Object.fromEntries(catalogue.fields.map((f) => [f.symbol, f.default])),
      Object.fromEntries(catalogue.parameters.map((p) => [p.key, p.default])));
    designName = '';
    showDesignName();
  }

  async function openDesign(file) {
    const text = await file.text();
    const result = JSON.parse(core.openDesign(file.name, text, file.size));
    if (result.error !== undefined) {
      showError(result.errorBox);
      return;
    }
    setDesign(result.fields, result.parameters);
    designName = file.name;
    showDesignName();
  }

  function saveDesign() {
    const result = JSON.parse(core.saveDesign(request('analyse')));
    if (result.error !== undefined) {
      showError(result.errorBox);
      return;
    }
    const extension = '.' + catalogue.designFile.extension;
    const name = designName || 'projekt' + extension;
    const link = element('a', { download: name.endsWith(extension) ? name : name + extension });
    link.href = URL.createObjectURL(new Blob([result.text], { type: 'application/json' }));
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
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
  $('threadTableButton').addEventListener('click', () => {
    $('threadTable').showModal();
    $('threadRows').focus();
  });
  $('errorOk').addEventListener('click', () => $('errorBox').close());
  $('newDesign').addEventListener('click', newDesign);
  $('openDesign').addEventListener('click', () => $('designFile').click());
  $('designFile').addEventListener('change', (event) => {
    const file = event.target.files[0];
    event.target.value = '';
    if (file) openDesign(file);
  });
  $('saveDesign').addEventListener('click', saveDesign);
  updateAnalysis();
  document.body.dataset.ready = 'true';
}());
