/*
 * Carries out one user action on a running dialog by visiting the action's variant with a Gesture.
 * The Gesture overload for that kind of action checks that a user could reach the item, then
 * changes it through the Toolkit and Dialog. Each refusal message is built before anything is
 * changed. Most gestures that change an item end by sending the item the user-changed
 * notification.
 */
#include "host/dialog/user_actions.h"

#include <algorithm>

#include "host/dialog/toolkit.h"
#include "host/dialog/trim.h"

namespace host::dialog {

namespace {

using Refusal = std::optional<std::string>;

// Names an item in refusal messages by its id and type.
std::string Name(const Item& item) {
  return "item " + std::to_string(item.Id()) + " (" + item.Type() + ")";
}

// Carries out one kind of action; each overload is one gesture.
class Gesture {
 public:
  Gesture(Toolkit& toolkit, Dialog& dialog) : toolkit_(toolkit), dialog_(dialog) {}

  Refusal operator()(const Action::Typing& typing) {
    return OnItem(typing.item, [&](Item& item) -> Refusal {
      if (!item.Is(kItemSpinEdit)) return Name(item) + " does not take typed text";
      // A spin edit refuses text it cannot read as a number, and the item is then not notified.
      if (!item.EnterText(typing.text)) {
        return Name(item) + ": \"" + typing.text + "\" is not a number";
      }
      return Changed(item);
    });
  }

  Refusal operator()(const Action::Setting& setting) {
    return OnItem(setting.item, [&](Item& item) -> Refusal {
      const bool radio = item.Is(kItemTextRadioButton);
      if (!radio && !item.Is(kItemTextCheckBox)) {
        return Name(item) + " is not a check box or radio button";
      }
      // Setting a box or button to the state it already has needs no click and sends no
      // notification.
      if (item.BooleanValue() == setting.on) return std::nullopt;
      // A radio button that is on cannot be turned off directly, so only an off button asked to
      // turn on reaches Click.
      if (radio && !setting.on) {
        return Name(item) + " is turned off only by choosing another radio button";
      }
      return Click(item);
    });
  }

  Refusal operator()(const Action::Clicking& clicking) {
    return OnItem(clicking.item, [&](Item& item) { return Click(item); });
  }

  Refusal operator()(const Action::ChoosingIndex& choosing) {
    return OnPopup(
        choosing.item, [&](List& list) { return list.At(choosing.index); },
        "at index " + std::to_string(choosing.index));
  }

  Refusal operator()(const Action::ChoosingText& choosing) {
    // Both sides are trimmed of spaces and tabs, so asking for " Red" picks an entry whose text is
    // "Red\t". The first such entry wins.
    const std::string_view wanted = TrimSpaces(choosing.text);
    return OnPopup(
        choosing.item,
        [&](List& list) -> Entry* {
          const auto& entries = list.Entries();
          const auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) {
            return TrimSpaces(entry->Text()) == wanted;
          });
          return it == entries.end() ? nullptr : it->get();
        },
        "\"" + choosing.text + "\"");
  }

  Refusal operator()(const Action::Pressing& pressing) {
    // Pressing skips OnItem's shown and enabled checks, so a disabled OK item can still be
    // pressed. An id with no item ends the dialog with that id.
    if (Item* item = dialog_.Find(pressing.item)) {
      toolkit_.Notify(*item, kUserChangedNotifier);
    } else {
      dialog_.End(pressing.item);
    }
    return std::nullopt;
  }

  Refusal operator()(const Action::Tracking& tracking) {
    return OnItem(tracking.item, [&](Item& item) -> Refusal {
      toolkit_.Track(item, tracking.event);
      return std::nullopt;
    });
  }

  Refusal operator()(const Action::Calling& calling) {
    calling.callback(dialog_);
    return std::nullopt;
  }

 private:
  // Runs act on the item when a user can reach it.
  template <typename Act>
  Refusal OnItem(int id, Act act) {
    // The checks run in this order, so a refusal names the first condition that fails: missing,
    // then hidden, then disabled.
    Item* item = dialog_.Find(id);
    if (!item) return "item " + std::to_string(id) + " does not exist";
    if (!item->Shown()) return Name(*item) + " is hidden";
    if (!item->Enabled()) return Name(*item) + " is disabled";
    return act(*item);
  }

  // Selects the entry that find gives in the popup list's entries and tells the item.
  template <typename Find>
  Refusal OnPopup(int id, Find find, const std::string& which) {
    return OnItem(id, [&](Item& item) -> Refusal {
      List* list = item.GetList();
      if (!list) return Name(item) + " is not a popup list";
      Entry* entry = find(*list);
      if (!entry) return Name(item) + " has no entry " + which;
      // The entry is selected before Changed runs, so the notified item already holds the new
      // selection.
      list->Select(*entry, true);
      return Changed(item);
    });
  }

  Refusal Click(Item& item) {
    if (item.Is(kItemTextCheckBox)) {
      item.SetBooleanValue(!item.BooleanValue());
    } else if (item.Is(kItemTextRadioButton)) {
      dialog_.TurnOnRadio(item);
    } else if (item.Is(kItemTextPushButton)) {
      // OK and Cancel push buttons are only notified, while any other push button also reports a
      // push-button press to the toolkit.
      const bool endsDialog = item.Id() == kDialogOkItem || item.Id() == kDialogCancelItem;
      if (!endsDialog) toolkit_.PushButtonPressed();
    } else if (!item.Is(kItemPicturePushButton)) {
      return Name(item) + " cannot be clicked";
    }
    return Changed(item);
  }

  Refusal Changed(Item& item) {
    toolkit_.Notify(item, kUserChangedNotifier);
    return std::nullopt;
  }

  Toolkit& toolkit_;
  Dialog& dialog_;
};

}  // namespace

std::optional<std::string> Perform(Toolkit& toolkit, Dialog& dialog, const Action& action) {
  // A fresh Gesture handles each call, and std::visit picks the overload that matches the kind of
  // action held.
  return std::visit(Gesture(toolkit, dialog), action.What());
}

}  // namespace host::dialog
