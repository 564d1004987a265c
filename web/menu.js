// The menu bar: File, Edit, Object (compound paths), Filter (the entries as the host registers
// them, by category) and Help (the About boxes). Entries are a table of label, action and when
// they apply; the menu is redrawn from the state like everything else. While a filter's dialog
// is open, entries that would change the document wait, as in the drawing application.

const el = (tag, props = {}, ...children) => {
  const element = Object.assign(document.createElement(tag), props);
  element.append(...children);
  return element;
};

// Keyboard shortcuts of menu entries. Drawing programs make and release compound paths with
// Ctrl+8 and Ctrl+Alt+Shift+8; browsers keep Ctrl+digit for their tabs, so Alt joins in.
const shortcut = (text, aria, code, shift) => ({
  text,
  aria,
  matches: (event) => event.ctrlKey && event.altKey && event.shiftKey === shift && !event.metaKey &&
    event.code === code,
});
const kMakeCompound = shortcut('Ctrl+Alt+8', 'Control+Alt+8', 'Digit8', false);
const kReleaseCompound = shortcut('Ctrl+Alt+Shift+8', 'Control+Alt+Shift+8', 'Digit8', true);

function entry({ label, run, enabled = true, href, download, shortcut: keys }) {
  if (href) {
    const link = el('a', { href, download, className: 'entry', textContent: label });
    link.setAttribute('role', 'menuitem');
    return link;
  }
  const button = el('button', { type: 'button', className: 'entry', textContent: label,
                                disabled: !enabled });
  button.setAttribute('role', 'menuitem');
  if (keys) {
    button.append(el('kbd', { className: 'shortcut', textContent: keys.text }));
    button.setAttribute('aria-label', label);
    button.setAttribute('aria-keyshortcuts', keys.aria);
  }
  button.addEventListener('click', run);
  return button;
}

function menu(label, entries) {
  const list = el('div', { className: 'entries' }, ...entries);
  list.setAttribute('role', 'menu');
  list.setAttribute('aria-label', label);
  return el('details', { className: 'menu' }, el('summary', { textContent: label }), list);
}

const filterName = (title) => title.replace(/\.\.\.$|…$/, '');

export function createMenuBar(container, commands) {
  // Close any open menu once an entry is chosen or the person clicks elsewhere.
  const closeAll = () => container.querySelectorAll('details[open]').forEach((d) => {
    d.open = false;
  });
  document.addEventListener('click', (event) => {
    if (!container.contains(event.target) || event.target.closest('.entry')) closeAll();
  });
  let shortcuts = [];  // the entries with a shortcut, as last drawn
  document.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') closeAll();
    const chosen = shortcuts.find((e) => e.shortcut.matches(event));
    if (chosen) {
      event.preventDefault();
      if (chosen.enabled) chosen.run();
    }
  });
  // One menu open at a time, and one submenu in it.
  container.addEventListener('toggle', (event) => {
    const opened = event.target;
    if (!opened.open) return;
    for (const other of opened.parentElement.children) {
      if (other !== opened && other.tagName === 'DETAILS') other.open = false;
    }
  }, true);

  let lastKey = '';
  return function show(state) {
    const idle = !state.dialog;
    const key = JSON.stringify([state.menu, state.undo, state.redo, idle]);
    if (key === lastKey) return;
    lastKey = key;
    const byCategory = new Map();
    for (const m of state.menu) {
      if (!byCategory.has(m.category)) byCategory.set(m.category, []);
      byCategory.get(m.category).push(m);
    }
    const objectEntries = [
      { label: 'Make Compound Path', run: commands.makeCompound, enabled: idle,
        shortcut: kMakeCompound },
      { label: 'Release Compound Path', run: commands.releaseCompound, enabled: idle,
        shortcut: kReleaseCompound },
    ];
    shortcuts = objectEntries;
    container.replaceChildren(
      menu('File', [
        entry({ label: 'New document…', run: commands.newDocument, enabled: idle }),
        entry({ label: 'Open SVG…', run: commands.openSvg, enabled: idle }),
        entry({ label: 'Download SVG', href: 'api/document.svg', download: 'document.svg' }),
        entry({ label: 'Download JSON', href: 'api/document.json', download: 'document.json' }),
        ...state.menu.flatMap((m) => [
          entry({ label: `Download ${filterName(m.title)} record`,
                  href: `api/record?filter=${encodeURIComponent(m.filter)}`,
                  download: `${m.filter}-record.json` }),
          entry({ label: `Load ${filterName(m.title)} record…`,
                  run: () => commands.loadRecord(m.filter, filterName(m.title)), enabled: idle }),
        ]),
      ]),
      menu('Edit', [
        entry({ label: state.undo.label, run: commands.undo, enabled: idle && state.undo.can }),
        entry({ label: state.redo.label, run: commands.redo, enabled: idle && state.redo.can }),
        entry({ label: 'Select all', run: commands.selectAll, enabled: idle }),
        // With a dialog open, a new run seed previews the next variation at once.
        entry({ label: 'New seed', run: commands.newSeed }),
      ]),
      menu('Object', objectEntries.map(entry)),
      menu('Filter', [...byCategory].map(([category, filters]) =>
        menu(category, filters.map((m) =>
          entry({ label: m.title, run: () => commands.openFilter(m.filter), enabled: idle }))))),
      menu('Help', state.menu.map((m) =>
        entry({ label: `About ${filterName(m.title)}…`, run: () => commands.about(m.filter) }))),
    );
  };
}
