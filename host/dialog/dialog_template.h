// Dialogs built from the templates that plug-ins keep in their resources.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/dialog/dialog.h"
#include "host/resources.h"

namespace host::dialog {

// The screen on which new dialogs are centred, in pixels.
inline constexpr int kScreenWidth = 1280;
inline constexpr int kScreenHeight = 1024;

// A new dialog: content size = the template's size in pixels, window centred on the screen,
// then the template's items in order, their rectangles converted from dialog units to
// pixels. Items the toolkit cannot take (a type no template may hold, a repeated ID, a
// malformed rectangle) are left out, and a line naming each goes to *problems. Null, with a
// line in *problems, when the template's own size is malformed.
std::unique_ptr<Dialog> BuildFromTemplate(std::string name, const DialogTemplate& source,
                                          void* userData, std::vector<std::string>* problems);

}  // namespace host::dialog
