// Every control in the studio has an accessible name, as a screen reader (and these tests)
// find it: the menus, and both dialogs on every one of their pages.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openFilter, openMenu, CONTOURA, MORFLE } from './studio.mjs';
import { useStudio } from './fixture.mjs';

const studio = useStudio();

const CONTROL = /^\s*- (button|checkbox|radio|spinbutton|combobox|menuitem|textbox|slider)\b(.*)$/;

// The page's name of last resort for an item nothing labels ("Field 16"): not a name a
// person could tell from the dialog.
const FALLBACK = /^(Field|List|Button|Check box|Option|Item) \d+$/;

// The controls in the accessibility tree of `scope` that have no name a person would know.
async function unnamed(scope) {
  const tree = await scope.ariaSnapshot();
  return tree.split('\n').filter((line) => {
    const match = line.match(CONTROL);
    const name = match?.[2].match(/^ "([^"]+)"/)?.[1];
    return match && (!name || FALLBACK.test(name));
  });
}

async function checkPages(page, filter, pages) {
  const dialog = await openFilter(page, filter);
  for (const name of pages) {
    await dialog.getByRole('button', { name, exact: true }).click();
    await dialog.locator('.static.bold', { hasText: name }).waitFor();
    assert.deepEqual(await unnamed(dialog), [], `page ${name}`);
  }
  await dialog.getByRole('button', { name: 'Cancel' }).click();
  await dialog.waitFor({ state: 'detached' });
}

test('the menus name every entry', async () => {
  const { page } = studio;
  for (const path of [['File'], ['Edit'], ['Filter', 'KRZ <Create>'], ['Filter', 'KRZ <Paths>'],
                      ['Help']]) {
    const menu = await openMenu(page, ...path);
    assert.ok(await menu.getByRole('menuitem').count() > 0, path.join(' > '));
    assert.deepEqual(await unnamed(menu), [], path.join(' > '));
  }
  await page.keyboard.press('Escape');
});

test('every control of the shape dialog has a name, on all five pages', async () => {
  await checkPages(studio.page, CONTOURA, ['Shape', 'Points', 'Direction', 'Create', 'Settings']);
});

test('every control of the warp dialog has a name, on all three pages', async () => {
  await checkPages(studio.page, MORFLE, ['Warp', 'Options', 'Settings']);
});
