// One thing a user does in a dialog, naming items by ID. Actions are values: a script is a
// list of them, built with the factories below.
#pragma once

#include <functional>
#include <string>
#include <variant>

#include "host/dialog/events.h"

namespace host::dialog {

class Dialog;

class Action {
 public:
  // Types text into a spin edit and confirms it.
  static Action Type(int item, std::string text);
  // Makes a check box or radio button show `on`, clicking it when it does not.
  static Action SetBoolean(int item, bool on);
  // Clicks a push button, check box or radio button.
  static Action Click(int item);
  // Chooses the entry at index of a popup list.
  static Action Choose(int item, int index);
  // Chooses the first entry whose text, without leading and trailing spaces, is `text`
  // without them.
  static Action ChooseText(int item, std::string text);
  // Enter: the OK item's procedure, or the end with OK when the dialog has no such item.
  static Action Ok();
  // Escape: the Cancel item's procedure, or the end with Cancel when there is no such item.
  static Action Cancel();
  // A mouse event on an item, handed to its track procedure.
  static Action Track(int item, std::int32_t modifiers, IntPoint point);
  // Lets a test or front end look at (or change) the dialog between two user actions.
  static Action Call(std::function<void(Dialog&)> callback);

  struct Typing {
    int item;
    std::string text;
  };
  struct Setting {
    int item;
    bool on;
  };
  struct Clicking {
    int item;
  };
  struct ChoosingIndex {
    int item;
    int index;
  };
  struct ChoosingText {
    int item;
    std::string text;
  };
  struct Pressing {
    int item;  // kDialogOkItem for Enter, kDialogCancelItem for Escape
  };
  struct Tracking {
    int item;
    TrackEvent event;
  };
  struct Calling {
    std::function<void(Dialog&)> callback;
  };
  using Kind = std::variant<Typing, Setting, Clicking, ChoosingIndex, ChoosingText, Pressing,
                            Tracking, Calling>;

  const Kind& What() const { return what_; }

 private:
  explicit Action(Kind what) : what_(std::move(what)) {}

  Kind what_;
};

}  // namespace host::dialog
