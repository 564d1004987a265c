// A driver for a front end that a person uses while the dialog is open: between gestures it
// hands control back to its owner, which waits for the next thing the person does and carries
// it out (usually through Gesture, so the plug-in's own procedures run) until the dialog ends.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "host/dialog/action.h"
#include "host/dialog/driver.h"

namespace host::dialog {

class InteractiveDriver : public Driver {
 public:
  struct Hooks {
    // Called once the dialog named `interactive` is built and its init has run.
    std::function<void(Dialog&)> opened;
    // Waits for the next job of the front end and runs it; false when the front end is gone
    // (the dialog is then cancelled as by Escape).
    std::function<bool()> runNext;
  };
  // Only the dialog named `interactive` is left to the person; any other dialog (an error
  // or alert opened from it) is accepted with Enter at once, as its text is all it offers.
  InteractiveDriver(std::string interactive, Hooks hooks);

  void Run(Toolkit& toolkit, Dialog& dialog) override;

  // The dialog waiting for the person's gestures, or null.
  Dialog* Open() const { return open_; }
  // Carries out a gesture on the open dialog as Perform does; why it could not, otherwise.
  std::optional<std::string> Gesture(const Action& action);

 private:
  std::string interactive_;
  Hooks hooks_;
  Toolkit* toolkit_ = nullptr;
  Dialog* open_ = nullptr;
};

}  // namespace host::dialog
