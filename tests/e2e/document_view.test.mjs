// The document view: the wheel zooms about the pointer, a drag pans, a double-click fits the
// page again; none of them is a selection.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { screenPoint } from './studio.mjs';
import { useStudio } from './fixture.mjs';

const studio = useStudio();

const view = async (page) =>
  (await page.locator('#document').getAttribute('data-view')).split(',').map(Number);

test('wheel zoom keeps the point under the pointer; drag pans; double-click fits', async () => {
  const { page } = studio;
  const fitted = await view(page);
  const at = await screenPoint(page, 200, 300);
  await page.mouse.move(at.x, at.y);
  await page.mouse.wheel(0, -400);
  await page.waitForFunction((scale) =>
    Number(document.getElementById('document').dataset.view.split(',')[0]) > scale, fitted[0]);
  const still = await screenPoint(page, 200, 300);
  assert.ok(Math.hypot(still.x - at.x, still.y - at.y) < 0.5, 'the point stays under the pointer');

  const [, tx, ty] = await view(page);
  await page.mouse.down();
  await page.mouse.move(at.x + 60, at.y + 25, { steps: 5 });
  await page.mouse.up();
  await page.waitForFunction(([x]) =>
    Number(document.getElementById('document').dataset.view.split(',')[1]) !== x, [tx]);
  const [, tx2, ty2] = await view(page);
  assert.deepEqual([Math.round(tx2 - tx), Math.round(ty2 - ty)], [60, 25]);
  await page.getByText('Nothing selected').waitFor();

  await page.mouse.dblclick(at.x, at.y);
  await page.waitForFunction((v) => document.getElementById('document').dataset.view === v,
                             fitted.join(','));
});
