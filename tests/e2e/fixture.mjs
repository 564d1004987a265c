// One studio and one browser for a test file: started before its first test, and stopped with
// Ctrl-C after its last, which must end the studio cleanly.

import { before, after } from 'node:test';
import assert from 'node:assert/strict';
import { openStudio } from './studio.mjs';

// Returns the studio of openStudio (page, context, url, server), filled in before the first
// test; then `setup` runs with it. (Top-level hooks of one file do not wait for each other, so
// a file's own set-up goes here.)
export function useStudio(options, setup = async () => {}) {
  const studio = {};
  before(async () => {
    Object.assign(studio, await openStudio(options));
    await setup(studio);
  });
  after(async () => {
    const exit = await studio.close();
    assert.equal(exit.code, 0, `the studio ends cleanly on Ctrl-C:\n${studio.server.output()}`);
  });
  return studio;
}
