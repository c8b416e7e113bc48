// The assembly drawing beside the analysis: the core draws it ("drawing" of the analysis run, as
// SVG and DXF from the same model as the desktop's and the command line's); the page shows the
// SVG and offers both files. The PDF is the browser's own: the drawing alone in a window whose
// print stylesheet asks for an A3 landscape page without margins (the sheet has its own), so
// "Zapisz jako PDF" in the print dialog gives the sheet at its size. cairo, the desktop's PDF
// writer, is not built for WebAssembly.
'use strict';

const JackDrawing = {
  // Fills the element with the drawing and its downloads, or empties it when there is none.
  show(container, drawing) {
    container.replaceChildren();
    if (!drawing) return;
    const heading = document.createElement('h3');
    heading.textContent = 'Rysunek złożeniowy';
    container.append(heading);
    if (drawing.error) {
      const problem = document.createElement('p');
      problem.className = 'colour-red';
      problem.textContent = drawing.error;
      container.append(problem);
      return;
    }
    const sheet = document.createElement('div');
    sheet.id = 'drawingSheet';
    sheet.className = 'drawing-sheet';
    sheet.innerHTML = drawing.svg.replace(/^<\?xml[^>]*>\s*/, '');
    const svg = sheet.querySelector('svg');
    svg.setAttribute('width', '100%');
    svg.removeAttribute('height');
    svg.setAttribute('role', 'img');
    svg.setAttribute('aria-label', 'Rysunek złożeniowy, arkusz ' + drawing.sheet + ', podziałka 1:'
      + drawing.scale);
    container.append(sheet);

    const links = document.createElement('p');
    links.className = 'drawing-downloads';
    const download = (id, text, name, type, content) => {
      const link = document.createElement('a');
      link.id = id;
      link.textContent = text;
      link.download = name;
      // DXF in code page 1250: its bytes as written, not re-encoded as UTF-8.
      const bytes = type === 'image/vnd.dxf'
        ? Uint8Array.from(content, (c) => c.charCodeAt(0) & 0xff) : content;
      link.href = URL.createObjectURL(new Blob([bytes], { type }));
      links.append(link, ' ');
    };
    download('drawingSvg', 'Pobierz SVG', 'rysunek.svg', 'image/svg+xml', drawing.svg);
    download('drawingDxf', 'Pobierz DXF', 'rysunek.dxf', 'image/vnd.dxf', drawing.dxf);
    const print = document.createElement('button');
    print.type = 'button';
    print.id = 'drawingPdf';
    print.textContent = 'Drukuj do PDF (A3)…';
    print.addEventListener('click', () => JackDrawing.print(drawing));
    links.append(print);
    container.append(links);
  },

  // The print stylesheet's page: the sheet alone, A3 (or A2) landscape, no margins.
  printDocument(drawing) {
    const size = drawing.sheet === 'A2' ? 'A2 landscape' : 'A3 landscape';
    return '<!DOCTYPE html><html lang="pl"><head><meta charset="utf-8"><title>Podnośnik śrubowy'
      + '</title><style>@page { size: ' + size + '; margin: 0 } html, body { margin: 0 }'
      + ' svg { display: block }</style></head><body>'
      + drawing.svg.replace(/^<\?xml[^>]*>\s*/, '') + '</body></html>';
  },

  print(drawing) {
    const window_ = window.open('', '_blank');
    if (!window_) return;
    window_.document.write(JackDrawing.printDocument(drawing));
    window_.document.close();
    window_.focus();
    window_.print();
  },
};
