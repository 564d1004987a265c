// Moving one record word into a dialog item and back, by the kind of value the item shows.
// Both filters' dialogs read and write their records this way.
#pragma once

#include <cstdint>

#include "api/dialog_suites.h"

namespace shell {

enum class ItemValue : std::uint8_t {
  None,        // the item shows no record value
  Real,        // a spin edit's real value
  Integer,     // a spin edit's integer value
  Boolean,     // a check box or radio button
  PopupEntry,  // the ID of a popup's chosen entry (IDs equal positions)
};

// One record word: real for ItemValue::Real, word for the others.
struct WordRef {
  float* real;
  std::int32_t* word;
};

// Reads the item into the word. A popup without a chosen entry (the record held an index
// outside its list) leaves the word as it is.
void ReadItemValue(ItemRef item, ItemValue kind, WordRef value);
// Shows the word in the item; a popup selects the entry at the word's index, or none.
void WriteItemValue(ItemRef item, ItemValue kind, float real, std::int32_t word);
// Selects the entry at index, when the list has one there.
void SelectEntryAt(ListRef list, std::int32_t index);

}  // namespace shell
