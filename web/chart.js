// The buckling chart of the full analysis as an SVG picture: σkr against λ exactly as the
// analysis takes it (Euler's hyperbola from the limit slenderness up, Johnson's parabola through
// the screw's Re below it, the limit marked), the compressive stress σc as a level line, the design's
// point labelled, and the slenderness window 100–150 that "Oblicz" accepts shaded. The curves'
// values come from the calculation core (options.stress); this file only draws. Its size does
// not depend on the numbers: a few "nice" ticks per axis and a fixed number of curve points, so
// any design draws within a frame.
'use strict';

const BucklingChart = (function () {
  const SVG = 'http://www.w3.org/2000/svg';
  const width = 640;
  const plotHeight = 274;
  const margin = { left: 72, right: 20, top: 36 };
  const windowFrom = 100; // the slenderness window of "Oblicz"
  const windowTo = 150;
  const curvePoints = 120;
  const mostTicks = 8;

  function node(tag, attributes, text) {
    const element = document.createElementNS(SVG, tag);
    for (const [name, value] of Object.entries(attributes)) element.setAttribute(name, value);
    if (text !== undefined) element.textContent = text;
    return element;
  }

  // A step of 1, 2 or 5 times a power of ten that cuts 0..end into at most mostTicks parts.
  function niceStep(end) {
    const rough = end / mostTicks;
    const power = 10 ** Math.floor(Math.log10(rough));
    return [1, 2, 5, 10].map((m) => m * power).find((step) => step >= rough);
  }

  // The axis's end rounded up to its step, and the step.
  function axis(end) {
    const top = end > 0 && Number.isFinite(end) ? end : 1;
    const step = niceStep(top);
    return { end: Math.ceil(top / step - 1e-9) * step, step };
  }

  // A tick's text with the decimal comma, in the step's precision.
  function tickText(value, step) {
    const decimals = Math.max(0, -Math.floor(Math.log10(step)));
    const text = value.toFixed(Math.min(decimals, 20));
    return Math.abs(value) >= 1e15 ? value.toExponential(1).replace('.', ',')
      : text.replace('.', ',');
  }

  function draw(container, options) {
    const { lambda, limit, sigmaC, sigmaCritical, stress } = options;
    const xAxis = axis(Math.max(200, lambda * 1.15, limit * 1.3));
    const yAxis = axis(Math.max(stress(0), sigmaC, sigmaCritical, stress(limit)) * 1.1);
    const lambdaEnd = xAxis.end;
    const stressEnd = yAxis.end;
    const plotWidth = width - margin.left - margin.right;
    const x = (l) => margin.left + (Math.max(0, Math.min(l, lambdaEnd)) / lambdaEnd) * plotWidth;
    const y = (s) => margin.top + plotHeight - (Math.max(0, Math.min(s, stressEnd)) / stressEnd)
      * plotHeight;
    const path = (points) => points.map(([l, s], k) => (k ? 'L' : 'M') + x(l).toFixed(1) + ' '
      + y(s).toFixed(1)).join(' ');

    const svg = node('svg', { role: 'img', id: 'bucklingChart', 'aria-label': 'Wyboczenie śruby' });
    container.replaceChildren(svg);
    svg.append(node('text', { x: width / 2, y: 20, class: 'chart-title' }, 'Wyboczenie śruby'));
    if (windowFrom < lambdaEnd) {
      svg.append(node('rect', { x: x(windowFrom), y: y(stressEnd),
        width: x(windowTo) - x(windowFrom), height: plotHeight, class: 'chart-window' }));
    }

    for (let k = 0; k * xAxis.step <= lambdaEnd + xAxis.step * 1e-9; ++k) {
      const l = k * xAxis.step;
      svg.append(node('line', { x1: x(l), x2: x(l), y1: y(0), y2: y(0) + 5, class: 'chart-axis' }));
      svg.append(node('text', { x: x(l), y: y(0) + 18, class: 'chart-tick-x' },
        tickText(l, xAxis.step)));
    }
    for (let k = 0; k * yAxis.step <= stressEnd + yAxis.step * 1e-9; ++k) {
      const s = k * yAxis.step;
      svg.append(node('line', { x1: x(0) - 5, x2: x(lambdaEnd), y1: y(s), y2: y(s),
        class: k ? 'chart-grid' : 'chart-axis' }));
      svg.append(node('text', { x: x(0) - 8, y: y(s) + 4, class: 'chart-tick-y' },
        tickText(s, yAxis.step)));
    }
    svg.append(node('line', { x1: x(0), x2: x(0), y1: y(0), y2: y(stressEnd), class: 'chart-axis' }));
    svg.append(node('text', { x: margin.left + plotWidth / 2, y: y(0) + 36, class: 'chart-axis-title' },
      'smukłość λ [–]'));
    svg.append(node('text', { x: 14, y: margin.top + plotHeight / 2, class: 'chart-axis-title',
      transform: `rotate(-90 14 ${margin.top + plotHeight / 2})` }, 'naprężenia σ [MPa]'));

    const below = [];
    const above = [];
    const shownLimit = Math.min(limit, lambdaEnd);
    for (let k = 0; k <= curvePoints; ++k) {
      const l = (shownLimit * k) / curvePoints;
      below.push([l, stress(l)]);
      const m = shownLimit + ((lambdaEnd - shownLimit) * k) / curvePoints;
      above.push([m, stress(m)]);
    }
    const series = [
      { d: path(above), cls: 'chart-euler', name: 'hiperbola Eulera' },
      { d: path(below), cls: 'chart-inelastic', name: options.inelasticName },
      { d: path([[limit, 0], [limit, stress(limit)]]), cls: 'chart-limit',
        name: 'λgr = ' + options.limitText },
      { d: path([[0, sigmaC], [lambdaEnd, sigmaC]]), cls: 'chart-compression',
        name: 'σc = ' + options.sigmaCText },
    ];
    for (const line of series) svg.append(node('path', { d: line.d, class: line.cls }));

    const pointClass = options.passed ? 'chart-point' : 'chart-point chart-point-failed';
    svg.append(node('circle', { cx: x(lambda), cy: y(sigmaCritical), r: 5.5, class: pointClass,
      id: 'designPoint', 'data-lambda': String(lambda), 'data-stress': String(sigmaCritical) }));
    const labelLeft = x(lambda) > width / 2;
    svg.append(node('text', { x: x(lambda) + (labelLeft ? -10 : 10),
      y: Math.max(margin.top + 12, y(sigmaCritical) - 10), class: 'chart-point-label',
      'text-anchor': labelLeft ? 'end' : 'start' }, options.pointText));

    // The legend under the axis title, laid out from its texts' widths: each entry where the
    // row has room for it, else on a new row.
    const legend = [...series.map((line) => ({ cls: line.cls, name: line.name })),
      { cls: 'chart-window', name: 'λ 100–150 („Oblicz”)' },
      { cls: pointClass, name: 'punkt projektu' }];
    const rowHeight = 18;
    const gap = 20;
    let left = margin.left;
    let top = y(0) + 60;
    for (const entry of legend) {
      const label = node('text', { y: top, class: 'chart-legend' }, entry.name);
      svg.append(label);
      const entryWidth = 24 + label.getComputedTextLength();
      if (left > margin.left && left + entryWidth > width - margin.right) {
        left = margin.left;
        top += rowHeight;
        label.setAttribute('y', top);
      }
      label.setAttribute('x', left + 24);
      svg.insertBefore(entry.cls.startsWith('chart-point') || entry.cls === 'chart-window'
        ? node('rect', { x: left, y: top - 9, width: 18, height: 10, class: entry.cls })
        : node('path', { d: `M${left} ${top - 4} h18`, class: entry.cls }), label);
      left += entryWidth + gap;
    }
    const height = top + 12;
    svg.setAttribute('viewBox', `0 0 ${width} ${height}`);
    return svg;
  }

  return { draw, niceStep };
}());
