// The open filter's dialog on the right: a box of the dialog's size with its title, and every
// item of the toolkit's list at its pixel rectangle as the control of its type. The controls
// are made once per opened dialog and updated from each new state, so a field keeps focus
// while the person works in it.

import { createItemControl } from './dialog_items.js';
import { accessibleName } from './labels.js';

export function createDialogView(container, actions) {
  let shown = null;          // {key, face, title, controls: Map(id -> control)}

  function build(dialog) {
    const box = document.createElement('section');
    box.className = 'dialog';
    box.setAttribute('role', 'dialog');
    const title = document.createElement('h2');
    title.id = 'dialog-title';
    box.setAttribute('aria-labelledby', title.id);
    const face = document.createElement('div');
    face.className = 'face';
    box.append(title, face);
    container.replaceChildren(box);
    const controls = new Map();
    for (const item of dialog.items) {
      const control = createItemControl(item, actions);
      controls.set(item.id, control);
      face.append(control.element);
    }
    return { key: keyOf(dialog), face, title, controls };
  }

  return function show(dialog) {
    if (!dialog) {
      if (shown) container.replaceChildren();
      shown = null;
      return;
    }
    if (!shown || shown.key !== keyOf(dialog)) shown = build(dialog);
    shown.title.textContent = dialog.title;
    shown.face.style.width = `${dialog.size.width}px`;
    shown.face.style.height = `${dialog.size.height}px`;
    for (const item of dialog.items) {
      shown.controls.get(item.id)?.update(item, accessibleName(item, dialog.items));
    }
  };
}

// Another dialog (another filter, or other items) gets new controls.
const keyOf = (dialog) =>
  `${dialog.filter}/${dialog.name}/${dialog.items.map((i) => i.id).join(',')}`;
