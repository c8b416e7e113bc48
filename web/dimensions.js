// The dimensions list of the full analysis: every part's final dimensions, computed and as made,
// with the rule each size was chosen by. The core gives it beside the analysis ("dimensions",
// as "screwjack-cli dimensions --json" prints it); the page only lays it out.
'use strict';

const JackDimensions = {
  // Fills the element with a table per part, or empties it when the analysis made no list.
  show(container, dimensions) {
    container.replaceChildren();
    if (!dimensions || dimensions.parts.length === 0) return;
    const heading = document.createElement('h3');
    heading.textContent = 'Wymiary części (zaokrąglone do wymiarów normalnych)';
    container.append(heading);
    const table = document.createElement('table');
    table.className = 'dimensions';
    const head = table.createTHead().insertRow();
    for (const title of ['Symbol', 'Wymiar', 'Obliczony', 'Wykonany', 'Zasada']) {
      const cell = document.createElement('th');
      cell.textContent = title;
      head.append(cell);
    }
    const body = table.createTBody();
    const number = (value) => String(Number(value.toPrecision(6))).replace('.', ',');
    const addPart = (key, name, list) => {
      const title = body.insertRow();
      title.className = 'dimensions-part';
      const cell = title.insertCell();
      cell.colSpan = 5;
      cell.textContent = name;
      for (const dimension of list) {
        const row = body.insertRow();
        row.setAttribute('data-part', key);
        row.setAttribute('data-symbol', dimension.symbol);
        row.setAttribute('data-value', String(dimension.value));
        for (const text of [dimension.symbol, dimension.name, number(dimension.computed),
          number(dimension.value) + ' ' + dimension.unit, dimension.rule]) {
          row.insertCell().textContent = text;
        }
      }
    };
    for (const part of dimensions.parts) addPart(part.part, part.name, part.dimensions);
    addPart('overall', 'Cały podnośnik', dimensions.overall);
    // Five columns do not fit a phone: the table scrolls sideways in its own box, not the page.
    const scroll = document.createElement('div');
    scroll.className = 'dimensions-scroll';
    // Reachable by the keyboard, and named, as a region that scrolls must be.
    scroll.tabIndex = 0;
    scroll.setAttribute('role', 'region');
    scroll.setAttribute('aria-label', heading.textContent);
    scroll.append(table);
    container.append(scroll);
  },
};
