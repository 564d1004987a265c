// The preset popup and the variation buttons Tumble, Tweak, Jitter and Boost of the warp
// dialog. Each changes the record, writes it into the dialog and refreshes the page, which
// re-reads the dialog and previews. Shuffle has no procedure of its own.
#pragma once

#include "api/dialog_suites.h"

namespace warp {

// Popup 35: "Reset", "Multiwarp", "MultiArc".
void API_CALL OnWarpPresetChosen(ItemRef item, NotifierRef notifier) noexcept;
// Item 31: new random settings from the reset values.
void API_CALL OnWarpTumble(ItemRef item, NotifierRef notifier) noexcept;
// Items 32 "Tweak", 33 "Jitter" and 34 "Boost".
void API_CALL OnWarpTweakJitterBoost(ItemRef item, NotifierRef notifier) noexcept;

}  // namespace warp
