// The shape filter's dialog run by the reference host with the built plug-in loaded: a user
// script per dialog, the filter command as the application runs it, and the record and items
// as the plug-in left them.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/dialog/action.h"
#include "host/dialog/dialog.h"
#include "host/dialog/item.h"
#include "host/filter_command.h"
#include "host/plugin_library.h"
#include "host/session.h"
#include "shape/shape_params.h"
#include "shell/record_fields.h"

namespace shape_dialog_test {

using host::dialog::Action;
using host::dialog::Dialog;
using host::dialog::Item;
using host::dialog::List;
using shape::ShapeParams;

inline constexpr const char* kDialogName = "VT27_Contoura";

// The items that no page hides.
inline const std::set<int> kPagelessItems = {1,   2,   3,   50,  60,  61,  62,  63,  64,  65,
                                             100, 101, 102, 103, 104, 105, 106, 107, 108, 109};

// Page members, pages 1 to 5.
inline const std::vector<std::set<int>> kPageMembers = {
    {4, 5, 8, 9, 10, 11, 70, 71, 73, 74, 170, 171, 172, 173, 174, 175},
    {126, 127, 128, 129, 122, 123, 124, 125, 16, 17, 18, 19, 20, 21, 22, 23, 149, 150, 51, 53,
     52, 54, 176, 177},
    {30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 151, 152},
    {24, 6, 7, 12, 14, 15, 13, 72, 76, 75, 77, 49, 46, 47, 48, 78, 79, 90},
    {120, 121, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145,
     146, 147, 148, 153, 160, 154, 155, 156, 157, 159, 158},
};

class DialogTest : public testing::Test {
 protected:
  host::Session session{42};
  std::unique_ptr<host::PluginLibrary> plugin;
  host::RegisteredFilter* filter = nullptr;

  void SetUp() override {
    plugin = host::PluginLibrary::Load(session, std::string(VT27_PLUGIN_DIR) + "/VT27_Contoura.so");
    ASSERT_EQ(plugin->Send(kCallerInterface, kSelectorStartup), kStatusOk);
    filter = session.Filters().FindByName(kDialogName);
    ASSERT_NE(filter, nullptr);
  }

  // The filter's record; made here with the defaults of a new record when the filter has none,
  // so that a test can set fields before the dialog opens.
  ShapeParams& Params() {
    if (!filter->parameters) {
      filter->parameters = session.Memory().NewHandle(sizeof(ShapeParams));
      const RealPoint centre = session.Doc().Views()[0].centre;
      shape::FillShapeDefaults(Stored(), centre.h, centre.v);
    }
    return Stored();
  }

  // Get Parameters with this script in the user's place. A script that leaves the dialog open
  // ends with Enter, which is OK.
  Status OpenDialog(std::vector<Action> script) {
    session.Toolkit().Scripts().SetScript(kDialogName, std::move(script));
    return plugin->SendFilter(kSelectorGetParameters, filter, &filter->parameters);
  }

  // The filter command as the application runs it: Get Parameters, then Go unless cancelled.
  host::CommandResult RunCommand(std::vector<Action> script) {
    session.Toolkit().Scripts().SetScript(kDialogName, std::move(script));
    return host::RunFilterCommand(session, *plugin, *filter, true);
  }

  // Counts host calls from now on.
  void StartCounting() {
    session.Gate().ClearLog();
    session.Gate().SetLogging(true);
  }
  int Calls(const std::string& op) { return session.Gate().CountOf(op); }
  // Engine runs that reached the document: each begins by undoing the previous preview.
  int EngineRuns() { return Calls("UndoChanges"); }

  // Art at the top level of every layer.
  std::size_t ArtCount() {
    std::size_t count = 0;
    for (const auto& layer : session.Doc().Layers())
      for (const host::Art* art = layer->Contents().Bottom(); art; art = art->Above()) ++count;
    return count;
  }

  // Nothing the plug-in asked of the toolkit or host was refused, and no script step failed.
  void ExpectCleanRun() {
    EXPECT_TRUE(session.Toolkit().DriverErrors().empty())
        << session.Toolkit().DriverErrors().front();
    EXPECT_TRUE(session.Gate().Complaints().empty()) << session.Gate().Complaints().front();
  }

 private:
  ShapeParams& Stored() { return *static_cast<ShapeParams*>(*filter->parameters); }
};

// Inside a Call action: the item that must exist.
inline Item& ItemOf(Dialog& dialog, int id) {
  Item* item = dialog.Find(id);
  if (!item) throw std::runtime_error("no item " + std::to_string(id));
  return *item;
}

// The IDs of the items shown.
inline std::set<int> ShownItems(const Dialog& dialog) {
  std::set<int> shown;
  for (const auto& item : dialog.Items())
    if (item->Shown()) shown.insert(item->Id());
  return shown;
}

// The IDs of the items in the bold font.
inline std::set<int> BoldItems(const Dialog& dialog) {
  std::set<int> bold;
  for (const auto& item : dialog.Items())
    if (item->Font() == kFontBold) bold.insert(item->Id());
  return bold;
}

// What a dialog showing page k (1 to 5) shows.
inline std::set<int> ShownOnPage(int page) {
  std::set<int> shown = kPagelessItems;
  shown.insert(kPageMembers[page - 1].begin(), kPageMembers[page - 1].end());
  return shown;
}

// A record field by name, for tables that name fields as the record's documentation does.
inline const shell::FieldInfo& Field(const char* name) {
  const shell::FieldInfo* field = shell::FindField(shape::ShapeParamsFields(), name);
  if (!field) throw std::runtime_error(std::string("no field ") + name);
  return *field;
}
inline double Get(const ShapeParams& params, const char* name) {
  return shell::ReadField(&params, Field(name));
}
inline void Set(ShapeParams& params, const char* name, double value) {
  shell::WriteField(&params, Field(name), value);
}

// Every field that differs, by name, for readable failures.
inline std::string Differences(const ShapeParams& actual, const ShapeParams& expected) {
  std::string text;
  for (const shell::FieldInfo& field : shape::ShapeParamsFields()) {
    const double a = shell::ReadField(&actual, field), e = shell::ReadField(&expected, field);
    if (std::memcmp(reinterpret_cast<const char*>(&actual) + field.offset,
                    reinterpret_cast<const char*>(&expected) + field.offset, 4) != 0)
      text += std::string(field.name) + ": " + std::to_string(a) + " (expected " +
              std::to_string(e) + ")\n";
  }
  return text;
}

}  // namespace shape_dialog_test
