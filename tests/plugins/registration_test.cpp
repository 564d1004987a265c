// The filter's menu entry, from string list 16000.
#include <gtest/gtest.h>

#include "plugin_fixture.h"

namespace plugins_test {
namespace {

using RegistrationTest = PluginTest;

// Category and title come from strings 16001 and 16002. The seven-word update array is compared
// whole, so any change to a single word of it fails.
TEST_P(RegistrationTest, RegistersCategoryAndTitleWithAutomaticMenuUpdates) {
  const host::RegisteredFilter& filter = StartUp();
  EXPECT_EQ(filter.category, GetParam().category);
  EXPECT_EQ(filter.title, GetParam().title);
  EXPECT_EQ(filter.plugin, plugin->Ref());
  EXPECT_EQ(filter.options, 0);
  EXPECT_TRUE(filter.menuItem.automatic);
  EXPECT_EQ(filter.menuItem.update, (std::array<std::int32_t, 7>{1, 0, 0, 0, 0, 1, 0}));
}

// A copy of the library's resources with an empty category is registered for this plug-in before
// Startup. Startup still answers OK but adds no filter and shows no dialog, so an empty category
// counts as no error.
TEST_P(RegistrationTest, EmptyCategoryRegistersNothingAndStartupSucceeds) {
  host::ResourceSet resources = plugin->Resources();
  resources.strings[16001] = "";
  session.AddPluginResources(plugin->Ref(), &resources);
  EXPECT_EQ(plugin->Send(kCallerInterface, kSelectorStartup), kStatusOk);
  EXPECT_TRUE(session.Filters().All().empty());
  EXPECT_TRUE(session.Toolkit().Runs().empty());
}

// Names of 64 characters must come back unchanged, so neither field is cut at that length.
TEST_P(RegistrationTest, SixtyFourCharacterNamesRegisterWhole) {
  host::ResourceSet resources = plugin->Resources();
  const std::string category(64, 'C'), title(64, 'T');
  resources.strings[16001] = category;
  resources.strings[16002] = title;
  session.AddPluginResources(plugin->Ref(), &resources);
  const host::RegisteredFilter& filter = StartUp();
  EXPECT_EQ(filter.category, category);
  EXPECT_EQ(filter.title, title);
}

TEST_P(RegistrationTest, FailingHostCallsAreReturnedAndReported) {
  // Each injected failure hits the operation's first call. Startup is sent again for every
  // operation, and the host's status comes back unchanged.
  for (const char* op : {"AddFilter", "GetFilterMenuItem", "UpdateMenuItemAutomatically"}) {
    host::Session::Current().Gate().AddFault({op, 1, API_FOURCC('S', 'E', 'G', 'M')});
    EXPECT_EQ(plugin->Send(kCallerInterface, kSelectorStartup), API_FOURCC('S', 'E', 'G', 'M'))
        << op;
  }
  // One dialog run per failing operation: each of the three failures is reported.
  EXPECT_EQ(session.Toolkit().Runs().size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Both, RegistrationTest, testing::Values(kContoura, kMorfle), ParamName);

}  // namespace
}  // namespace plugins_test
