// One record and one run seed give one picture however the dialog got there: with random
// placement, a value edit keeps every shape where it was while Shuffle moves them, and Preview
// off then OK gives what Preview on then OK gives.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  openFilter, CONTOURA, chooseMenu, chooseEntry, andDrawn, documentJson, allArt,
} from './studio.mjs';
import { useStudio } from './fixture.mjs';

let page;
useStudio({}, (opened) => {
  page = opened.page;
});

// The centre of each generated shape: the middle of its anchors' bounding box.
async function centres() {
  return allArt(await documentJson(page)).filter((a) => a.type === 'path').map((path) => {
    const xs = path.segments.map((s) => s.anchor[0]);
    const ys = path.segments.map((s) => s.anchor[1]);
    return [(Math.min(...xs) + Math.max(...xs)) / 2, (Math.min(...ys) + Math.max(...ys)) / 2];
  });
}

const near = (a, b) => a.length === b.length &&
  a.every(([x, y], i) => Math.abs(x - b[i][0]) < 1e-3 && Math.abs(y - b[i][1]) < 1e-3);

async function typeInto(dialog, name, value) {
  const field = dialog.getByRole('spinbutton', { name, exact: true });
  await andDrawn(page, async () => {
    await field.fill(value);
    await field.press('Enter');
  });
}

test('a radius keeps every random centre; Shuffle moves them', async () => {
  const dialog = await openFilter(page, CONTOURA);
  await dialog.getByRole('button', { name: 'Create', exact: true }).click();
  await chooseEntry(page, dialog, 'Place shape anywhere in document');
  await typeInto(dialog, 'Number of shapes', '8');
  const placed = await centres();
  assert.equal(placed.length, 8);

  await dialog.getByRole('button', { name: 'Shape', exact: true }).click();
  await typeInto(dialog, 'Shape outer radius (p)', '140');
  assert.ok(near(await centres(), placed), 'the shapes stay where they were');

  await andDrawn(page, () => dialog.getByRole('button', { name: 'Shuffle' }).click());
  assert.ok(!near(await centres(), placed), 'Shuffle places them anew');

  await dialog.getByRole('button', { name: 'OK' }).click();
  await dialog.waitFor({ state: 'detached' });
  await andDrawn(page, () => chooseMenu(page, 'Edit', 'Undo Contoura'));
});

// Runs Contoura on its stored record, with Preview switched off first or not; the document.
async function runWithPreview(on) {
  const dialog = await openFilter(page, CONTOURA);
  if (!on) await dialog.getByRole('checkbox', { name: 'Preview' }).click();
  await dialog.getByRole('button', { name: 'OK' }).click();
  await dialog.waitFor({ state: 'detached' });
  const json = await documentJson(page);
  await andDrawn(page, () => chooseMenu(page, 'Edit', 'Undo Contoura'));
  return json;
}

test('Preview off then OK gives the same document as Preview on then OK', async () => {
  const withPreview = await runWithPreview(true);
  assert.ok(allArt(withPreview).length > 0);
  assert.deepEqual(await runWithPreview(false), withPreview);
});
