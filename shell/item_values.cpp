/*
 * Copies one value between a dialog item and a record word, choosing the item suite call by the
 * ItemValue kind. Reals go through the float calls and integers and booleans through the word. A
 * popup is read as its chosen entry's ID and written by selecting the entry at the word's index.
 * None does nothing in either direction.
 */
#include "shell/item_values.h"

#include "shell/suite_slots.h"

namespace shell {

void ReadItemValue(ItemRef item, ItemValue kind, WordRef value) {
  const AdmItemSuite& items = *admItemSuite();
  switch (kind) {
    case ItemValue::Real:
      *value.real = items.GetFloatValue(item);
      break;
    case ItemValue::Integer:
      *value.word = items.GetIntegerValue(item);
      break;
    case ItemValue::Boolean:
      *value.word = items.GetBooleanValue(item);
      break;
    case ItemValue::PopupEntry:
      // The entry's ID is stored; because IDs equal positions, WriteItemValue's index selects the
      // same entry again.
      if (const EntryRef chosen = admListSuite()->GetActiveEntry(items.GetList(item)))
        *value.word = admEntrySuite()->GetID(chosen);
      break;
    case ItemValue::None:
      break;
  }
}

void SelectEntryAt(ListRef list, std::int32_t index) {
  // An index outside the list yields no entry, and then nothing is selected.
  if (const EntryRef entry = admListSuite()->IndexEntry(list, index)) admEntrySuite()->Select(entry, 1);
}

void WriteItemValue(ItemRef item, ItemValue kind, float real, std::int32_t word) {
  const AdmItemSuite& items = *admItemSuite();
  switch (kind) {
    case ItemValue::Real:
      items.SetFloatValue(item, real);
      break;
    case ItemValue::Integer:
      items.SetIntegerValue(item, word);
      break;
    case ItemValue::Boolean:
      // Any non-zero word shows as checked, 2 as well as 1.
      items.SetBooleanValue(item, word != 0);
      break;
    case ItemValue::PopupEntry:
      SelectEntryAt(items.GetList(item), word);
      break;
    case ItemValue::None:
      break;
  }
}

}  // namespace shell
