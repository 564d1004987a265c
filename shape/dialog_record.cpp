/*
 * Finds an item's dialog and casts that dialog's user data to the ShapeParams record, so the data
 * must be that record.
 */
#include "shape/dialog_record.h"

#include "shell/suite_slots.h"

namespace shape {

DialogRecord RecordOf(ItemRef item) {
  const DialogRef dialog = shell::admItemSuite()->GetDialog(item);
  return {dialog, static_cast<ShapeParams*>(shell::admDialogSuite()->GetUserData(dialog))};
}

ItemRef ItemOf(DialogRef dialog, std::int32_t id) {
  return shell::admDialogSuite()->GetItem(dialog, id);
}

}  // namespace shape
