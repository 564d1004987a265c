// The studio saves the document and the stored records after every change: killed, it comes
// back as it was after the last OK; ended by a signal, it ends cleanly and starts afresh
// unless asked to recover.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync } from 'node:fs';
import { rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { createClient } from '../../web/protocol.js';
import { startServer } from './studio.mjs';

async function start(stateHome, args = []) {
  const server = startServer(['--seed', '5', ...args], { stateHome });
  const url = await server.url;
  return { server, client: createClient({ base: url.origin, token: url.searchParams.get('token') }) };
}

// What must come back: the document and both filters' records.
async function work(client) {
  return {
    svg: await client.documentText('svg'),
    contoura: await client.record('contoura'),
    morfle: await client.record('morfle'),
  };
}

// Contoura, then Morfle on everything, each closed with OK.
async function twoCommands(client) {
  await client.openFilter('contoura');
  await client.type((await client.state()).dialog.items.find((i) => i.type === 'ADM Spin Edit Type').id, '3');
  await client.ok();
  await client.selectAll();
  await client.openFilter('morfle');
  await client.ok();
}

test('killed after two OKs, the studio starts again with the document and both records', async () => {
  const stateHome = mkdtempSync(path.join(tmpdir(), 'studio-state-'));
  try {
    const first = await start(stateHome);
    const fresh = await work(first.client);
    await twoCommands(first.client);
    const saved = await work(first.client);
    assert.notEqual(saved.svg, fresh.svg);
    assert.notDeepEqual(saved.contoura, fresh.contoura);
    first.server.kill('SIGKILL');
    assert.equal((await first.server.exited).signal, 'SIGKILL');

    const second = await start(stateHome);
    assert.deepEqual(await work(second.client), saved);
    const state = await second.client.state();
    assert.match(state.messages.map((m) => m.text).join('\n'), /Your work saved at .* is back/);
    assert.equal((await second.server.stop()).code, 0);
  } finally {
    await rm(stateHome, { recursive: true, force: true });
  }
});

test('a signal ends the studio cleanly; the next start is fresh unless it recovers', async () => {
  for (const signal of ['SIGHUP', 'SIGTERM', 'SIGINT']) {
    const stateHome = mkdtempSync(path.join(tmpdir(), 'studio-state-'));
    try {
      const first = await start(stateHome);
      const fresh = await work(first.client);
      await first.client.newDocument(300, 200);
      const saved = await work(first.client);
      first.server.kill(signal);
      assert.equal((await first.server.exited).code, 0, signal);

      const again = await start(stateHome);
      assert.deepEqual(await work(again.client), fresh, `${signal}: a clean end starts afresh`);
      again.server.kill('SIGKILL');  // before any change, so the save is still the first run's
      await again.server.exited;

      const recovered = await start(stateHome, ['--recover']);
      assert.deepEqual(await work(recovered.client), saved, `${signal}: --recover`);
      await recovered.server.stop();
    } finally {
      await rm(stateHome, { recursive: true, force: true });
    }
  }
});
