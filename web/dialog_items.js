// One control per toolkit item type. Each kind makes its element once and updates it from the
// item as the state holds it; a gesture goes out through `actions` as a toolkit event and the
// control shows what the next state says, never what it guessed.

import { ItemType } from './labels.js';

const OK_ITEM = 1;       // the toolkit's standard items: OK and Cancel end the dialog
const CANCEL_ITEM = 2;
const BOLD_FONT = 5;

function place(element, item) {
  const [l, t, r, b] = item.rect;
  Object.assign(element.style, {
    left: `${l}px`, top: `${t}px`, width: `${r - l}px`, height: `${b - t}px`,
  });
  element.hidden = !item.shown;
  element.dataset.item = String(item.id);
}

function formatValue(item) {
  const value = Number(item.value);
  return item.precision > 0 ? value.toFixed(item.precision) : String(Math.round(value));
}

const spinEdit = {
  create(item, actions) {
    const input = document.createElement('input');
    input.type = 'number';
    input.className = 'spin';
    // The value the state showed, so that a blur without an edit sends nothing.
    const commit = () => {
      if (input.value !== input.dataset.shown && input.value !== '') {
        input.dataset.shown = input.value;
        actions.type(Number(input.dataset.item), input.value);
      }
    };
    input.addEventListener('change', commit);
    input.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') commit();
      if (event.key === 'Escape') {
        input.value = input.dataset.shown;
        input.blur();
      }
    });
    return input;
  },
  update(input, item) {
    if (item.min !== undefined) input.min = String(item.min);
    if (item.max !== undefined) input.max = String(item.max);
    input.step = item.precision > 0 ? String(10 ** -item.precision) : '1';
    const shown = formatValue(item);
    // A field being typed into keeps the person's text until it is sent.
    if (document.activeElement !== input || input.value === input.dataset.shown) {
      input.value = shown;
    }
    input.dataset.shown = shown;
  },
};

const popupList = {
  create(item, actions) {
    const select = document.createElement('select');
    select.className = 'popup';
    select.addEventListener('change', () =>
      actions.choose(Number(select.dataset.item), select.selectedIndex));
    return select;
  },
  update(select, item) {
    const entries = item.entries ?? [];
    const texts = entries.map((e) => e.text);
    if (select.dataset.entries !== JSON.stringify(texts)) {
      select.replaceChildren(...entries.map((e) => new Option(e.text)));
      select.dataset.entries = JSON.stringify(texts);
    }
    select.selectedIndex = entries.findIndex((e) => e.selected);
  },
};

function textToggle(kind) {
  return {
    create(item, actions) {
      const label = document.createElement('label');
      label.className = kind;
      const input = document.createElement('input');
      input.type = kind;
      const text = document.createElement('span');
      label.append(input, text);
      // The box turns at once; the next state says whether it stays so.
      input.addEventListener('click', () => actions.click(Number(label.dataset.item)));
      return label;
    },
    update(label, item) {
      const input = label.firstChild;
      input.checked = Boolean(item.value);
      label.lastChild.textContent = item.text;
      return input;
    },
  };
}

const pushButton = {
  create(item, actions) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'push';
    button.addEventListener('click', () => {
      const id = Number(button.dataset.item);
      if (id === OK_ITEM) actions.ok();
      else if (id === CANCEL_ITEM) actions.cancel();
      else actions.click(id);
    });
    return button;
  },
  update(button, item) {
    button.textContent = item.text;
  },
};

// A picture button: a plain face (no pictures are assigned) named by the text beneath it. With
// a track procedure it is a value button: press it and drag across the document.
const pictureButton = {
  create(item, actions) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'picture';
    button.addEventListener('click', () => {
      if (button.dataset.tracking !== 'true') actions.click(Number(button.dataset.item));
    });
    button.addEventListener('pointerdown', (event) => {
      if (button.dataset.tracking === 'true') actions.track(Number(button.dataset.item), event);
    });
    return button;
  },
  update(button, item) {
    button.dataset.tracking = String(Boolean(item.tracking));
    button.classList.toggle('tracking', Boolean(item.tracking));
  },
};

const staticText = {
  create() {
    const span = document.createElement('span');
    span.className = 'static';
    return span;
  },
  update(span, item) {
    span.textContent = item.text;
    span.classList.toggle('bold', item.font === BOLD_FONT);
  },
};

const KINDS = new Map([
  [ItemType.spin, spinEdit],
  [ItemType.popup, popupList],
  [ItemType.check, textToggle('checkbox')],
  [ItemType.radio, textToggle('radio')],
  [ItemType.button, pushButton],
  [ItemType.picture, pictureButton],
  [ItemType.staticText, staticText],
]);

// An item type the page does not know is shown as its text, so nothing goes missing silently.
const kindOf = (item) => KINDS.get(item.type) ?? staticText;

export function createItemControl(item, actions) {
  const kind = kindOf(item);
  const element = kind.create(item, actions);
  return {
    element,
    update(next, name) {
      place(element, next);
      // The control a person operates: the toggles' inner input, else the element itself.
      const control = kind.update(element, next) ?? element;
      if (next.type !== ItemType.staticText) {
        control.setAttribute('aria-label', name);
        control.disabled = !next.enabled;
        element.classList.toggle('disabled', !next.enabled);
      }
    },
  };
}
