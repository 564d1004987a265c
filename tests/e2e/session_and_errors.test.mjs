// One session in two tabs, and what the page shows when the studio refuses something.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { writeFile, mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import {
  openPage, openFilter, CONTOURA, chooseMenu, picture, waitForArt, artVersion,
} from './studio.mjs';
import { useStudio } from './fixture.mjs';

const studio = useStudio();
let files;
before(async () => {
  files = await mkdtemp(path.join(tmpdir(), 'studio-files-'));
});
after(async () => {
  await rm(files, { recursive: true, force: true });
});

test('a second tab follows the same session', async () => {
  const { page, context, url } = studio;
  const second = await context.newPage();
  await openPage(second, url);
  const before = await artVersion(second);

  const dialog = await openFilter(page, CONTOURA);
  const mirrored = second.getByRole('dialog', { name: 'Contoura / 8pt Plug-in' });
  await mirrored.waitFor();
  await waitForArt(second, before);
  // Each tab is looked at in front, as a person switching tabs would.
  await second.bringToFront();
  const mirroredPicture = await picture(second);
  await page.bringToFront();
  assert.ok(mirroredPicture.equals(await picture(page)), 'the same preview');

  // A gesture in the second tab reaches the first.
  await mirrored.getByRole('button', { name: 'Cancel' }).click();
  await dialog.waitFor({ state: 'detached' });
  await second.close();
});

async function chooseFile(page, entry, name, text) {
  const file = path.join(files, name);
  await writeFile(file, text);
  const [chooser] = await Promise.all([page.waitForEvent('filechooser'),
                                       chooseMenu(page, 'File', entry)]);
  await chooser.setFiles(file);
}

test('a drawing that cannot be read is refused with a message; the document stays', async () => {
  const { page } = studio;
  const before = await picture(page);
  await chooseFile(page, 'Open SVG…', 'broken.svg',
                   '<svg xmlns="http://www.w3.org/2000/svg"><path d=');
  const alert = page.getByRole('alert');
  await alert.waitFor();
  assert.match(await alert.textContent(), /broken\.svg/);
  assert.ok((await picture(page)).equals(before));
});

test('a record that is not the filter\'s is refused with a message', async () => {
  const { page } = studio;
  await chooseFile(page, 'Load Contoura record…', 'record.json', '{"coreRadius": "wide"}');
  const alert = page.getByRole('alert');
  await alert.filter({ hasText: 'record.json' }).waitFor();
});
