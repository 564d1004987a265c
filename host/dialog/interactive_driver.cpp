/*
 * Runs the one named dialog by handing control to the front end's runNext hook until the dialog
 * ends. While that dialog is open, Gesture lets actions reach it.
 */
#include "host/dialog/interactive_driver.h"

#include "host/dialog/toolkit.h"
#include "host/dialog/user_actions.h"

namespace host::dialog {

InteractiveDriver::InteractiveDriver(std::string interactive, Hooks hooks)
    : interactive_(std::move(interactive)), hooks_(std::move(hooks)) {}

void InteractiveDriver::Run(Toolkit& toolkit, Dialog& dialog) {
  // A second dialog opened during the first, or one with any other name, gets Enter. It is then
  // ended with OK in case Enter did not end it; End keeps an earlier result.
  if (open_ || dialog.Name() != interactive_) {
    Perform(toolkit, dialog, Action::Ok());
    dialog.End(kDialogOkItem);
    return;
  }
  toolkit_ = &toolkit;
  open_ = &dialog;
  if (hooks_.opened) hooks_.opened(dialog);
  while (!dialog.EndedWith()) {
    if (!hooks_.runNext()) {
      // When runNext returns false, Escape is pressed. End then makes sure the loop stops.
      Perform(toolkit, dialog, Action::Cancel());
      dialog.End(kDialogCancelItem);
    }
  }
  // Cleared so that Gesture refuses once the dialog has closed.
  open_ = nullptr;
  toolkit_ = nullptr;
}

std::optional<std::string> InteractiveDriver::Gesture(const Action& action) {
  if (!open_) return "no dialog is open";
  if (open_->EndedWith()) return "the dialog has ended";
  return Perform(*toolkit_, *open_, action);
}

}  // namespace host::dialog
