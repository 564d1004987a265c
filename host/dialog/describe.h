// A dialog as JSON, for tests and the command line's --dump-dialog:
//   {"name", "resourceId", "title", "size": {"width", "height"},
//    "bounds": {"left", "top", "right", "bottom"},
//    "items": [{"id", "type", "rect": [left, top, right, bottom], "shown", "enabled", "font",
//               "value" (a number for spin edits, a boolean for check boxes and radio
//               buttons, absent otherwise), "text" (what the item shows),
//               "entries" (popup lists only): [{"id", "text", "selected"}]}]}
#pragma once

#include <nlohmann/json.hpp>

#include "host/dialog/dialog.h"
#include "host/dialog/item_label.h"

namespace host::dialog {

nlohmann::json Describe(const Dialog& dialog);

// Describe with what a front end needs to draw and name each control as well: per item
// "label" (its accessible name, see item_label.h) and "tracking" (it has a track procedure);
// spin edits add "precision" and "min" / "max" where they are bounded. `unnamed` names the
// items that nothing in the dialog names.
nlohmann::json DescribeForFrontEnd(const Dialog& dialog, const FallbackName& unnamed = {});

}  // namespace host::dialog
