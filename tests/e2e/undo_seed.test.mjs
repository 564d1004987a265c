// Undo and Redo of whole filter commands, "New seed", and a record and seed that give the same
// picture again after the page is reloaded.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import {
  openStudio, openPage, openFilter, CONTOURA, chooseMenu, andDrawn, picture,
} from './studio.mjs';

let studio;
let page;
let blank;
before(async () => {
  studio = await openStudio();
  page = studio.page;
  blank = await picture(page);
});
after(async () => {
  await studio.close();
});

const seedShown = async () => (await page.locator('#status').textContent()).match(/· seed (\d+)/)[1];

// Opens Contoura, chooses a preset with random placement and closes with OK.
async function runContoura(preset) {
  const dialog = await openFilter(page, CONTOURA);
  if (preset) {
    const presets = dialog.getByRole('combobox')
      .filter({ has: page.getByRole('option', { name: preset, exact: true }) });
    await andDrawn(page, () => presets.selectOption({ label: preset }));
  }
  await dialog.getByRole('button', { name: 'OK' }).click();
  await dialog.waitFor({ state: 'detached' });
  return picture(page);
}

// Redo and New seed give back the same picture only with the host's run seeds.
const RUN_SEEDS = { todo: 'the host does not keep run seeds yet' };

test('Undo and Redo take back and bring back a filter command', RUN_SEEDS, async () => {
  const result = await runContoura('Multi shapes 1');
  assert.ok(!result.equals(blank));
  await andDrawn(page, () => chooseMenu(page, 'Edit', 'Undo Contoura'));
  assert.ok((await picture(page)).equals(blank), 'undone');
  await andDrawn(page, () => chooseMenu(page, 'Edit', 'Redo Contoura'));
  assert.ok((await picture(page)).equals(result), 'redone');
  await andDrawn(page, () => chooseMenu(page, 'Edit', 'Undo Contoura'));
});

test('New seed changes the picture; a record and a seed give one picture after a reload', RUN_SEEDS,
     async () => {
  const first = await runContoura();
  await andDrawn(page, () => chooseMenu(page, 'Edit', 'Undo Contoura'));

  const seed = await seedShown();
  await chooseMenu(page, 'Edit', 'New seed');
  await page.waitForFunction((old) => !document.getElementById('status').textContent
    .includes(`· seed ${old} `), seed);
  const second = await runContoura();
  assert.ok(!second.equals(first), 'another seed, another picture');
  await andDrawn(page, () => chooseMenu(page, 'Edit', 'Undo Contoura'));

  // The same stored record and the same seed, in a freshly loaded page.
  await openPage(page, studio.url);
  assert.ok((await picture(page)).equals(blank));
  assert.ok((await runContoura()).equals(second), 'the same picture again');
});
