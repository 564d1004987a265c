// The five pages of the shape dialog, which share one area of its face: the page switch of
// the page buttons 100 to 104, and the page refresh that re-reads the dialog and shows the
// page of `currentPage` again.
#pragma once

#include <cstdint>

#include "api/dialog_suites.h"
#include "shape/shape_params.h"

namespace shape {

// Notify procedure of the page buttons: shows the chosen page's items, hides the others,
// puts the chosen page's name in bold and records the page in `currentPage`.
void API_CALL OnPageChosen(ItemRef item, NotifierRef notifier) noexcept;

// Notifies the first value item of the page in `currentPage` (page 1 for any other value),
// which runs the common notify, and then that page's button.
void RefreshPage(DialogRef dialog, const ShapeParams& params);

// The page (1 to 5) that shows the item; 0 for the items shown on every page.
std::int32_t PageOf(std::int32_t itemId);

}  // namespace shape
