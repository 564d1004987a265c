#include "shape/shape_dialog.h"

#include <cstdint>

#include "shape/dialog_pages.h"
#include "shape/dialog_setup.h"
#include "shape/shape_params.h"
#include "shell/dialog_window.h"
#include "shell/suite_slots.h"

namespace shape {

namespace {

constexpr std::int32_t kDialogWidth = 450;
constexpr std::int32_t kDialogHeight = 355;

}  // namespace

// OK stays enabled: the dialog must be able to end with item 1 when the user accepts it.
Status API_CALL SetUpShapeDialog(DialogRef dialog) noexcept {
  auto* params = static_cast<ShapeParams*>(shell::admDialogSuite()->GetUserData(dialog));
  if (!params) return kStatusOk;
  shell::RestoreWindow(dialog, *params, kDialogWidth, kDialogHeight);
  CreateDialogItems(dialog, *params);
  FillPopups(dialog, *params);
  // Opens the last page; its first notification reads the dialog and draws the first preview.
  RefreshPage(dialog, *params);
  return kStatusOk;
}

}  // namespace shape
