// The menu's own boxes (a filter's About box, a new document of a chosen page size) and a
// drawing dropped on the document.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { chooseMenu, documentJson, andDrawn, allArt, root } from './studio.mjs';
import { useStudio } from './fixture.mjs';

const studio = useStudio();

test('Help shows each filter\'s About box', async () => {
  const { page } = studio;
  for (const name of ['Contoura', 'Morfle']) {
    await chooseMenu(page, 'Help', `About ${name}…`);
    const box = page.getByRole('dialog', { name: 'About' });
    await box.waitFor();
    assert.match(await box.textContent(), new RegExp(name));
    await box.getByRole('button', { name: 'OK' }).click();
    await box.waitFor({ state: 'hidden' });
  }
});

test('New document makes an empty page of the chosen size', async () => {
  const { page } = studio;
  await chooseMenu(page, 'File', 'New document…');
  const box = page.getByRole('dialog', { name: 'New document' });
  await box.getByRole('combobox', { name: 'Page size' }).selectOption({ label: 'A4' });
  assert.equal(await box.getByRole('spinbutton', { name: 'Width (pt)' }).inputValue(), '595.28');
  await box.getByRole('spinbutton', { name: 'Height (pt)' }).fill('800');
  await andDrawn(page, () => box.getByRole('button', { name: 'Create' }).click());
  const json = await documentJson(page);
  assert.ok(Math.abs(json.page.width - 595.28) < 1e-3 && json.page.height === 800);
});

test('an SVG file dropped on the document opens it', async () => {
  const { page } = studio;
  const svg = await readFile(path.join(root, 'samples/drawing.svg'), 'utf8');
  const drop = await page.evaluateHandle((text) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([text], 'drawing.svg', { type: 'image/svg+xml' }));
    return transfer;
  }, svg);
  await andDrawn(page, () => page.locator('#document-pane').dispatchEvent('drop', { dataTransfer: drop }));
  const json = await documentJson(page);
  assert.deepEqual([json.page.width, json.page.height], [300, 200]);
  assert.ok(allArt(json).length > 5);
});
