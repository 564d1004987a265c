// What a command-line user asks the filter's dialog to do, in the order given, and the driver
// that carries it out on the live dialog as a user would: names are resolved against the
// dialog's own items when it is open, and anything a user could not do ends the dialog with
// Cancel and a message.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/filters.h"
#include "host/dialog/action.h"
#include "host/dialog/driver.h"

namespace app {

struct Intent {
  enum class Kind {
    Preset,      // NAME or INDEX of the preset popup
    SetField,    // FIELD=VALUE, on the item that shows the record field
    SetItem,     // ID=VALUE
    Press,       // a push button by its label
    Page,        // a page by number or name
    Track,       // ITEM:X,Y[:MODIFIERS] a tracking event
    DumpDialog,  // print the dialog as JSON
  };
  Kind kind;
  std::string argument;
};

class IntentDriver : public host::dialog::Driver {
 public:
  // cancel: end with Cancel instead of OK once the intents are carried out.
  IntentDriver(const FilterInfo& filter, std::vector<Intent> intents, bool cancel)
      : filter_(filter), intents_(std::move(intents)), cancel_(cancel) {}

  void Run(host::dialog::Toolkit& toolkit, host::dialog::Dialog& dialog) override;

  // Why the user's intents could not be carried out; empty when they were.
  const std::string& Error() const { return error_; }
  // Values the dialog changed as it took them (a number beyond an item's range), one line each.
  const std::vector<std::string>& Notes() const { return notes_; }

 private:
  const FilterInfo& filter_;
  std::vector<Intent> intents_;
  bool cancel_;
  std::string error_;
  std::vector<std::string> notes_;

  void NoteClamping(const host::dialog::Dialog& dialog, const Intent& intent, const host::dialog::Action& action);
};

}  // namespace app
