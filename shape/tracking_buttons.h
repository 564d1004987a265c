// The value tracking buttons 170 to 177 beside eight spin edits: a mouse event that carries
// modifier bit 0x20 takes the neighbouring value from the mouse position in the document.
#pragma once

#include "api/dialog_suites.h"

namespace shape {

// Track procedure of items 170 to 177. Every call ends with the page refresh, so the dialog
// is re-read and, with Preview on, previewed again. Always answers 1 (handled).
int32_t API_CALL OnValueButtonTrack(ItemRef item, TrackerRef tracker) noexcept;

}  // namespace shape
