// Accessible names from a dialog's geometry, for items the server sends without a label.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { accessibleName, ItemType } from '../../web/labels.js';

const text = (id, rect, words, shown = true) =>
  ({ id, type: ItemType.staticText, rect, text: words, shown });
const item = (id, type, rect, extra = {}) => ({ id, type, rect, shown: true, ...extra });

// A small dialog: a row with a label, a field and a value button; page buttons with their
// names beneath; a heading far above a field; a hidden page's label at the same place.
const items = [
  text(70, [10, 60, 190, 80], 'Shape core radius (p)'),
  item(4, ItemType.spin, [200, 60, 260, 80], { text: '50.00' }),
  item(170, ItemType.picture, [270, 60, 290, 80]),
  item(100, ItemType.picture, [10, 5, 60, 35]),
  text(105, [10, 40, 79, 55], 'Shape'),
  item(16, ItemType.spin, [10, 130, 70, 150], { text: '100.00' }),
  text(72, [10, 100, 190, 120], 'Shape center (p)', false),
  item(6, ItemType.spin, [200, 100, 260, 120], { text: '0.00' }),
  item(65, ItemType.popup, [360, 242, 440, 262], { text: ' Reset' }),
  item(3, ItemType.check, [360, 220, 440, 234], { text: 'Preview' }),
];

test('names come from the label, the own text, or the static text that labels the item', () => {
  const cases = [
    // item, expected name, why
    [{ ...items[1], label: 'Core radius' }, 'Core radius', 'the server\'s label comes first'],
    [items[9], 'Preview', 'a check box is named by its text'],
    [items[1], 'Shape core radius (p)', 'a field by the text left of it, not by its value'],
    [items[2], 'Shape core radius (p)', 'a value button by the row\'s text'],
    [items[3], 'Shape', 'a page button by the text beneath it'],
    [items[5], 'Field 16', 'a heading far above names nothing'],
    [items[7], 'Field 6', 'a hidden page\'s text does not name a shown field'],
    [items[8], 'List 65', 'a popup is not named by its chosen entry'],
  ];
  for (const [it, name, why] of cases) assert.equal(accessibleName(it, items), name, why);
});
