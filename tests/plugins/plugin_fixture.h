// Loads a built plug-in into a fresh reference-host session, as the drawing application would.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/plugin_library.h"
#include "host/session.h"

namespace plugins_test {

struct Deliverable {
  const char* library;  // file name without extension
  const char* filterName;
  const char* category;
  const char* title;
  int recordSize;
};

inline constexpr Deliverable kContoura = {"VT27_Contoura", "VT27_Contoura", "KRZ <Create>",
                                          "Contoura...", 388};
inline constexpr Deliverable kMorfle = {"VT27_Morfle", "VT27_Morfle", "KRZ <Paths>", "Morfle...",
                                        100};

inline std::string PluginPath(const Deliverable& d) {
  return std::string(VT27_PLUGIN_DIR) + "/" + d.library + ".so";
}

class PluginTest : public testing::TestWithParam<Deliverable> {
 protected:
  host::Session session{42};
  std::unique_ptr<host::PluginLibrary> plugin;

  void SetUp() override { plugin = host::PluginLibrary::Load(session, PluginPath(GetParam())); }

  // Startup, expecting the filter to register.
  host::RegisteredFilter& StartUp() {
    EXPECT_EQ(plugin->Send(kCallerInterface, kSelectorStartup), kStatusOk);
    host::RegisteredFilter* filter = session.Filters().FindByName(GetParam().filterName);
    if (!filter) throw std::runtime_error("the filter did not register");
    return *filter;
  }

  Status GetParameters(host::RegisteredFilter& filter) {
    return plugin->SendFilter(kSelectorGetParameters, &filter, &filter.parameters);
  }
  Status Go(host::RegisteredFilter& filter) {
    return plugin->SendFilter(kSelectorGo, &filter, &filter.parameters);
  }
  const unsigned char* Record(const host::RegisteredFilter& filter) const {
    return static_cast<const unsigned char*>(*filter.parameters);
  }
};

// What item `id` showed when the dialog ended; "" when it had no such item.
inline std::string ItemText(const host::dialog::DialogRun& run, int id) {
  for (const auto& item : run.items)
    if (item.id == id) return item.text;
  return "";
}

inline std::string ParamName(const testing::TestParamInfo<Deliverable>& info) {
  return info.param.library;
}

}  // namespace plugins_test
