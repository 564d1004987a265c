// Notification procedures of the warp dialog's value items, OK, zoom and page buttons.
#pragma once

#include "api/dialog_suites.h"

namespace warp {

// Items 3 to 8, 30, 36 and 70 to 77: reads the dialog into the record and, with Preview on,
// runs a preview pass.
void API_CALL OnWarpValueChanged(ItemRef item, NotifierRef notifier) noexcept;
// Item 1: ends the dialog with OK and remembers where its window was.
void API_CALL OnWarpOk(ItemRef item, NotifierRef notifier) noexcept;
// Item 9: the document view's zoom in percent.
void API_CALL OnWarpZoomChanged(ItemRef item, NotifierRef notifier) noexcept;
// Items 60 to 62: shows the page of the button.
void API_CALL OnWarpPageButton(ItemRef item, NotifierRef notifier) noexcept;

}  // namespace warp
