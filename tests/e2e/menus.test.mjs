// The menu's own boxes (a filter's About box, a new document of a chosen page size), a drawing
// dropped on the document, and a filter's stored record downloaded and loaded.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile, writeFile, mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import {
  chooseMenu, documentJson, download, andDrawn, allArt, openFilter, CONTOURA, root,
} from './studio.mjs';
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
  const pane = page.locator('#document-pane');
  await andDrawn(page, () => pane.dispatchEvent('drop', { dataTransfer: drop }));
  const json = await documentJson(page);
  assert.deepEqual([json.page.width, json.page.height], [300, 200]);
  assert.ok(allArt(json).length > 5);
});

test('a filter\'s record downloads as JSON and, changed, loads back into its dialog', async () => {
  const { page } = studio;
  const record = JSON.parse(await download(page, 'Download Contoura record'));
  assert.equal(typeof record.shapeCount, 'number');
  const file = path.join(await mkdtemp(path.join(tmpdir(), 'studio-record-')), 'contoura.json');
  await writeFile(file, JSON.stringify({ ...record, shapeCount: 7, currentPage: 4 }));
  const [chooser] = await Promise.all([page.waitForEvent('filechooser'),
                                       chooseMenu(page, 'File', 'Load Contoura record…')]);
  await chooser.setFiles(file);
  await page.getByRole('status').filter({ hasText: 'Contoura starts from contoura.json now.' })
    .waitFor();

  // The dialog opens on the record's page with its values.
  const dialog = await openFilter(page, CONTOURA);
  const shapes = dialog.getByRole('spinbutton', { name: 'Number of shapes' });
  assert.equal(await shapes.inputValue(), '7');
  await dialog.getByRole('button', { name: 'Cancel' }).click();
  await dialog.waitFor({ state: 'detached' });
  await rm(path.dirname(file), { recursive: true, force: true });
});
