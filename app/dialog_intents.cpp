/*
 * Turns each command-line intent into one dialog action and carries it out on the live dialog as a
 * user would. Resolve maps an intent to an Action by looking names up in the filter's record
 * layout, the dialog's items, its push-button labels or the filter's page list. ShowPageOf first
 * turns to the page that holds the target item, host::dialog::Perform carries out the action, and
 * NoteClamping records any typed number the item did not keep. Every problem becomes an Unresolved
 * or a refusal string, which IntentDriver::Run stores as the error before ending the dialog with
 * the cancel item.
 */
#include "app/dialog_intents.h"

#include <charconv>
#include <iostream>
#include <stdexcept>
#include <strings.h>
#include <variant>

#include "host/dialog/describe.h"
#include "host/dialog/dialog.h"
#include "host/dialog/item.h"
#include "host/dialog/number_text.h"
#include "host/dialog/user_actions.h"
#include "app/name_match.h"
#include "app/record_file.h"

namespace app {

namespace {

using host::dialog::Action;
using host::dialog::Dialog;
using host::dialog::Item;

// Thrown while resolving an intent; carries the message a user sees.
struct Unresolved : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Accepts only text that is wholly an int: "12" gives 12, while "12a", "" and a value beyond int's
// range give nullopt.
std::optional<int> WholeNumber(const std::string& text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// The match ignores case, so "Yes" is true and "OFF" false; anything else, such as "maybe",
// throws.
bool Switch(const std::string& text) {
  for (const char* on : {"1", "true", "on", "yes"})
    if (strcasecmp(text.c_str(), on) == 0) return true;
  for (const char* off : {"0", "false", "off", "no"})
    if (strcasecmp(text.c_str(), off) == 0) return false;
  throw Unresolved("'" + text + "' is not on or off");
}

// Splits at the first separator, so "radius=" gives {"radius", ""} and an empty value passes;
// "=5", or text with no separator, throws with the usage in the message.
std::pair<std::string, std::string> SplitAt(const std::string& text, char separator,
                                            const char* usage) {
  const auto at = text.find(separator);
  if (at == std::string::npos || at == 0) throw Unresolved(std::string("expected ") + usage + ", not '" + text + "'");
  return {text.substr(0, at), text.substr(at + 1)};
}

// The action that gives item `id` the value, by the kind of item the dialog has there.
// `what` names the popup's entries in messages.
Action ItemAction(const Dialog& dialog, int id, const std::string& value, const std::string& what = "entry") {
  const Item* item = dialog.Find(id);
  if (!item) throw Unresolved("the dialog has no item " + std::to_string(id));
  // A spin edit takes its value as typed text, so range and precision are left to the dialog (see
  // NoteClamping).
  if (item->Is(kItemSpinEdit)) return Action::Type(id, value);
  if (item->Is(kItemTextCheckBox) || item->Is(kItemTextRadioButton))
    return Action::SetBoolean(id, Switch(value));
  if (item->Is(kItemPopupList)) {
    // A whole number is taken as an entry index and is never checked against the names, so "2"
    // picks index 2 even where an entry is named "2".
    if (const auto index = WholeNumber(value)) return Action::Choose(id, *index);
    std::vector<std::string> entries;
    if (const auto* list = item->GetList())
      for (const auto& entry : list->Entries()) entries.push_back(entry->Text());
    const NameMatch match = MatchName(entries, value, what);
    if (!match.index) throw Unresolved(match.problem);
    return Action::Choose(id, static_cast<int>(*match.index));
  }
  throw Unresolved("item " + std::to_string(id) + " (" + item->Type() + ") takes no value");
}

// Looks the name up in the filter's record layout. A field whose item is 0 is in the record but
// not on the dialog, so it cannot be set through the dialog.
const shell::FieldInfo& DialogField(const FilterInfo& filter, const std::string& name) {
  const shell::FieldInfo* field = nullptr;
  try {
    field = &FieldByName(filter.layout, name);
  } catch (const RecordError& e) {
    // Rethrown as Unresolved so that Run turns a bad field name into the run's error instead of
    // letting the exception end the run.
    throw Unresolved(e.what());
  }
  if (field->item == 0)
    throw Unresolved("field '" + std::string(field->name) +
                     "' has no item in the dialog; use --no-dialog to write it into the record");
  return *field;
}

int FieldItem(const FilterInfo& filter, const std::string& name) { return DialogField(filter, name).item; }

Action Resolve(const FilterInfo& filter, const Dialog& dialog, const Intent& intent) {
  switch (intent.kind) {
    case Intent::Kind::Preset:
      // The preset popup is the item that shows the presetIndex field, so it is reached the same
      // way as any other field.
      return ItemAction(dialog, FieldItem(filter, "presetIndex"), intent.argument, "preset");
    case Intent::Kind::SetField: {
      const auto [name, value] = SplitAt(intent.argument, '=', "FIELD=VALUE");
      return ItemAction(dialog, FieldItem(filter, name), value, "entry of " + name);
    }
    case Intent::Kind::SetItem: {
      const auto [id, value] = SplitAt(intent.argument, '=', "ITEM=VALUE");
      const auto number = WholeNumber(id);
      if (!number) throw Unresolved("'" + id + "' is not an item number");
      return ItemAction(dialog, *number, value);
    }
    // Only push buttons are offered. ids runs beside labels, so the index of the matched label
    // also gives the button's item id.
    case Intent::Kind::Press: {
      std::vector<std::string> labels;
      std::vector<int> ids;
      for (const auto& item : dialog.Items()) {
        if (!item->Is(kItemTextPushButton)) continue;
        labels.push_back(item->Text());
        ids.push_back(item->Id());
      }
      const NameMatch match = MatchName(labels, intent.argument, "button");
      if (!match.index) throw Unresolved(match.problem);
      return Action::Click(ids[*match.index]);
    }
    case Intent::Kind::Page: {
      const auto number = WholeNumber(intent.argument);
      // Page numbers count from 1: with three pages, "2" clicks pages[1].button.
      if (number && *number >= 1 && *number <= int(filter.pages.size()))
        return Action::Click(filter.pages[std::size_t(*number - 1)].button);
      std::vector<std::string> names;
      for (const PageButton& page : filter.pages) names.emplace_back(page.name);
      const NameMatch match = MatchName(names, intent.argument, "page");
      // A number outside 1 to the page count is refused even when some page bears that number as
      // its name, so a number never falls through to name matching.
      if (!match.index || number)
        throw Unresolved("no page '" + intent.argument + "'; the pages are 1 to " +
                         std::to_string(filter.pages.size()) + ": " + ListOfChoices(names));
      return Action::Click(filter.pages[*match.index].button);
    }
    case Intent::Kind::Track: {
      // ITEM:X,Y[:MODIFIERS]; the modifiers default to the one that picks a value.
      const auto [id, rest] = SplitAt(intent.argument, ':', "ITEM:X,Y[:MODIFIERS]");
      // "5:10,20" has no second colon, so modifiers is empty and kModifierPickValue is used;
      // "5:10,20:3" uses 3.
      const auto [point, modifiers] = rest.find(':') == std::string::npos
                                          ? std::pair{rest, std::string()}
                                          : SplitAt(rest, ':', "ITEM:X,Y[:MODIFIERS]");
      const auto [x, y] = SplitAt(point, ',', "X,Y");
      const auto item = WholeNumber(id), px = WholeNumber(x), py = WholeNumber(y);
      const auto mods = modifiers.empty() ? std::optional<int>(kModifierPickValue) : WholeNumber(modifiers);
      if (!item || !px || !py || !mods) throw Unresolved("expected ITEM:X,Y[:MODIFIERS] in whole numbers");
      return Action::Track(*item, *mods, {*px, *py});
    }
    case Intent::Kind::DumpDialog:
      break;
  }
  // DumpDialog reaches this line through its break; when performed, the call prints the dialog's
  // description as JSON indented by two spaces.
  return Action::Call([](Dialog& d) { std::cout << host::dialog::Describe(d).dump(2) << "\n"; });
}

// A value on a page not shown is reached as a user reaches it: by turning to its page.
std::optional<std::string> ShowPageOf(const FilterInfo& filter, host::dialog::Toolkit& toolkit,
                                      Dialog& dialog, const Action& action) {
  // Gives the action's item id, or 0 for an action whose kind has no item member.
  const int id = std::visit(
      [](const auto& what) {
        if constexpr (requires { what.item; }) return what.item;
        return 0;
      },
      action.What());
  const Item* item = dialog.Find(id);
  // Nothing is done when the item is missing or already shown.
  if (!item || item->Shown()) return std::nullopt;
  // Clicks the page buttons in the filter's order until the item is shown. A refusal stops at once
  // and is returned; if no page shows the item, the action is still performed as it is.
  for (const PageButton& page : filter.pages) {
    if (auto refused = host::dialog::Perform(toolkit, dialog, Action::Click(page.button))) return refused;
    if (item->Shown()) break;
  }
  return std::nullopt;
}

}  // namespace

// Looks only at typed text on an item the dialog has. A value that does not parse as a number, or
// that lies within the item's Min to Max, adds no note.
void IntentDriver::NoteClamping(const Dialog& dialog, const Intent& intent, const Action& action) {
  const auto* typing = std::get_if<Action::Typing>(&action.What());
  if (!typing) return;
  const Item* item = dialog.Find(typing->item);
  const auto typed = host::dialog::ParseNumber(typing->text);
  if (!item || !typed || (*typed >= item->Min() && *typed <= item->Max())) return;
  const auto shown = [&](double v) { return host::dialog::FormatFixed(v, item->Precision()); };
  // A SetField intent is named by its field's name from the layout (the text before '='), any
  // other intent by its item number. The note ends with the item's text after Perform, which is
  // the value the dialog kept.
  std::string name = intent.kind == Intent::Kind::SetField
                         ? DialogField(filter_, intent.argument.substr(0, intent.argument.find('='))).name
                         : "item " + std::to_string(typing->item);
  notes_.push_back(name + "=" + typing->text + " is outside the dialog's range " + shown(item->Min()) +
                   " to " + shown(item->Max()) + "; the dialog used " + item->Text());
}

void IntentDriver::Run(host::dialog::Toolkit& toolkit, Dialog& dialog) {
  // Other dialogs (an error, the About box) are read and dismissed, as a user would.
  if (dialog.Name() != filter_.filterName) {
    host::dialog::Perform(toolkit, dialog, Action::Ok());
    return;
  }
  // Intents run in the order given. The first one that fails ends the dialog with the cancel item,
  // and the rest are left undone.
  for (const Intent& intent : intents_) {
    std::optional<std::string> refused;
    try {
      const Action action = Resolve(filter_, dialog, intent);
      // The page is turned before the action so that the item is visible when it is acted on;
      // clamping is checked only after an action was performed.
      refused = ShowPageOf(filter_, toolkit, dialog, action);
      if (!refused) refused = host::dialog::Perform(toolkit, dialog, action);
      if (!refused) NoteClamping(dialog, intent, action);
    } catch (const Unresolved& e) {
      refused = e.what();
    }
    if (refused) {
      error_ = *refused;
      dialog.End(kDialogCancelItem);
      return;
    }
    // An intent such as a button press may end the dialog itself; the later intents and the
    // closing OK or Cancel are then skipped.
    if (dialog.EndedWith()) return;
  }
  // Once every intent has gone through, the dialog closes with Cancel if the driver was built with
  // cancel, and with OK otherwise.
  host::dialog::Perform(toolkit, dialog, cancel_ ? Action::Cancel() : Action::Ok());
}

}  // namespace app
