// Undo and Redo of whole filter commands, "New seed", and a record and seed that give the same
// picture again after the page is reloaded.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  openPage, openFilter, CONTOURA, chooseMenu, chooseEntry, andDrawn, picture,
} from './studio.mjs';
import { useStudio } from './fixture.mjs';

let page;
let blank;
const studio = useStudio({}, async ({ page: opened }) => {
  page = opened;
  blank = await picture(page);
});

const runSeedShown = async () =>
  (await page.locator('#status').textContent()).match(/run seed (\d+)/)[1];

// Opens Contoura, chooses a preset with random placement and closes with OK.
async function runContoura(preset) {
  const dialog = await openFilter(page, CONTOURA);
  if (preset) {
    await chooseEntry(page, dialog, preset);
  }
  await dialog.getByRole('button', { name: 'OK' }).click();
  await dialog.waitFor({ state: 'detached' });
  return picture(page);
}

test('Undo and Redo take back and bring back a filter command', async () => {
  const result = await runContoura('Multi shapes 1');
  assert.ok(!result.equals(blank));
  await andDrawn(page, () => chooseMenu(page, 'Edit', 'Undo Contoura'));
  assert.ok((await picture(page)).equals(blank), 'undone');
  await andDrawn(page, () => chooseMenu(page, 'Edit', 'Redo Contoura'));
  assert.ok((await picture(page)).equals(result), 'redone');
  await andDrawn(page, () => chooseMenu(page, 'Edit', 'Undo Contoura'));
});

test('New seed shows another picture; the same record and seed give it again after a reload',
     async () => {
  const dialog = await openFilter(page, CONTOURA);
  const first = await picture(page);
  const seed = await runSeedShown();
  await andDrawn(page, () => chooseMenu(page, 'Edit', 'New seed'));
  assert.notEqual(await runSeedShown(), seed);
  const second = await picture(page);
  assert.ok(!second.equals(first), 'another run seed, another picture');
  await dialog.getByRole('button', { name: 'OK' }).click();
  await dialog.waitFor({ state: 'detached' });
  await andDrawn(page, () => chooseMenu(page, 'Edit', 'Undo Contoura'));

  // The same stored record and the same run seed, in a freshly loaded page.
  await openPage(page, studio.url);
  assert.ok((await picture(page)).equals(blank));
  assert.ok((await runContoura()).equals(second), 'the same picture again');
});
