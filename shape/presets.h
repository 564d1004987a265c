// The shape presets of popup 65: each entry puts the record back to its defaults and then
// sets the few fields that make its shape.
#pragma once

#include <span>

#include "api/dialog_suites.h"

namespace shape {

// The popup's entry texts; an entry's position is its preset index.
std::span<const char* const> PresetNames();

// Notify procedure of popup 65.
void API_CALL OnPresetChosen(ItemRef item, NotifierRef notifier) noexcept;

}  // namespace shape
