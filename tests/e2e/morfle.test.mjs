// The warp filter on an opened drawing: click and shift-click two objects, run Morfle, and only
// those two are warped; everything else stays as it was.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import {
  openFilter, chooseEntry, MORFLE, openSvg, documentJson, screenPoint, root,
} from './studio.mjs';
import { useStudio } from './fixture.mjs';

const studio = useStudio();

// The top-level objects without their selection state, for comparing before and after.
const objects = (json) => json.layers.flatMap((l) => l.art).map(({ attributes, ...rest }) => rest);

test('Morfle warps only the two objects selected with click and shift-click', async () => {
  const { page } = studio;
  await openSvg(page, path.join(root, 'samples/drawing.svg'));
  const before = objects(await documentJson(page));
  assert.ok(before.length > 5);

  // The sample's sun (a circle at 62, 56 in its SVG) and star (around 196, 39); the page is
  // 200 points high, so their document y (up) is 200 minus the SVG's.
  const sun = await screenPoint(page, 62, 200 - 56);
  const star = await screenPoint(page, 196, 200 - 40);
  await page.mouse.click(sun.x, sun.y);
  await page.keyboard.down('Shift');
  await page.mouse.click(star.x, star.y);
  await page.keyboard.up('Shift');
  await page.getByText('2 objects selected').waitFor();
  const selected = (await documentJson(page)).layers.flatMap((l) => l.art)
    .map((a, i) => (a.attributes.selected ? i : -1)).filter((i) => i >= 0);
  assert.deepEqual(selected, [1, 3], 'the sun and the star are selected');

  // A named style: "Random warp" may draw no warp at all for an object, as the filter allows.
  const dialog = await openFilter(page, MORFLE);
  await chooseEntry(page, dialog, 'Arc');
  await dialog.getByRole('button', { name: 'OK' }).click();
  await dialog.waitFor({ state: 'detached' });

  const after = objects(await documentJson(page));
  assert.equal(after.length, before.length);
  for (const [i, object] of after.entries()) {
    if (selected.includes(i)) assert.notDeepEqual(object, before[i], `object ${i} is warped`);
    else assert.deepEqual(object, before[i], `object ${i} is unchanged`);
  }
});
