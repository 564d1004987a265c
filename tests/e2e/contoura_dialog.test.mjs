// The shape filter's own dialog in the studio: drawn from the toolkit's items at their places,
// its pages, presets and variation buttons redrawing the preview, Cancel and OK.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import {
  openFilter, CONTOURA, andDrawn, chooseEntry, picture, download, documentJson, allArt,
  filterhost, root,
} from './studio.mjs';
import { useStudio } from './fixture.mjs';

let page;
let blank;
useStudio({}, async ({ page: opened }) => {
  page = opened;
  blank = await picture(page);
});

// The toolkit's own description of the dialog as it opens, from the command line.
function toolkitItems() {
  const out = execFileSync(filterhost, ['contoura', '--seed', '1', '--dump-dialog', '--cancel'],
                           { cwd: root, encoding: 'utf8' });
  return JSON.parse(out.slice(out.indexOf('{'), out.lastIndexOf('}') + 1)).items;
}

// The shown items' rectangles in dialog pixels, as the page draws them.
async function shownRects(dialog) {
  const face = await dialog.locator('.face').boundingBox();
  const rects = new Map();
  for (const element of await dialog.locator('.face > [data-item]:visible').all()) {
    const box = await element.boundingBox();
    rects.set(Number(await element.getAttribute('data-item')),
              [box.x - face.x, box.y - face.y, box.x + box.width - face.x,
               box.y + box.height - face.y].map(Math.round));
  }
  return rects;
}

const PAGES = [
  // name, members shown besides the 20 items that belong to no page
  ['Shape', 16], ['Points', 24], ['Direction', 18], ['Create', 18], ['Settings', 29],
];

test('the dialog shows its 125 items at their rectangles, page 1 first', async () => {
  const dialog = await openFilter(page, CONTOURA);
  const expected = toolkitItems();
  assert.equal(expected.length, 125);
  await dialog.getByRole('heading', { name: 'Contoura / 8pt Plug-in' }).waitFor();
  assert.equal(await dialog.locator('.face > [data-item]').count(), 125);

  const rects = await shownRects(dialog);
  assert.deepEqual([...rects.keys()].sort((a, b) => a - b),
                   expected.filter((i) => i.shown).map((i) => i.id).sort((a, b) => a - b));
  for (const item of expected.filter((i) => i.shown)) {
    assert.deepEqual(rects.get(item.id), item.rect, `item ${item.id}`);
  }
  assert.ok(await dialog.getByRole('spinbutton', { name: 'Shape core radius (p)' }).isVisible());
});

test('the five page buttons switch pages', async () => {
  const dialog = page.getByRole('dialog');
  const expected = new Map(toolkitItems().map((i) => [i.id, i.rect]));
  for (const [name, members] of [...PAGES.slice(1), PAGES[0]]) {
    await dialog.getByRole('button', { name, exact: true }).click();
    // The shown page's name turns bold, and it alone.
    await dialog.locator('.static.bold', { hasText: name }).waitFor();
    assert.deepEqual(await dialog.locator('.static.bold').allTextContents(), [name]);
    const rects = await shownRects(dialog);
    assert.equal(rects.size, members + 20, `page ${name}`);
    for (const [id, rect] of rects) assert.deepEqual(rect, expected.get(id), `item ${id}`);
  }
});

test('a preset and Tumble redraw the preview; Cancel restores the empty document', async () => {
  const dialog = page.getByRole('dialog');
  const first = await picture(page);
  assert.ok(!first.equals(blank), 'the dialog opens with a preview');
  await chooseEntry(page, dialog, 'Star');
  const star = await picture(page);
  assert.ok(!star.equals(first), 'Star changes the preview');
  await andDrawn(page, () => dialog.getByRole('button', { name: 'Tumble' }).click());
  assert.ok(!(await picture(page)).equals(star), 'Tumble changes it again');

  await andDrawn(page, () => dialog.getByRole('button', { name: 'Cancel' }).click());
  await dialog.waitFor({ state: 'detached' });
  assert.ok((await picture(page)).equals(blank), 'the page is empty again');
  assert.equal(allArt(await documentJson(page)).length, 0);
});

test('OK keeps the preview, and the SVG download holds it', async () => {
  const dialog = await openFilter(page, CONTOURA);
  await chooseEntry(page, dialog, 'Multi shapes 1');
  const preview = await picture(page);
  const drawnPaths = Number(await page.locator('#document').getAttribute('data-paths'));
  await dialog.getByRole('button', { name: 'OK' }).click();
  await dialog.waitFor({ state: 'detached' });
  assert.ok((await picture(page)).equals(preview), 'the preview stays');

  const json = await documentJson(page);
  const paths = allArt(json).filter((a) => a.type === 'path');
  assert.equal(paths.length, drawnPaths);
  const svg = await download(page, 'Download SVG');
  assert.ok((svg.match(/<path\b/g) ?? []).length >= drawnPaths, 'every shape is in the SVG');
});
