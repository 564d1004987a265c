// The user of the reference host's dialogs: whatever plays the user's part once a dialog is
// built (a script, a front end).
#pragma once

namespace host::dialog {

class Dialog;
class Toolkit;

class Driver {
 public:
  virtual ~Driver() = default;

  // Acts on a dialog that its init procedure has built, through the toolkit, until an item
  // ends it. A driver that returns with the dialog still open has failed: the toolkit then
  // records an error and ends the dialog with Cancel.
  virtual void Run(Toolkit& toolkit, Dialog& dialog) = 0;
};

}  // namespace host::dialog
