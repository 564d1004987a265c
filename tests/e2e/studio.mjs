// What every end-to-end test of the studio needs: start `filterhost studio --port 0` and read
// its address, drive Debian's Chromium through playwright-core with a fresh profile, and do
// what a person does in the page (menus, the dialog's controls by role and name, the document).

import { spawn } from 'node:child_process';
import { mkdtempSync } from 'node:fs';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const filterhost =
  process.env.FILTERHOST ?? path.join(root, 'build/test/app/filterhost');

const CHROMIUM_ARGS = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic',
  '--no-first-run', '--disable-background-networking', '--disable-component-update',
  '--disable-sync'];

// Starts the studio (in the folder cwd); resolves once it has printed its address. It saves its
// work in `stateHome` (XDG_STATE_HOME), by default a new folder of its own.
export function startServer(args = [],
                            { cwd = root,
                              stateHome = mkdtempSync(path.join(tmpdir(), 'studio-state-')) } = {}) {
  const child = spawn(filterhost, ['studio', '--port', '0', ...args],
                      { cwd, stdio: ['ignore', 'pipe', 'pipe'],
                        env: { ...process.env, XDG_STATE_HOME: stateHome } });
  let output = '';
  const exited = new Promise((resolve) =>
    child.on('exit', (code, signal) => resolve({ code, signal })));
  const url = new Promise((resolve, reject) => {
    const look = (chunk) => {
      output += chunk;
      const match = output.match(/http:\/\/127\.0\.0\.1:\d+\/\?token=[A-Za-z0-9_-]+/);
      if (match) resolve(new URL(match[0]));
    };
    child.stdout.on('data', look);
    child.stderr.on('data', look);
    child.on('error', reject);
    exited.then(({ code }) =>
      reject(new Error(`studio exited (${code}) before its address:\n${output}`)));
  });
  return {
    url,
    stateHome,
    pid: child.pid,
    output: () => output,
    kill: (signal) => child.kill(signal),
    exited,
    // Ctrl-C, as a person stops it; resolves with its exit.
    async stop() {
      if (child.exitCode === null && child.signalCode === null) child.kill('SIGINT');
      return exited;
    },
  };
}

// A studio and a browser on it, for one test file.
export async function openStudio({ args = [], cwd = root, viewport = { width: 1280, height: 800 } } = {}) {
  const server = startServer(args, { cwd });
  const url = await server.url;
  const profile = await mkdtemp(path.join(tmpdir(), 'studio-e2e-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: CHROMIUM_ARGS, viewport, acceptDownloads: true,
  });
  const page = context.pages()[0] ?? await context.newPage();
  await openPage(page, url);
  return {
    server, url, context, page,
    async close() {
      await context.close();
      await rm(profile, { recursive: true, force: true });
      const exit = await server.stop();
      await rm(server.stateHome, { recursive: true, force: true });
      return exit;
    },
  };
}

export async function openPage(page, url) {
  await page.goto(url.href);
  await page.locator('#document[data-art-version]').waitFor();
}

// --- menus ---------------------------------------------------------------------------------

// Opens a menu (and submenus) by name; a menu already open stays open.
export async function openMenu(page, ...names) {
  let scope = page.locator('#menu');
  for (const name of names) {
    const menu = scope.locator(':scope > details, :scope > [role=menu] > details')
      .filter({ has: page.locator(':scope > summary', { hasText: name }) }).first();
    if (!(await menu.evaluate((d) => d.open))) await menu.locator(':scope > summary').click();
    scope = menu;
  }
  return page.getByRole('menu', { name: names.at(-1) });
}

export async function chooseMenu(page, ...names) {
  const menu = await openMenu(page, ...names.slice(0, -1));
  await menu.getByRole('menuitem', { name: names.at(-1), exact: true }).click();
}

// Opens a drawing with the file picker, as a person does.
export async function openSvg(page, file) {
  const [chooser] = await Promise.all([
    page.waitForEvent('filechooser'),
    chooseMenu(page, 'File', 'Open SVG…'),
  ]);
  await andDrawn(page, () => chooser.setFiles(file));
}

export const CONTOURA = ['Filter', 'KRZ <Create>', 'Contoura...'];
export const MORFLE = ['Filter', 'KRZ <Paths>', 'Morfle...'];

// Opens a filter from the menu; resolves with its dialog once the first preview is drawn.
export async function openFilter(page, entry) {
  const before = await artVersion(page);
  await chooseMenu(page, ...entry);
  const dialog = page.getByRole('dialog');
  await dialog.waitFor();
  await waitForArt(page, before);
  return dialog;
}

// Chooses an entry in the dialog's list that holds it (a preset's name: the preset popup), and
// waits for the preview it draws.
export async function chooseEntry(page, dialog, entry) {
  const list = dialog.getByRole('combobox')
    .filter({ has: page.getByRole('option', { name: entry, exact: true }) });
  await andDrawn(page, () => list.selectOption({ label: entry }));
}

// --- the document --------------------------------------------------------------------------

export const artVersion = (page) => page.locator('#document').getAttribute('data-art-version');

// Waits until art newer than `before` is on screen.
export async function waitForArt(page, before) {
  await page.waitForFunction(
    (v) => document.getElementById('document').dataset.artVersion !== v, before);
}

// Does `gesture` and waits for the new picture it causes.
export async function andDrawn(page, gesture) {
  const before = await artVersion(page);
  await gesture();
  await waitForArt(page, before);
}

export const picture = (page) => page.locator('#document').screenshot();

export async function download(page, entryName) {
  const [file] = await Promise.all([
    page.waitForEvent('download'),
    chooseMenu(page, 'File', entryName),
  ]);
  return readFile(await file.path(), 'utf8');
}

export const documentJson = async (page) => JSON.parse(await download(page, 'Download JSON'));

// Every art object of the document, depth first, with its layer.
export function allArt(json) {
  const out = [];
  const walk = (list) => {
    for (const art of list ?? []) {
      out.push(art);
      walk(art.members);
    }
  };
  for (const layer of json.layers) walk(layer.art);
  return out;
}

// The screen point of document point (x, y), from the view's transform.
export async function screenPoint(page, x, y) {
  const box = await page.locator('#document').boundingBox();
  const [scale, tx, ty] = (await page.locator('#document').getAttribute('data-view'))
    .split(',').map(Number);
  return { x: box.x + tx + x * scale, y: box.y + ty - y * scale };
}
