// How long a command takes while 20 slow clients and 20 long polls hold connections to the
// studio. Prints the median and worst of 20 commands.
//   node bench/studio/slow_clients.mjs   (FILTERHOST=build/release/app/filterhost to choose)

import { rm } from 'node:fs/promises';
import { createClient } from '../../web/protocol.js';
import { startServer } from '../../tests/e2e/studio.mjs';
import { holdWorkers } from '../../tests/e2e/security_load.mjs';

const server = startServer(['--seed', '3']);
const url = await server.url;
const token = url.searchParams.get('token');
const client = createClient({ base: url.origin, token });
const held = await holdWorkers(url, token, { slow: 20, polls: 20 });
const times = [];
for (let i = 0; i < 20; ++i) {
  const start = performance.now();
  await client.newSeed();
  times.push(performance.now() - start);
}
held.release();
await server.stop();
await rm(server.stateHome, { recursive: true, force: true });
times.sort((a, b) => a - b);
console.log(`command with 20 slow clients and 20 long polls: median ${times[10].toFixed(1)} ms, ` +
            `worst ${times[19].toFixed(1)} ms`);
