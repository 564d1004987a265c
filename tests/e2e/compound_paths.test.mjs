// Object > Make Compound Path and Release Compound Path on the sample drawing's word: the menu
// shows their shortcuts, the shortcut joins the selected word's letters into one compound path,
// Undo and Redo take it back and bring it back, and Release splits it into paths again.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import {
  andDrawn, chooseMenu, documentJson, openMenu, openSvg, root, screenPoint,
} from './studio.mjs';
import { useStudio } from './fixture.mjs';

const studio = useStudio();

// The word's group (the one holding seven paths: W, and A, R, P with their counters), as the
// types of its members, a compound path's as a nested list.
function word(json) {
  const paths = (art) => (art.type === 'path' ? 1 : (art.members ?? []).reduce((n, m) => n + paths(m), 0));
  const shape = (art) => (art.type === 'path' ? 'path' : art.members.map(shape));
  const group = json.layers.flatMap((l) => l.art).find((a) => a.type === 'group' && paths(a) === 7);
  return group.members.map(shape);
}

const letters = ['path', ['path', 'path'], ['path', 'path'], ['path', 'path']];
const joined = [['path', 'path', 'path', 'path', 'path', 'path', 'path']];

test('the word made one compound path by its shortcut, undone, redone and released', async () => {
  const { page } = studio;
  await openSvg(page, path.join(root, 'samples/drawing.svg'));
  assert.deepEqual(word(await documentJson(page)), letters);

  // The W's left stroke, at (79, 156) in the sample's SVG (y down on a page 200 high).
  const w = await screenPoint(page, 79, 200 - 156);
  await page.mouse.click(w.x, w.y);
  await page.getByText('1 object selected').waitFor();

  const menu = await openMenu(page, 'Object');
  for (const [name, keys, shown] of [
    ['Make Compound Path', 'Control+Alt+8', 'Ctrl+Alt+8'],
    ['Release Compound Path', 'Control+Alt+Shift+8', 'Ctrl+Alt+Shift+8'],
  ]) {
    const entry = menu.getByRole('menuitem', { name, exact: true });
    assert.equal(await entry.getAttribute('aria-keyshortcuts'), keys);
    assert.ok((await entry.textContent()).includes(shown), `${name} shows ${shown}`);
  }
  await page.keyboard.press('Escape');

  await andDrawn(page, () => page.keyboard.press('Control+Alt+8'));
  assert.deepEqual(word(await documentJson(page)), joined);

  await andDrawn(page, () => chooseMenu(page, 'Edit', 'Undo Make Compound Path'));
  assert.deepEqual(word(await documentJson(page)), letters);
  await andDrawn(page, () => chooseMenu(page, 'Edit', 'Redo Make Compound Path'));
  assert.deepEqual(word(await documentJson(page)), joined);

  await andDrawn(page, () => chooseMenu(page, 'Object', 'Release Compound Path'));
  assert.deepEqual(word(await documentJson(page)), Array(7).fill('path'));
});
