/*
 * Plays each dialog's script one action at a time through Perform and stops at the first refusal.
 * When the script runs out, it finishes the dialog with Enter and then OK.
 */
#include "host/dialog/scripted_driver.h"

#include "host/dialog/toolkit.h"
#include "host/dialog/user_actions.h"

namespace host::dialog {

void ScriptedDriver::SetScript(std::string dialogName, std::vector<Action> actions) {
  scripts_[std::move(dialogName)] = std::move(actions);
}

// A copy, since an action may change the scripts while this one plays.
std::vector<Action> ScriptedDriver::ScriptFor(const std::string& dialogName) const {
  auto it = scripts_.find(dialogName);
  // When a name has no script, the fallback script is used; with neither, nothing is played.
  if (it == scripts_.end()) it = scripts_.find("");
  return it == scripts_.end() ? std::vector<Action>() : it->second;
}

void ScriptedDriver::Run(Toolkit& toolkit, Dialog& dialog) {
  const std::string where = "dialog \"" + dialog.Name() + "\": ";
  const std::vector<Action> script = ScriptFor(dialog.Name());
  for (std::size_t i = 0; i < script.size(); ++i) {
    // Checked before each action because an action may end the dialog. For example, with 5 actions
    // and the dialog ending after the 3rd, i is 3 and 2 are reported as left.
    if (dialog.EndedWith()) {
      toolkit.ReportDriverError(where + "ended with item " + std::to_string(*dialog.EndedWith()) +
                                " before its last " + std::to_string(script.size() - i) +
                                " action(s)");
      return;
    }
    if (const auto refusal = Perform(toolkit, dialog, script[i])) {
      toolkit.ReportDriverError(where + *refusal);
      dialog.End(kDialogCancelItem);
      return;
    }
  }
  if (!dialog.EndedWith()) Perform(toolkit, dialog, Action::Ok());
  dialog.End(kDialogOkItem);
}

}  // namespace host::dialog
