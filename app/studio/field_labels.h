// Names for dialog items that no text of the dialog labels (a popup or a spin edit standing
// alone, and the value buttons beside them): the record field the item edits, in words, so
// that every control has an accessible name.
#pragma once

#include <string>

#include "app/filters.h"
#include "host/dialog/item_label.h"

namespace app::studio {

// "presetIndex" -> "Preset index".
std::string FieldInWords(const char* fieldName);

// Names an item by the field of the filter's record that it edits; empty for other items.
host::dialog::FallbackName FieldNames(const FilterInfo& filter);

}  // namespace app::studio
