// The studio answers only its own page. A request without the run's token, with a wrong one, or
// with a Host header other than the loopback address it listens on is refused; and a page
// served from another port of the same machine, in the same browser, can change nothing and
// never learns the token.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import http from 'node:http';
import { createClient } from '../../web/protocol.js';
import { openPage, openFilter, CONTOURA } from './studio.mjs';
import { useStudio } from './fixture.mjs';

let url;
let token;
let client;
const studio = useStudio({}, async ({ page, url: printed }) => {
  url = printed;
  token = url.searchParams.get('token');
  client = createClient({ base: url.origin, token });
  // Something to lose: a filter command's art, its undo step, and both stored records.
  const dialog = await openFilter(page, CONTOURA);
  await dialog.getByRole('button', { name: 'OK' }).click();
  await dialog.waitFor({ state: 'detached' });
  await client.loadRecord('morfle', JSON.stringify({ bend: -20 }));
});

function request(path, headers = {}, method = 'GET', body = undefined) {
  return new Promise((resolve, reject) => {
    const sent = http.request({ host: '127.0.0.1', port: url.port, path, method, headers },
                              (response) => {
                                response.resume();
                                response.on('end', () => resolve(response.statusCode));
                              });
    sent.on('error', reject);
    sent.end(body);
  });
}

test('requests are refused without the token, with another token or a foreign Host', async () => {
  const own = `127.0.0.1:${url.port}`;
  const json = { Host: own, 'Content-Type': 'application/json', 'X-Studio-Token': token };
  const seed = '{"type":"new-seed"}';
  const cases = [
    // path, headers, method, expected status
    [`/?token=${token}`, { Host: own }, 'GET', 200],
    ['/', { Host: own }, 'GET', 200],  // the page's files need no token: they hold none
    ['/web/main.js', { Host: own }, 'GET', 200],
    ['/api/state', { Host: own, 'X-Studio-Token': token }, 'GET', 200],
    ['/api/state', { Host: `localhost:${url.port}`, 'X-Studio-Token': token }, 'GET', 200],
    ['/api/state', { Host: own, Cookie: `studio_token=${token}` }, 'GET', 403],
    ['/api/state', { Host: own }, 'GET', 403],
    [`/api/state?token=${token}`, { Host: own }, 'GET', 403],
    ['/api/state', { Host: own, 'X-Studio-Token': `${token}x` }, 'GET', 403],
    ['/api/command', { Host: own, 'Content-Type': 'application/json' }, 'POST', 403],
    ['/api/command', { ...json, Origin: 'http://127.0.0.1:1' }, 'POST', 403],
    ['/api/command', { ...json, 'Sec-Fetch-Site': 'same-site' }, 'POST', 403],
    ['/api/command', { ...json, 'Content-Type': 'text/plain' }, 'POST', 415],
    // A page elsewhere that resolves its own name to this machine (DNS rebinding).
    [`/?token=${token}`, { Host: `evil.example:${url.port}` }, 'GET', 403],
    ['/api/state', { Host: `evil.example:${url.port}`, 'X-Studio-Token': token }, 'GET', 403],
    ['/api/command', { ...json, Host: 'evil.example' }, 'POST', 403],
  ];
  for (const [path, headers, method, status] of cases) {
    assert.equal(await request(path, headers, method, method === 'POST' ? seed : undefined), status,
                 `${method} ${path} with ${JSON.stringify(headers)}`);
  }
});

// Serves the attacker's page on another loopback port and keeps every request it receives.
function startAttacker(target) {
  const received = [];
  const page = `<!doctype html><title>elsewhere</title><body><script>
    const target = ${JSON.stringify(target)};
    const attempts = ${JSON.stringify(ATTEMPTS)};
    for (const [path, head, tail] of attempts) {
      fetch(target + path, { method: 'POST', mode: 'no-cors', credentials: 'include',
                             headers: { 'Content-Type': 'text/plain' }, body: head + tail })
        .catch(() => {});
      // A form post of the same body: its one field's name and value joined by "=".
      const frame = document.createElement('iframe');
      frame.name = 'f' + Math.random();
      document.body.append(frame);
      const form = Object.assign(document.createElement('form'),
        { method: 'POST', action: target + path, enctype: 'text/plain', target: frame.name });
      const field = Object.assign(document.createElement('input'),
        { type: 'hidden', name: head, value: tail });
      form.append(field);
      document.body.append(form);
      form.submit();
      new Image().src = target + path;
    }
    setTimeout(() => fetch('/done', { method: 'POST' }), 2000);
  </script>`;
  let done;
  const finished = new Promise((resolve) => { done = resolve; });
  const server = http.createServer((req, res) => {
    let body = '';
    req.on('data', (chunk) => { body += chunk; });
    req.on('end', () => {
      received.push({ url: req.url, headers: req.headers, body });
      if (req.url === '/done') done();
      res.writeHead(200, { 'Content-Type': 'text/html' }).end(req.url === '/' ? page : '');
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () =>
    resolve({ port: server.address().port, received, finished, close: () => server.close() })));
}

// Every state-changing request: path, and a body in two parts that a form can send as one
// field's name and value (joined by "=") and that stays valid that way.
const ATTEMPTS = [
  ['/api/command', '{"type":"new-document","width":100,"height":100,"x":"', '"}'],
  ['/api/command', '{"type":"undo","x":"', '"}'],
  ['/api/command', '{"type":"open-filter","filter":"morfle","x":"', '"}'],
  ['/api/command', '{"type":"select-all","x":"', '"}'],
  ['/api/command', '{"type":"new-seed","x":"', '"}'],
  ['/api/open', '<svg xmlns="http://www.w3.org/2000/svg" width="5" height="5"><desc>', '</desc></svg>'],
  ['/api/record?filter=morfle', '{"bend":50,"x":"', '"}'],
  ['/api/record?filter=contoura', '{"x":"', '"}'],
];

test('a page on another port of this machine can change nothing and never sees the token',
     async () => {
       const before = {
         document: await client.documentText('json'),
         morfle: await client.record('morfle'),
         contoura: await client.record('contoura'),
         state: await client.state(),
       };
       assert.equal(before.state.undo.label, 'Undo Contoura');

       const attacker = await startAttacker(url.origin);
       const evil = await studio.context.newPage();
       await evil.goto(`http://127.0.0.1:${attacker.port}/`);
       await attacker.finished;
       await evil.close();
       attacker.close();

       const afterwards = await client.state();
       assert.equal(await client.documentText('json'), before.document);
       assert.deepEqual(await client.record('morfle'), before.morfle);
       assert.deepEqual(await client.record('contoura'), before.contoura);
       assert.deepEqual(afterwards.undo, before.state.undo);
       assert.deepEqual(afterwards.selection, before.state.selection);
       assert.equal(afterwards.runSeed, before.state.runSeed);
       assert.equal(afterwards.dialog, null);

       assert.ok(attacker.received.some((r) => r.url === '/done'), 'the attack ran');
       for (const r of attacker.received) {
         assert.ok(!JSON.stringify(r).includes(token), `the token reached ${r.url}`);
       }
     });

test('the page keeps the token for its tab and out of the address bar', async () => {
  const { page, context } = studio;
  assert.equal(new URL(page.url()).searchParams.get('token'), null);
  // The page draws the document only when its requests are answered.
  await page.reload();
  await page.locator('#document[data-art-version]').waitFor();
  assert.equal(await page.locator('#messages').textContent(), '');
  const second = await context.newPage();
  await openPage(second, url);
  assert.equal(new URL(second.url()).searchParams.get('token'), null);
  assert.equal(await second.locator('#messages').textContent(), '');
  await second.close();
});
