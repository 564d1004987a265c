// A value tracking button: press it and drag across the document; its spin edit follows the
// pointer's horizontal position in the document while the button is held.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openFilter, CONTOURA, screenPoint } from './studio.mjs';
import { useStudio } from './fixture.mjs';

const studio = useStudio();

// Waits until the spin edit shows a number within a point of x (the host maps the document
// point to a whole view pixel and back).
async function valueNear(page, spin, x) {
  await page.waitForFunction(([element, want]) => Math.abs(Number(element.value) - want) <= 1.01,
                             [await spin.elementHandle(), x]);
  return Number(await spin.inputValue());
}

test('dragging a tracking button across the document changes its spin edit live', async () => {
  const { page } = studio;
  const dialog = await openFilter(page, CONTOURA);
  const spin = dialog.getByRole('spinbutton', { name: 'Shape core radius (p)' });
  const button = dialog.getByRole('button', { name: 'Shape core radius (p)' });
  assert.equal(await spin.inputValue(), '50.00');

  const box = await button.boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  const values = [];
  for (const x of [120, 260, 400]) {
    const at = await screenPoint(page, x, 300);
    await page.mouse.move(at.x, at.y, { steps: 4 });
    values.push(await valueNear(page, spin, x));  // while the button is still held
  }
  await page.mouse.up();
  assert.ok(values[0] < values[1] && values[1] < values[2], `values follow the pointer: ${values}`);

  // The vertical position does not matter to this button.
  const at = await screenPoint(page, 200, 100);
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  await page.mouse.move(at.x, at.y, { steps: 4 });
  await valueNear(page, spin, 200);
  await page.mouse.up();

  await dialog.getByRole('button', { name: 'Cancel' }).click();
  await dialog.waitFor({ state: 'detached' });
});
