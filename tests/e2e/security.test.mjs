// The studio answers only its own page: a request without the run's token, with a wrong one,
// or with a Host header other than the loopback address it listens on is refused.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import http from 'node:http';
import { startServer } from './studio.mjs';

let server;
let url;
before(async () => {
  server = startServer();
  url = await server.url;
});
after(async () => {
  await server.stop();
});

function get(path, headers = {}, method = 'GET') {
  return new Promise((resolve, reject) => {
    const request = http.request({ host: '127.0.0.1', port: url.port, path, method, headers },
                                 (response) => {
                                   response.resume();
                                   response.on('end', () => resolve(response.statusCode));
                                 });
    request.on('error', reject);
    request.end(method === 'POST' ? '{"type":"new-seed"}' : undefined);
  });
}

test('requests are refused without the token, with another token or a foreign Host', async () => {
  const token = url.searchParams.get('token');
  const own = `127.0.0.1:${url.port}`;
  const cases = [
    // path, headers, method, expected status
    [`/?token=${token}`, { Host: own }, 'GET', 200],
    ['/api/state', { Host: own, 'X-Studio-Token': token }, 'GET', 200],
    ['/api/state', { Host: `localhost:${url.port}`, Cookie: `studio_token=${token}` }, 'GET', 200],
    ['/', { Host: own }, 'GET', 403],
    ['/?token=0123456789abcdef', { Host: own }, 'GET', 403],
    ['/api/state', { Host: own }, 'GET', 403],
    ['/api/state', { Host: own, 'X-Studio-Token': `${token}x` }, 'GET', 403],
    ['/api/art', { Host: own, Cookie: 'studio_token=nope' }, 'GET', 403],
    ['/web/main.js', { Host: own }, 'GET', 403],
    ['/api/command', { Host: own, 'Content-Type': 'application/json' }, 'POST', 403],
    // A page elsewhere that resolves its own name to this machine (DNS rebinding).
    [`/?token=${token}`, { Host: `evil.example:${url.port}` }, 'GET', 403],
    ['/api/state', { Host: `evil.example:${url.port}`, 'X-Studio-Token': token }, 'GET', 403],
    ['/api/command', { Host: 'evil.example', 'X-Studio-Token': token,
                       'Content-Type': 'application/json' }, 'POST', 403],
  ];
  for (const [path, headers, method, status] of cases) {
    assert.equal(await get(path, headers, method), status,
                 `${method} ${path} with ${JSON.stringify(headers)}`);
  }
});
