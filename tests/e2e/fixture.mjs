// One studio and one browser for a test file: started before its first test, and stopped with
// Ctrl-C after its last, which must end the studio cleanly.

import { before, after } from 'node:test';
import assert from 'node:assert/strict';
import { openStudio } from './studio.mjs';

const HOOK_TIMEOUT = 120_000;  // ms; the sanitized build starts slowly

// Returns the studio of openStudio (page, context, url, server), filled in before the first
// test; then `setup` runs with it. (Top-level hooks of one file do not wait for each other, so
// a file's own set-up goes here.)
export function useStudio(options, setup = async () => {}) {
  const studio = {};
  // Bounded, so that a studio that never prints its address or never ends fails the file
  // instead of holding the whole run.
  before(async () => {
    Object.assign(studio, await openStudio(options));
    await setup(studio);
  }, { timeout: HOOK_TIMEOUT });
  after(async () => {
    const exit = await studio.close();
    assert.equal(exit.code, 0, `the studio ends cleanly on Ctrl-C:\n${studio.server.output()}`);
  }, { timeout: HOOK_TIMEOUT });
  return studio;
}
