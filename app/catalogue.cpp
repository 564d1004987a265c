/*
 * Prints catalogues of what the Contoura and Morfle filters offer: their fields, dialog pages,
 * push buttons and popup lists. For each filter that has the requested list, PrintList starts a
 * host session and loads the plug-in. It then runs its filter command with a CatalogueDriver
 * installed in the toolkit. When the filter's own dialog opens, the driver clicks each page
 * button, records which items each page shows, and collects item types, ranges, popup entries and
 * button labels. It then cancels the dialog, and PrintList prints from what was gathered and sends
 * Shutdown.
 */
#include "app/catalogue.h"

#include <cstdarg>
#include <cstdio>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "app/command_line.h"
#include "host/dialog/dialog.h"
#include "host/dialog/item.h"
#include "host/dialog/number_text.h"
#include "host/dialog/popup_list.h"
#include "host/dialog/user_actions.h"
#include "host/filter_command.h"

namespace app {

namespace {

using host::dialog::Action;
using host::dialog::Dialog;
using host::dialog::Item;

// The popup that holds each list, by filter.
struct PopupList {
  // kind is the list name a user asks for, command is the filter's command, and item is the ID of
  // the popup whose entries form that list.
  const char* kind;
  const char* command;
  int item;
};
constexpr PopupList kPopupLists[] = {
    {"presets", "contoura", 65}, {"placements", "contoura", 24},
    {"presets", "morfle", 35},   {"styles", "morfle", 36},
};

// page is "all" for an item shown on every page, "-" for one shown on none, and otherwise the
// first of its page names in set order.
struct ItemFacts {
  std::string type, page, range;
};

// Reads the filter's dialog as it opens, then cancels it.
class CatalogueDriver : public host::dialog::Driver {
 public:
  // Only a reference is kept, so the FilterInfo must outlive the driver.
  explicit CatalogueDriver(const FilterInfo& filter) : filter_(filter) {}

  void Run(host::dialog::Toolkit& toolkit, Dialog& dialog) override {
    // A dialog whose name is not the filter's is ended with OK and not read.
    if (dialog.Name() != filter_.filterName) {
      host::dialog::Perform(toolkit, dialog, Action::Ok());
      return;
    }
    std::map<int, std::set<std::string>> pagesOf;
    // Pages are visited in the filter's order; after each click, every item then shown is credited
    // to that page.
    for (const PageButton& page : filter_.pages) {
      host::dialog::Perform(toolkit, dialog, Action::Click(page.button));
      for (const auto& item : dialog.Items())
        if (item->Shown()) pagesOf[item->Id()].insert(page.name);
    }
    for (const auto& item : dialog.Items()) {
      ItemFacts& facts = items[item->Id()];
      facts.type = item->Type();
      const auto& pages = pagesOf[item->Id()];
      facts.page = pages.size() == filter_.pages.size() ? "all" : pages.empty() ? "-" : *pages.begin();
      if (item->Is(kItemSpinEdit)) {
        // Both ends are formatted with the item's own Precision().
        facts.range = host::dialog::FormatFixed(item->Min(), item->Precision()) + " to " +
                      host::dialog::FormatFixed(item->Max(), item->Precision());
      } else if (item->Is(kItemTextCheckBox) || item->Is(kItemTextRadioButton)) {
        facts.range = "on/off";
      } else if (const auto* list = item->GetList()) {
        // The text shows the valid index range, e.g. "0 to 4 or a name" for five entries; the
        // entry texts are kept by item ID for PrintListOf.
        facts.range = "0 to " + std::to_string(list->Entries().size() - 1) + " or a name";
        for (const auto& entry : list->Entries()) entries[item->Id()].push_back(entry->Text());
      }
      if (item->Is(kItemTextPushButton)) buttons.push_back(item->Text());
    }
    host::dialog::Perform(toolkit, dialog, Action::Cancel());
  }

  // These results are public and are read by the print helpers after the command has run, keyed by
  // item ID.
  std::map<int, ItemFacts> items;
  std::map<int, std::vector<std::string>> entries;
  std::vector<std::string> buttons;

 private:
  const FilterInfo& filter_;
};

// printf to standard output through std::cout, so that a caller may redirect it.
void Print(const char* format, ...) {
  // vsnprintf cuts output longer than 511 characters.
  char line[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  std::cout << line;
}

std::string Trimmed(const std::string& text) {
  // Only leading spaces are removed; a text of nothing but spaces becomes empty.
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

std::string KindName(shell::FieldKind kind) {
  switch (kind) {
    case shell::FieldKind::Real: return "real";
    case shell::FieldKind::Integer: return "integer";
    case shell::FieldKind::Boolean: return "switch";
  }
  return "";
}

std::string DefaultText(const shell::FieldInfo& field) {
  // A field without a default that is tied to a dialog item reads "from the view"; one without an
  // item reads "-".
  if (!field.defaultValue) return field.item ? "from the view" : "-";
  if (field.kind == shell::FieldKind::Boolean) return *field.defaultValue != 0 ? "on" : "off";
  std::ostringstream text;
  text << *field.defaultValue;
  return text.str();
}

void PrintFields(const FilterInfo& filter, const CatalogueDriver& dialog, bool names) {
  if (names) {
    for (const shell::FieldInfo& field : filter.layout.fields) Print("%s\n", field.name);
    return;
  }
  Print("  %-26s %5s  %-10s %-8s %-22s %s\n", "FIELD", "ITEM", "PAGE", "KIND", "RANGE", "DEFAULT");
  for (const shell::FieldInfo& field : filter.layout.fields) {
    const auto it = dialog.items.find(field.item);
    // A field counts as shown only if it has a nonzero item that the driver saw; otherwise it
    // lives only in the parameter record.
    const bool shown = field.item != 0 && it != dialog.items.end();
    Print("  %-26s %5s  %-10s %-8s %-22s %s\n", field.name, shown ? std::to_string(field.item).c_str() : "-",
                shown ? it->second.page.c_str() : "(record)", KindName(field.kind).c_str(),
                shown ? it->second.range.c_str() : "-", DefaultText(field).c_str());
  }
}

// Prints one list of one filter (names: the bare names, one a line); false when the filter has
// no such list.
bool PrintListOf(const FilterInfo& filter, const std::string& what, const CatalogueDriver& dialog, bool names) {
  if (what == "fields") {
    PrintFields(filter, dialog, names);
    return true;
  }
  if (what == "pages") {
    for (std::size_t i = 0; i < filter.pages.size(); ++i)
      names ? Print("%s\n", filter.pages[i].name) : Print("  %2zu  %s\n", i + 1, filter.pages[i].name);
    return true;
  }
  if (what == "buttons") {
    for (const std::string& label : dialog.buttons) Print(names ? "%s\n" : "  %s\n", label.c_str());
    return true;
  }
  for (const PopupList& list : kPopupLists) {
    // A popup list is printed only for the filter its entry names; false when the driver never saw
    // that popup.
    if (what != list.kind || filter.command != std::string(list.command)) continue;
    const auto it = dialog.entries.find(list.item);
    if (it == dialog.entries.end()) return false;
    for (std::size_t i = 0; i < it->second.size(); ++i) {
      const std::string entry = Trimmed(it->second[i]);
      // Indices start at 0, matching the range text of the popup.
      names ? Print("%s\n", entry.c_str()) : Print("  %3zu  %s\n", i, entry.c_str());
    }
    return true;
  }
  return false;
}

bool HasList(const FilterInfo& filter, const std::string& what) {
  // This mirrors PrintListOf without running the plug-in, so a filter lacking the list is skipped
  // before any session is started.
  if (what == "fields" || what == "pages" || what == "buttons") return true;
  for (const PopupList& list : kPopupLists)
    if (what == list.kind && filter.command == std::string(list.command)) return true;
  return false;
}

}  // namespace

std::vector<std::string> CatalogueKinds() {
  return {"presets", "fields", "styles", "placements", "buttons", "pages"};
}

int PrintList(const ListCommand& command) {
  std::vector<const FilterInfo*> filters;
  // A null command.filter means both filters are considered.
  for (const FilterInfo* filter : {&Contoura(), &Morfle()})
    if ((!command.filter || command.filter == filter) && HasList(*filter, command.what)) filters.push_back(filter);
  if (filters.empty()) {
    // This is reached when the one chosen filter lacks the list; the message points to the other
    // filter.
    std::cerr << "error: " << command.filter->command << " has no " << command.what << "; "
              << (command.filter == &Contoura() ? "morfle" : "contoura") << " has\n";
    return 2;
  }
  try {
    for (const FilterInfo* filter : filters) {
      host::Session session(1);
      auto [plugin, registered] = StartFilter(session, *filter, command.pluginDir);
      // A failure to register becomes a LoadError, which the catch below turns into exit status 2.
      if (!registered) throw host::LoadError(std::string(filter->library) + " registered no filter");
      CatalogueDriver driver(*filter);
      session.Toolkit().SetDriver(&driver);
      host::RunFilterCommand(session, *plugin, *registered, true);
      // The driver is local to this iteration, so it is detached before it goes out of scope.
      session.Toolkit().SetDriver(nullptr);
      // A heading line is printed only when more than one filter may appear and bare names were
      // not asked for.
      if (!command.names && (filters.size() > 1 || !command.filter))
        Print("%s %s:\n", filter->command, command.what.c_str());
      PrintListOf(*filter, command.what, driver, command.names);
      plugin->Send(kCallerInterface, kSelectorShutdown);
    }
  } catch (const host::LoadError& e) {
    std::cerr << "error: " << e.what() << "\n";
    return 2;
  }
  return 0;
}

}  // namespace app
