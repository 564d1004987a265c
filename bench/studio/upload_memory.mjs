// The studio's resident memory after twelve large drawings (8 to 10 MB of SVG each) are opened
// one after the other, and after a small one: what a large upload leaves behind.
//   node bench/studio/upload_memory.mjs   (FILTERHOST=build/release/app/filterhost to choose)

import { readFileSync } from 'node:fs';
import { rm } from 'node:fs/promises';
import { createClient } from '../../web/protocol.js';
import { startServer } from '../../tests/e2e/studio.mjs';

const residentMb = (pid) =>
  Number(readFileSync(`/proc/${pid}/status`, 'utf8').match(/VmRSS:\s+(\d+)/)[1]) / 1024;

function drawing(megabytes) {
  const rect = (i) => `<rect x="${i % 600}" y="${(i * 7) % 780}" width="9.5" height="4.25" ` +
    `fill="#${(i * 2654435761 % 0xffffff).toString(16).padStart(6, '0')}"/>\n`;
  const parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="612" height="792">\n'];
  let size = 0;
  for (let i = 0; size < megabytes * 1e6; ++i) {
    parts.push(rect(i));
    size += parts.at(-1).length;
  }
  parts.push('</svg>\n');
  return parts.join('');
}

const server = startServer(['--seed', '1']);
const url = await server.url;
const client = createClient({ base: url.origin, token: url.searchParams.get('token') });
const start = residentMb(server.pid);
let peak = start;
for (let i = 0; i < 12; ++i) {
  await client.openSvg(drawing(8 + (i % 3)));
  peak = Math.max(peak, residentMb(server.pid));
}
const afterLarge = residentMb(server.pid);
await client.openSvg(drawing(0.01));
const afterSmall = residentMb(server.pid);
await server.stop();
await rm(server.stateHome, { recursive: true, force: true });
console.log(`resident memory: ${start.toFixed(0)} MB at start, ${peak.toFixed(0)} MB peak, ` +
            `${afterLarge.toFixed(0)} MB after twelve 8-10 MB drawings, ` +
            `${afterSmall.toFixed(0)} MB after a small one`);
