// A user's action carried out on a running dialog, with the checks a real dialog makes: a
// user reaches only items that exist, are shown and are enabled.
#pragma once

#include <optional>
#include <string>

#include "host/dialog/action.h"

namespace host::dialog {

class Dialog;
class Toolkit;

// Carries out the action (running the procedures it triggers); nullopt when done, else why
// the user could not do it (for example "item 17 (ADM Spin Edit Type) is disabled"), with
// the dialog unchanged.
//
// Enter and Escape act on the dialog rather than on an item: they run the OK or Cancel item
// whatever its shown and enabled state, since the plug-ins disable OK during set-up and never
// enable it again, yet accepting their dialogs must remain possible.
std::optional<std::string> Perform(Toolkit& toolkit, Dialog& dialog, const Action& action);

}  // namespace host::dialog
