#include "app/dialog_intents.h"

#include <charconv>
#include <iostream>
#include <stdexcept>
#include <strings.h>
#include <variant>

#include "host/dialog/describe.h"
#include "host/dialog/dialog.h"
#include "host/dialog/item.h"
#include "host/dialog/user_actions.h"

namespace app {

namespace {

using host::dialog::Action;
using host::dialog::Dialog;
using host::dialog::Item;

// Thrown while resolving an intent; carries the message a user sees.
struct Unresolved : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::optional<int> WholeNumber(const std::string& text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

bool Switch(const std::string& text) {
  for (const char* on : {"1", "true", "on", "yes"})
    if (strcasecmp(text.c_str(), on) == 0) return true;
  for (const char* off : {"0", "false", "off", "no"})
    if (strcasecmp(text.c_str(), off) == 0) return false;
  throw Unresolved("'" + text + "' is not on or off");
}

std::pair<std::string, std::string> SplitAt(const std::string& text, char separator,
                                            const char* usage) {
  const auto at = text.find(separator);
  if (at == std::string::npos || at == 0) throw Unresolved(std::string("expected ") + usage + ", not '" + text + "'");
  return {text.substr(0, at), text.substr(at + 1)};
}

// The action that gives item `id` the value, by the kind of item the dialog has there.
Action ItemAction(const Dialog& dialog, int id, const std::string& value) {
  const Item* item = dialog.Find(id);
  if (!item) throw Unresolved("the dialog has no item " + std::to_string(id));
  if (item->Is(kItemSpinEdit)) return Action::Type(id, value);
  if (item->Is(kItemTextCheckBox) || item->Is(kItemTextRadioButton))
    return Action::SetBoolean(id, Switch(value));
  if (item->Is(kItemPopupList)) {
    if (const auto index = WholeNumber(value)) return Action::Choose(id, *index);
    return Action::ChooseText(id, value);
  }
  throw Unresolved("item " + std::to_string(id) + " (" + item->Type() + ") takes no value");
}

int FieldItem(const FilterInfo& filter, const std::string& name) {
  const shell::FieldInfo* field = shell::FindField(filter.layout.fields, name);
  if (!field) throw Unresolved("no field named '" + name + "' in this filter's record");
  if (field->item == 0)
    throw Unresolved("field '" + name + "' has no item in the dialog; use --no-dialog to write it into the record");
  return field->item;
}

Action Resolve(const FilterInfo& filter, const Dialog& dialog, const Intent& intent) {
  switch (intent.kind) {
    case Intent::Kind::Preset:
      return ItemAction(dialog, FieldItem(filter, "presetIndex"), intent.argument);
    case Intent::Kind::SetField: {
      const auto [name, value] = SplitAt(intent.argument, '=', "FIELD=VALUE");
      return ItemAction(dialog, FieldItem(filter, name), value);
    }
    case Intent::Kind::SetItem: {
      const auto [id, value] = SplitAt(intent.argument, '=', "ITEM=VALUE");
      const auto number = WholeNumber(id);
      if (!number) throw Unresolved("'" + id + "' is not an item number");
      return ItemAction(dialog, *number, value);
    }
    case Intent::Kind::Press: {
      std::string labels;
      for (const auto& item : dialog.Items()) {
        if (!item->Is(kItemTextPushButton)) continue;
        if (strcasecmp(item->Text().c_str(), intent.argument.c_str()) == 0) return Action::Click(item->Id());
        labels += (labels.empty() ? "" : ", ") + item->Text();
      }
      throw Unresolved("no button '" + intent.argument + "'; the dialog has " + labels);
    }
    case Intent::Kind::Page: {
      const auto number = WholeNumber(intent.argument);
      for (std::size_t i = 0; i < filter.pages.size(); ++i)
        if ((number && *number == int(i) + 1) ||
            strcasecmp(filter.pages[i].name, intent.argument.c_str()) == 0)
          return Action::Click(filter.pages[i].button);
      throw Unresolved("no page '" + intent.argument + "'");
    }
    case Intent::Kind::Track: {
      // ITEM:X,Y[:MODIFIERS]; the modifiers default to the one that picks a value.
      const auto [id, rest] = SplitAt(intent.argument, ':', "ITEM:X,Y[:MODIFIERS]");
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
  return Action::Call([](Dialog& d) { std::cout << host::dialog::Describe(d).dump(2) << "\n"; });
}

// A value on a page not shown is reached as a user reaches it: by turning to its page.
std::optional<std::string> ShowPageOf(const FilterInfo& filter, host::dialog::Toolkit& toolkit,
                                      Dialog& dialog, const Action& action) {
  const int id = std::visit(
      [](const auto& what) {
        if constexpr (requires { what.item; }) return what.item;
        return 0;
      },
      action.What());
  const Item* item = dialog.Find(id);
  if (!item || item->Shown()) return std::nullopt;
  for (const PageButton& page : filter.pages) {
    if (auto refused = host::dialog::Perform(toolkit, dialog, Action::Click(page.button))) return refused;
    if (item->Shown()) break;
  }
  return std::nullopt;
}

}  // namespace

void IntentDriver::Run(host::dialog::Toolkit& toolkit, Dialog& dialog) {
  // Other dialogs (an error, the About box) are read and dismissed, as a user would.
  if (dialog.Name() != filter_.filterName) {
    host::dialog::Perform(toolkit, dialog, Action::Ok());
    return;
  }
  for (const Intent& intent : intents_) {
    std::optional<std::string> refused;
    try {
      const Action action = Resolve(filter_, dialog, intent);
      refused = ShowPageOf(filter_, toolkit, dialog, action);
      if (!refused) refused = host::dialog::Perform(toolkit, dialog, action);
    } catch (const Unresolved& e) {
      refused = e.what();
    }
    if (refused) {
      error_ = *refused;
      dialog.End(kDialogCancelItem);
      return;
    }
    if (dialog.EndedWith()) return;
  }
  host::dialog::Perform(toolkit, dialog, cancel_ ? Action::Cancel() : Action::Ok());
}

}  // namespace app
