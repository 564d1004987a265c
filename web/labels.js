// Accessible names of dialog items. The server sends each item's `label`; when it does not, the
// name is the item's own text, or else the text of the nearest static text that labels it: to
// its left on the same row, or above it in the same column; a picture button's name is looked
// for beneath it first (the page buttons' names sit there). Only geometry and item types are
// used, never a filter's fields.

export const ItemType = Object.freeze({
  spin: 'ADM Spin Edit Type',
  staticText: 'ADM Text Static Type',
  popup: 'ADM Popup List Type',
  button: 'ADM Text Push Button Type',
  check: 'ADM Text Check Box Type',
  radio: 'ADM Text Radio Button Type',
  picture: 'ADM Picture Push Button Type',
});

const overlap = (a0, a1, b0, b1) => Math.min(a1, b1) - Math.max(a0, b0) > 0;

// Where a static text may stand to name an item, in order of preference, each giving the gap
// from the item's rectangle r to the text's rectangle s, or null when it does not stand there.
// A text above or beneath names the item only when it is close (a caption, not a heading).
const NEAR = 12;  // dialog pixels
const LEFT = (r, s) => (overlap(r[1], r[3], s[1], s[3]) && s[2] <= r[0] ? r[0] - s[2] : null);
const ABOVE = (r, s) =>
  (overlap(r[0], r[2], s[0], s[2]) && s[3] <= r[1] && r[1] - s[3] <= NEAR ? r[1] - s[3] : null);
const BENEATH = (r, s) =>
  (overlap(r[0], r[2], s[0], s[2]) && s[1] >= r[3] && s[1] - r[3] <= NEAR ? s[1] - r[3] : null);

export function labelFromGeometry(item, items) {
  const statics = items.filter((o) => o.type === ItemType.staticText && o.text?.trim());
  const places = item.type === ItemType.picture ? [BENEATH, LEFT, ABOVE] : [LEFT, ABOVE];
  for (const place of places) {
    let best = null;
    let bestScore = Infinity;  // the gap to the best text so far
    for (const other of statics) {
      const g = place(item.rect, other.rect);
      if (g === null) continue;
      // Items of one page share their places with another page's: only a text shown
      // together with the item labels it.
      if (other.shown === item.shown && g < bestScore) {
        best = other;
        bestScore = g;
      }
    }
    if (best) return best.text.trim();
  }
  return '';
}

// Items whose own text names them (a spin edit's or a popup's text is its value).
const NAMED_BY_TEXT = new Set([ItemType.button, ItemType.check, ItemType.radio]);

const KIND_NAMES = new Map([
  [ItemType.spin, 'Field'], [ItemType.popup, 'List'], [ItemType.button, 'Button'],
  [ItemType.check, 'Check box'], [ItemType.radio, 'Option'], [ItemType.picture, 'Button'],
]);

// The name of last resort, for an item that nothing labels: its kind and its ID, so that
// every control can still be told apart and reached.
export const fallbackName = (item) => `${KIND_NAMES.get(item.type) ?? 'Item'} ${item.id}`;

export function accessibleName(item, items) {
  if (item.label) return item.label;
  if (NAMED_BY_TEXT.has(item.type) && item.text?.trim()) return item.text.trim();
  return labelFromGeometry(item, items) || fallbackName(item);
}
