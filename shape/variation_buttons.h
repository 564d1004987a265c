// The variation buttons Tumble (61), Tweak (62), Jitter (63) and Boost (64): they change the
// record with the host's random numbers, write it into the dialog and refresh the page, which
// re-reads the dialog and previews. Shuffle (60) is the common notify itself.
#pragma once

#include "api/dialog_suites.h"

namespace shape {

// Resets the shape's geometry and draws a new random shape, switching some "(R)" options on.
void API_CALL OnTumble(ItemRef item, NotifierRef notifier) noexcept;

// Tweak draws new radii; Jitter moves the radii and four angles a little; Boost raises them.
// All three hold the results to the same bounds.
void API_CALL OnTweakJitterBoost(ItemRef item, NotifierRef notifier) noexcept;

}  // namespace shape
