// The buckling chart of the full analysis as an SVG picture: σkr against λ exactly as the
// analysis takes it (Euler's hyperbola from the limit slenderness up, Johnson's parabola through
// the screw's Re below it, the limit marked), the compressive stress σc as a level line, the design's
// point labelled, and the slenderness window 100–150 that "Oblicz" accepts shaded. The curves'
// values come from the calculation core (options.stress); this file only draws.
'use strict';

const BucklingChart = (function () {
  const SVG = 'http://www.w3.org/2000/svg';
  const width = 640;
  const height = 400;
  const margin = { left: 64, right: 20, top: 36, bottom: 90 };
  const windowFrom = 100; // the slenderness window of "Oblicz"
  const windowTo = 150;
  const curvePoints = 120;

  const roundedUp = (x, step) => Math.ceil(x / step) * step;

  function node(tag, attributes, text) {
    const element = document.createElementNS(SVG, tag);
    for (const [name, value] of Object.entries(attributes)) element.setAttribute(name, value);
    if (text !== undefined) element.textContent = text;
    return element;
  }

  function draw(options) {
    const { lambda, limit, sigmaC, sigmaCritical, stress } = options;
    const lambdaEnd = roundedUp(Math.max(200, lambda * 1.15, limit * 1.3), 50);
    const stressEnd = roundedUp(
      Math.max(stress(0, limit), sigmaC, sigmaCritical, stress(limit, limit)) * 1.1, 50);
    const plotWidth = width - margin.left - margin.right;
    const plotHeight = height - margin.top - margin.bottom;
    const x = (l) => margin.left + (l / lambdaEnd) * plotWidth;
    const y = (s) => margin.top + plotHeight - (Math.max(0, Math.min(s, stressEnd)) / stressEnd)
      * plotHeight;
    const path = (points) => points.map(([l, s], k) => (k ? 'L' : 'M') + x(l).toFixed(1) + ' '
      + y(s).toFixed(1)).join(' ');

    const svg = node('svg', { viewBox: `0 0 ${width} ${height}`, role: 'img', id: 'bucklingChart',
      'aria-label': 'Wyboczenie śruby' });
    svg.append(node('text', { x: width / 2, y: 20, class: 'chart-title' }, 'Wyboczenie śruby'));
    svg.append(node('rect', { x: x(windowFrom), y: y(stressEnd), width: x(windowTo) - x(windowFrom),
      height: plotHeight, class: 'chart-window' }));

    for (let l = 0; l <= lambdaEnd; l += 50) {
      svg.append(node('line', { x1: x(l), x2: x(l), y1: y(0), y2: y(0) + 5, class: 'chart-axis' }));
      svg.append(node('text', { x: x(l), y: y(0) + 18, class: 'chart-tick-x' }, String(l)));
    }
    for (let s = 0; s <= stressEnd; s += 50) {
      svg.append(node('line', { x1: x(0) - 5, x2: x(lambdaEnd), y1: y(s), y2: y(s),
        class: s ? 'chart-grid' : 'chart-axis' }));
      svg.append(node('text', { x: x(0) - 8, y: y(s) + 4, class: 'chart-tick-y' }, String(s)));
    }
    svg.append(node('line', { x1: x(0), x2: x(0), y1: y(0), y2: y(stressEnd), class: 'chart-axis' }));
    svg.append(node('text', { x: margin.left + plotWidth / 2, y: y(0) + 36, class: 'chart-axis-title' },
      'smukłość λ [–]'));
    svg.append(node('text', { x: 16, y: margin.top + plotHeight / 2, class: 'chart-axis-title',
      transform: `rotate(-90 16 ${margin.top + plotHeight / 2})` }, 'naprężenia σ [MPa]'));

    const below = [];
    const above = [];
    for (let k = 0; k <= curvePoints; ++k) {
      const l = (limit * k) / curvePoints;
      below.push([l, stress(l, limit)]);
      const m = limit + ((lambdaEnd - limit) * k) / curvePoints;
      above.push([m, stress(m, limit)]);
    }
    const series = [
      { d: path(above), cls: 'chart-euler', name: 'hiperbola Eulera' },
      { d: path(below), cls: 'chart-inelastic', name: options.inelasticName },
      { d: path([[limit, 0], [limit, stress(limit, limit)]]), cls: 'chart-limit',
        name: 'λgr = ' + options.limitText },
      { d: path([[0, sigmaC], [lambdaEnd, sigmaC]]), cls: 'chart-compression',
        name: 'σc = ' + options.sigmaCText },
    ];
    for (const line of series) svg.append(node('path', { d: line.d, class: line.cls }));

    svg.append(node('circle', { cx: x(lambda), cy: y(sigmaCritical), r: 5.5, class: 'chart-point',
      id: 'designPoint', 'data-lambda': String(lambda), 'data-stress': String(sigmaCritical) }));
    const labelLeft = x(lambda) > width - 200;
    svg.append(node('text', { x: x(lambda) + (labelLeft ? -10 : 10), y: y(sigmaCritical) - 10,
      class: 'chart-point-label', 'text-anchor': labelLeft ? 'end' : 'start' }, options.pointText));

    // The legend, two entries a row under the axis title.
    const legend = [...series.map((line) => ({ cls: line.cls, name: line.name })),
      { cls: 'chart-window', name: 'λ 100–150 („Oblicz”)' },
      { cls: 'chart-point', name: 'punkt projektu' }];
    legend.forEach((entry, k) => {
      const left = margin.left + (k % 3) * 190;
      const top = height - 34 + Math.floor(k / 3) * 18;
      svg.append(entry.cls === 'chart-point' || entry.cls === 'chart-window'
        ? node('rect', { x: left, y: top - 9, width: 18, height: 10, class: entry.cls })
        : node('path', { d: `M${left} ${top - 4} h18`, class: entry.cls }));
      svg.append(node('text', { x: left + 24, y: top, class: 'chart-legend' }, entry.name));
    });
    return svg;
  }

  return { draw };
}());
