// The installed filterhost's studio (FILTERHOST), started in a folder that holds nothing of the
// sources (STUDIO_CWD): its address answers with the page built into the program, and the page
// opens Contoura in Chromium.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { openStudio, openFilter, CONTOURA, root } from '../e2e/studio.mjs';

test('the installed studio serves its page from anywhere and opens Contoura', { timeout: 180_000 }, async () => {
  assert.ok(process.env.FILTERHOST && process.env.STUDIO_CWD, 'FILTERHOST and STUDIO_CWD name the installed program');
  const studio = await openStudio({ cwd: process.env.STUDIO_CWD });
  try {
    const answer = await studio.page.request.get(studio.url.href);
    assert.equal(answer.status(), 200);
    assert.match(answer.headers()['content-type'], /^text\/html/);
    assert.equal(await answer.text(), await readFile(path.join(root, 'web/index.html'), 'utf8'));

    const dialog = await openFilter(studio.page, CONTOURA);
    await dialog.getByRole('heading', { name: 'Contoura / 8pt Plug-in' }).waitFor();
    assert.ok(await dialog.getByRole('spinbutton', { name: 'Shape core radius (p)' }).isVisible());
  } finally {
    const exit = await studio.close();
    assert.equal(exit.code, 0, `the studio ends cleanly on Ctrl-C:\n${studio.server.output()}`);
  }
});
