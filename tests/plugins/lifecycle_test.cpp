// The suite table bracket and the globals across Startup, Unload, Reload and Shutdown.
#include <gtest/gtest.h>

#include "plugin_fixture.h"

namespace plugins_test {
namespace {

using LifecycleTest = PluginTest;

TEST_P(LifecycleTest, MissingLastSuiteIsNamedInTheAlertAndNothingStaysHeld) {
  session.Suites().MakeUnavailable("ADM Tracker Suite");
  EXPECT_EQ(plugin->Send(kCallerInterface, kSelectorAbout), kStatusSuiteNotFound);
  ASSERT_EQ(session.Toolkit().Alerts().size(), 1u);
  EXPECT_EQ(session.Toolkit().Alerts()[0],
            "Suite Loading Error: " + std::to_string(kStatusSuiteNotFound) +
                ", suite: ADM Tracker Suite, version: 1!");
  EXPECT_TRUE(session.Toolkit().Runs().empty());  // no handler ran, no error dialog
  EXPECT_EQ(session.Suites().HeldTotal(), 0);
}

TEST_P(LifecycleTest, MissingSuiteBeforeTheAlertIsSilentAndTheMessageIsHandled) {
  session.Suites().MakeUnavailable("SP Access Suite");
  StartUp();
  EXPECT_EQ(plugin->Send(kCallerInterface, kSelectorAbout), kStatusOk);
  EXPECT_TRUE(session.Toolkit().Alerts().empty());
  ASSERT_EQ(session.Toolkit().Runs().size(), 1u);
  EXPECT_EQ(session.Toolkit().Runs()[0].name, "About Dialog");
  EXPECT_EQ(session.Suites().HeldTotal(), 0);
}

TEST_P(LifecycleTest, StartupWithoutTheBlockAllocatorAnswersSuiteNotFound) {
  // "SP Blocks Suite" comes before the alert suite: its absence is silent, and Startup must
  // not allocate through the empty slot.
  session.Suites().MakeUnavailable("SP Blocks Suite");
  EXPECT_EQ(plugin->Send(kCallerInterface, kSelectorStartup), kStatusSuiteNotFound);
  EXPECT_TRUE(session.Filters().All().empty());
  EXPECT_EQ(session.Memory().BlocksLent(), 0u);
  EXPECT_TRUE(session.Toolkit().Runs().empty());  // 'S!Fd' is never shown
  EXPECT_EQ(session.Suites().HeldTotal(), 0);
}

TEST_P(LifecycleTest, GetParametersWithoutADialogSuiteAnswersSuiteNotFound) {
  // Once a silent failure has left the alert suite's slot empty, any later suite may be
  // missing without a word too; Get Parameters must open no dialog then.
  host::RegisteredFilter& filter = StartUp();
  session.Suites().MakeUnavailable("ADM Basic Suite");
  for (const char* suite : {"ADM Item Suite", "ADM List Suite", "ADM Entry Suite",
                            "ADM Tracker Suite"}) {
    SCOPED_TRACE(suite);
    session.Suites().MakeUnavailable(suite);
    EXPECT_EQ(GetParameters(filter), kStatusSuiteNotFound);
    EXPECT_TRUE(session.Toolkit().Runs().empty());
    EXPECT_EQ(session.Suites().HeldTotal(), 0);
    session.Suites().MakeAvailable(suite);
  }
}

TEST_P(LifecycleTest, UnloadAndReloadHandBackTheSameGlobals) {
  host::RegisteredFilter& filter = StartUp();
  ASSERT_EQ(plugin->Unload(), kStatusOk);
  void* kept = plugin->GlobalsSlot();
  ASSERT_NE(kept, nullptr);
  EXPECT_FALSE(plugin->IsMapped());
  ASSERT_EQ(plugin->Reload(), kStatusOk);
  // The filter handle saved before Unload still matches: Get Parameters opens the dialog.
  EXPECT_EQ(GetParameters(filter), kStatusOk);
  EXPECT_NE(filter.parameters, nullptr);
  ASSERT_EQ(plugin->Unload(), kStatusOk);
  EXPECT_EQ(plugin->GlobalsSlot(), kept);
  ASSERT_EQ(plugin->Reload(), kStatusOk);
}

TEST_P(LifecycleTest, ShutdownFreesTheGlobalsAndClearsTheSlot) {
  StartUp();
  ASSERT_EQ(session.Memory().BlocksLent(), 1u);
  EXPECT_EQ(plugin->Send(kCallerInterface, kSelectorShutdown), kStatusOk);
  EXPECT_EQ(plugin->GlobalsSlot(), nullptr);
  EXPECT_EQ(session.Memory().BlocksLent(), 0u);
  EXPECT_EQ(session.Suites().HeldTotal(), 0);
  // Unloading afterwards hands the host a null pointer: the block is gone.
  EXPECT_EQ(plugin->Unload(), kStatusOk);
  EXPECT_EQ(plugin->GlobalsSlot(), nullptr);
}

TEST_P(LifecycleTest, FailingAllocationAtStartupRegistersNothingAndIsReported) {
  session.Gate().AddFault({"AllocateBlock", 1, kStatusOutOfMemory});
  EXPECT_EQ(plugin->Send(kCallerInterface, kSelectorStartup), kStatusOutOfMemory);
  EXPECT_TRUE(session.Filters().All().empty());
  ASSERT_EQ(session.Toolkit().Runs().size(), 1u);
  EXPECT_EQ(session.Toolkit().Runs()[0].name, "Error Dialog");
}

TEST_P(LifecycleTest, FailingExtraAcquisitionAtShutdownKeepsTheBlockButClearsTheSlot) {
  StartUp();
  // The table's own row fails silently (it comes before the alert suite); so does the extra
  // acquisition that Shutdown makes to free the block.
  session.Suites().MakeUnavailable("SP Blocks Suite");
  const Status status = plugin->Send(kCallerInterface, kSelectorShutdown);
  EXPECT_EQ(status, kStatusSuiteNotFound);
  EXPECT_EQ(plugin->GlobalsSlot(), nullptr);
  EXPECT_EQ(session.Memory().BlocksLent(), 1u);
  EXPECT_EQ(session.Suites().HeldTotal(), 0);
}

INSTANTIATE_TEST_SUITE_P(Both, LifecycleTest, testing::Values(kContoura, kMorfle), ParamName);

}  // namespace
}  // namespace plugins_test
