// A plain static web server for the built site, as any host would serve the folder: files with
// their types, nothing else. Records the paths asked for; refuse() makes it answer nothing, as a
// network that is gone.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

export async function serveSite(folder) {
  const requests = [];
  let refusing = false;
  const server = createServer(async (request, response) => {
    if (refusing) {
      request.socket.destroy();
      return;
    }
    const path = decodeURIComponent(new URL(request.url, 'http://host').pathname);
    requests.push(request.url);
    const file = normalize(join(folder, path.endsWith('/') ? path + 'index.html' : path));
    try {
      if (!file.startsWith(normalize(folder))) throw new Error('outside the site');
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': types[extname(file)] ?? 'application/octet-stream',
        'Cache-Control': 'no-cache' });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    requests,
    refuse() {
      refusing = true;
      server.closeAllConnections();
    },
    accept() {
      refusing = false;
    },
    close() {
      server.closeAllConnections();
      return new Promise((resolve) => server.close(resolve));
    },
  };
}
