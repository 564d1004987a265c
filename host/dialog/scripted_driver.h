// A driver that plays a script of user actions per dialog name.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/dialog/action.h"
#include "host/dialog/driver.h"

namespace host::dialog {

// Plays the script of the dialog's name, or the fallback script (name "") for a dialog
// without a script of its own, each time such a dialog runs. An action the user cannot carry
// out stops the script: the driver records why and ends the dialog with Cancel, running no
// procedure. Once the dialog has ended, actions left over are not played and are reported as
// an error. When the script runs out with the dialog open, the driver presses Enter as a user
// would; if that does not end the dialog, it ends it with OK.
class ScriptedDriver : public Driver {
 public:
  void SetScript(std::string dialogName, std::vector<Action> actions);
  void ClearScripts() { scripts_.clear(); }

  void Run(Toolkit& toolkit, Dialog& dialog) override;

 private:
  std::vector<Action> ScriptFor(const std::string& dialogName) const;

  std::map<std::string, std::vector<Action>> scripts_;
};

}  // namespace host::dialog
