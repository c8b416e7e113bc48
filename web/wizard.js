// The wizard on the page: "Dobierz…" lists the jack the calculation core proposes on each thread
// of the table (core.propose, the rows of "select --analyse"), with what it sized and the
// analysis's verdict; the proposed jack is chosen at first, and "Weź" puts the chosen jack's
// fields and parameters into the form. Nothing here computes: every row, text and value is the
// core's.
'use strict';

const ScrewjackWizard = {
  // page: {core, request() (the form as a request line), takeDesign(fields, parameters),
  // showError(message)}. Adds the command beside the others and its dialog.
  attach(page) {
    const $ = (id) => document.getElementById(id);
    const element = (tag, attributes = {}, text) => {
      const node = document.createElement(tag);
      for (const [name, value] of Object.entries(attributes)) node.setAttribute(name, value);
      if (text !== undefined) node.textContent = text;
      return node;
    };
    // The texts are the core's; asked once with the default design.
    const texts = JSON.parse(page.core.propose('{}'));

    const dialog = element('dialog', { id: 'proposalDialog', 'aria-labelledby': 'proposalTitle' });
    const summary = element('p', { id: 'proposalSummary', class: 'verdict' });
    const rowsBody = element('tbody', { id: 'proposalRows', tabindex: '0',
      'aria-label': texts.title });
    const head = element('tr');
    for (const column of texts.columns) head.append(element('th', { scope: 'col' }, column));
    const table = element('table');
    table.append(element('thead'), rowsBody);
    table.tHead.append(head);
    const scroll = element('div', { class: 'table-scroll' });
    scroll.append(table);
    const take = element('button', { type: 'button', id: 'proposalTake' }, texts.take);
    const cancel = element('button', { type: 'button', id: 'proposalCancel' }, 'Anuluj');
    const buttons = element('div', { class: 'buttons' });
    buttons.append(take, cancel);
    dialog.append(element('h2', { id: 'proposalTitle' }, texts.title),
      element('p', {}, texts.intro), summary, scroll, buttons);
    document.body.append(dialog);

    let rows = [];
    let chosen = -1;

    function choose(index) {
      chosen = index;
      [...rowsBody.rows].forEach((row, i) => row.setAttribute('aria-selected', String(i === index)));
      rowsBody.rows[index]?.scrollIntoView({ block: 'nearest' });
      take.disabled = !(rows[index] && rows[index].outcome !== 'error');
    }

    function takeChosen() {
      const row = rows[chosen];
      if (!row || row.outcome === 'error') return;
      dialog.close();
      page.takeDesign(row.fields, row.parameters);
    }

    function open() {
      const result = JSON.parse(page.core.propose(page.request()));
      if (!result.rows || result.rows.length === 0) {
        page.showError(result.errorBox);
        return;
      }
      rows = result.rows;
      summary.textContent = result.summary;
      summary.className = 'verdict ' + (result.proposal === null ? 'colour-red' : 'colour-green');
      rowsBody.replaceChildren(...rows.map((row, index) => {
        const line = element('tr', { 'data-outcome': row.outcome });
        const verdict = row.outcome === 'error' ? 'Błąd: ' + row.errorBox : row.verdict;
        line.append(element('td', {}, row.designation), element('td', {}, row.sized),
          element('td', { class: row.outcome === 'passed' ? 'colour-green' : 'colour-red' },
            verdict));
        line.addEventListener('click', () => choose(index));
        line.addEventListener('dblclick', () => { choose(index); takeChosen(); });
        return line;
      }));
      dialog.showModal();
      const proposed = rows.findIndex((row) => row.designation === result.proposal);
      choose(proposed >= 0 ? proposed : 0);
      rowsBody.focus();
    }

    rowsBody.addEventListener('keydown', (event) => {
      const moves = { ArrowDown: 1, ArrowUp: -1, PageDown: 10, PageUp: -10 };
      if (event.key in moves) {
        choose(Math.max(0, Math.min(rows.length - 1, chosen + moves[event.key])));
      } else if (event.key === 'Home') {
        choose(0);
      } else if (event.key === 'End') {
        choose(rows.length - 1);
      } else if (event.key === 'Enter') {
        takeChosen();
      } else {
        return;
      }
      event.preventDefault();
    });
    take.addEventListener('click', takeChosen);
    cancel.addEventListener('click', () => dialog.close());

    const command = element('button', { type: 'button', id: 'proposalButton' }, texts.command);
    command.addEventListener('click', open);
    $('threadTableButton').after(command);
  },
};
