// Slow clients and long polls cannot hold the studio: with 20 of each connected, a command is
// still carried out and answered (bench/studio/slow_clients.mjs times it).

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { rm } from 'node:fs/promises';
import { createClient } from '../../web/protocol.js';
import { startServer } from './studio.mjs';
import { holdWorkers } from './security_load.mjs';

test('a command is answered while 20 slow clients and 20 long polls are connected', async () => {
  const server = startServer(['--seed', '3']);
  const url = await server.url;
  const token = url.searchParams.get('token');
  const client = createClient({ base: url.origin, token });
  const held = await holdWorkers(url, token, { slow: 20, polls: 20 });
  try {
    const state = await client.newDocument(300, 200);
    assert.deepEqual(state.page, { width: 300, height: 200 });
    // Polls beyond the limit are answered at once with the current state.
    assert.equal((await client.state(state.version + 1000)).version, state.version);
  } finally {
    held.release();
    assert.equal((await server.stop()).code, 0);
    await rm(server.stateHome, { recursive: true, force: true });
  }
});
