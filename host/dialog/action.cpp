/*
 * Builds each kind of Action by wrapping the matching alternative of its Kind variant, so the
 * private constructor is reached only through these factories. Ok and Cancel are both Pressing and
 * differ only in the item ID they carry: kDialogOkItem or kDialogCancelItem.
 */
#include "host/dialog/action.h"

#include "api/dialog_suites.h"

namespace host::dialog {

Action Action::Type(int item, std::string text) { return Action(Typing{item, std::move(text)}); }
Action Action::SetBoolean(int item, bool on) { return Action(Setting{item, on}); }
Action Action::Click(int item) { return Action(Clicking{item}); }
Action Action::Choose(int item, int index) { return Action(ChoosingIndex{item, index}); }
Action Action::ChooseText(int item, std::string text) {
  return Action(ChoosingText{item, std::move(text)});
}
Action Action::Ok() { return Action(Pressing{kDialogOkItem}); }
Action Action::Cancel() { return Action(Pressing{kDialogCancelItem}); }
// The modifiers and point are packed into the TrackEvent that goes to the item's track procedure.
Action Action::Track(int item, std::int32_t modifiers, IntPoint point) {
  return Action(Tracking{item, {modifiers, point}});
}
Action Action::Call(std::function<void(Dialog&)> callback) {
  return Action(Calling{std::move(callback)});
}

}  // namespace host::dialog
