// The notify procedures that keep the record in step with the shape dialog: the common
// notify of the value items, the zoom item's and the OK button's.
#pragma once

#include "api/dialog_suites.h"

namespace shape {

// Reads the whole dialog into the record, greys what does not apply and, with Preview on,
// runs the engine as a live preview. It never looks at which item called it, so the Shuffle
// button, which has it too, only redraws the preview with new random draws.
void API_CALL OnValueChanged(ItemRef item, NotifierRef notifier) noexcept;

// Item 50: applies the zoom to the document view. No preview.
void API_CALL OnZoomChanged(ItemRef item, NotifierRef notifier) noexcept;

// Item 1: ends the dialog with OK and remembers the window rectangle for the next opening.
void API_CALL OnOk(ItemRef item, NotifierRef notifier) noexcept;

}  // namespace shape
