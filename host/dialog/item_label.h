// The name a person would read for an item (a screen reader's accessible name): what the
// toolkit's layout shows next to it, since most items carry no text of their own.
#pragma once

#include <functional>
#include <string>

#include "host/dialog/dialog.h"

namespace host::dialog {

// The item's own text for buttons, check boxes, radio buttons and static texts. A picture
// button takes the static text just beneath it (a page button's name) or, having none, the
// name of the item just left of it on its row (a value button takes its field's name).
// Any other item takes the static text on its left that shares most of its row, among the
// statics shown as the item is shown. When nothing in the dialog names an item, `unnamed`
// (when given) may still name it from what the front end knows; else the name is empty.
using FallbackName = std::function<std::string(const Item&)>;
std::string AccessibleName(const Dialog& dialog, const Item& item,
                           const FallbackName& unnamed = {});

}  // namespace host::dialog
