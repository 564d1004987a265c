// The Error Dialog (a message from the deliverable's error table and the code as text) and
// the About box.
#pragma once

#include "api/dialog_suites.h"
#include "api/plugin.h"

namespace shell {

// The user data of the Error Dialog.
struct ErrorDialogText {
  char message[256];
  char code[16];
};

// Shows the Error Dialog for code, or nothing for 0 and 'STOP'.
void ReportError(PluginMessage* message, Status code);
Status ShowErrorDialog(PluginMessage* message, ErrorDialogText* text);
Status ShowAboutBox(PluginMessage* message);
// Item 1 of both dialogs: its standard behaviour closes the dialog.
void API_CALL OkButtonNotify(ItemRef item, NotifierRef notifier) noexcept;

}  // namespace shell
