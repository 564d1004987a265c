// Takes the README's pictures of the studio: Contoura with "Multi shapes 2", and Morfle on the
// sample drawing with the sun and the near hill selected.
//
//   FILTERHOST=build/release/app/filterhost node docs/studio_screenshots.mjs

import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
process.env.FILTERHOST ??= path.resolve(here, '../build/release/app/filterhost');
const { openStudio, openFilter, openSvg, chooseEntry, screenPoint, CONTOURA, MORFLE, root } =
  await import('../tests/e2e/studio.mjs');

const studio = await openStudio({ args: ['--seed', '7'], viewport: { width: 1280, height: 760 } });
try {
  const { page } = studio;
  const contoura = await openFilter(page, CONTOURA);
  await chooseEntry(page, contoura, 'Multi shapes 2');
  await page.screenshot({ path: path.join(root, 'docs/studio-contoura.png') });
  await contoura.getByRole('button', { name: 'Cancel' }).click();
  await contoura.waitFor({ state: 'detached' });

  await openSvg(page, path.join(root, 'samples/drawing.svg'));
  for (const [x, y, shift] of [[62, 144, false], [150, 80, true]]) {
    const at = await screenPoint(page, x, y);
    if (shift) await page.keyboard.down('Shift');
    await page.mouse.click(at.x, at.y);
    if (shift) await page.keyboard.up('Shift');
  }
  await page.getByText('2 objects selected').waitFor();
  const morfle = await openFilter(page, MORFLE);
  await page.screenshot({ path: path.join(root, 'docs/studio-morfle.png') });
  await morfle.getByRole('button', { name: 'Cancel' }).click();
  await morfle.waitFor({ state: 'detached' });
} finally {
  await studio.close();
}
