// How long a change in the studio's page takes to reach the screen as a new preview: from the
// moment a spin edit's change is sent to the first frame after the new art is drawn (server
// work, the binary art transfer, building the Path2D objects and drawing them).
//
//   node bench/studio/preview_latency.mjs [--runs N] [--largest-runs N]
//
// FILTERHOST names the program (default: the Release build at build/release/app/filterhost).
// It measures the preset "Multi shapes 2" (100 shapes) and the largest run the dialog allows
// (400 shapes with 60 sketch copies each: the preset's unpainted copies, then stroked), and prints
// the median, the 90th percentile and where the time goes: until the art is in the page (the
// server's command and engine, the transfer: the art is asked for right behind the command),
// building the paths, the drawing calls; the rest of the total is the frame's rasterizing.

import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';

const { values: options } = parseArgs({
  options: {
    runs: { type: 'string', default: '30' },
    'largest-runs': { type: 'string', default: '7' },
  },
});
const here = path.dirname(fileURLToPath(import.meta.url));
process.env.FILTERHOST ??= path.resolve(here, '../../build/release/app/filterhost');
const { openStudio, openFilter, CONTOURA, andDrawn, chooseEntry } =
  await import('../../tests/e2e/studio.mjs');

// Sends one value to a spin edit as the page does on Enter, and resolves with the times of the
// change's way to the screen.
function change(spin, value) {
  return spin.evaluate((input, text) => new Promise((resolve) => {
    const canvas = document.getElementById('document');
    const t0 = performance.now();
    canvas.addEventListener('studio:drawn', (event) => {
      const drawn = performance.now();
      // The frame that shows it: after the next animation frame has been produced.
      requestAnimationFrame(() => setTimeout(() => resolve({
        totalMs: performance.now() - t0, commandAndFetchMs: drawn - t0 - event.detail.buildMs
          - event.detail.drawMs, ...event.detail,
      })));
    }, { once: true });
    input.value = text;
    input.dispatchEvent(new Event('change'));
  }), value);
}

const percentile = (values, p) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(p * (sorted.length - 1) + 0.5))];
};

function summary(name, samples) {
  const keys = ['totalMs', 'commandAndFetchMs', 'fetchMs', 'buildMs', 'drawMs'];
  const at = (key, p) => percentile(samples.map((s) => s[key]), p).toFixed(1).padStart(7);
  const row = (key) => `${key.padEnd(18)} median ${at(key, 0.5)}  p90 ${at(key, 0.9)}`;
  console.log(`\n${name}: ${samples.length} changes, ${samples[0].paths} paths drawn`);
  for (const key of keys) console.log(`  ${row(key)}`);
}

async function measure(spin, runs, base) {
  const samples = [];
  for (let i = 0; i < runs; ++i) samples.push(await change(spin, String(base + (i % 2 ? 1 : 2))));
  return samples;
}

const studio = await openStudio({ viewport: { width: 1400, height: 900 } });
try {
  const { page } = studio;
  const dialog = await openFilter(page, CONTOURA);
  await chooseEntry(page, dialog, 'Multi shapes 2');
  const outer = dialog.getByRole('spinbutton', { name: 'Shape outer radius (p)' });
  await measure(outer, 3, 60);  // warm up
  summary('"Multi shapes 2"', await measure(outer, Number(options.runs), 60));

  // The largest run: first with the preset's sketch weight 0 (the copies paint nothing), then
  // with the copies stroked at weight 5, so that all 24,400 paths are drawn.
  for (const [weight, fields] of [['0', [['Number of shapes', '400'], ['Sketch repeats', '60']]],
                                  ['5', [['Sketch weight (/10p)', '5']]]]) {
    await dialog.getByRole('button', { name: 'Create', exact: true }).click();
    for (const [name, value] of fields) {
      const field = dialog.getByRole('spinbutton', { name });
      await andDrawn(page, () => field.fill(value).then(() => field.press('Enter')));
    }
    await dialog.getByRole('button', { name: 'Shape', exact: true }).click();
    summary(`400 shapes x 60 sketch copies, sketch weight ${weight}`,
            await measure(outer, Number(options['largest-runs']), 60));
  }
  await dialog.getByRole('button', { name: 'Cancel' }).click();
} finally {
  await studio.close();
}
