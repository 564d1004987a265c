// PluginMain's dispatch table, row by row, observed through the host's calls.
#include <gtest/gtest.h>

#include "plugin_fixture.h"

namespace plugins_test {
namespace {

using DispatchTest = PluginTest;

// Whether the selector is the unload one or anything else, an access message may make only IsEqual
// calls through the gate, at most three, and must acquire no suite.
TEST_P(DispatchTest, AccessMessagesAcquireNoSuiteAndCompareOnlyCallerAndSelector) {
  StartUp();
  for (const char* selector : {kSelectorUnload, "Something else"}) {
    // Logging is on only around the send, so calls made by StartUp or for the previous selector
    // are not counted.
    session.Gate().ClearLog();
    session.Gate().SetLogging(true);
    EXPECT_EQ(plugin->Send(kCallerAccess, selector), kStatusOk);
    session.Gate().SetLogging(false);
    for (const std::string& op : session.Gate().Log()) EXPECT_EQ(op, "IsEqual") << selector;
    EXPECT_LE(session.Gate().Log().size(), 3u) << selector;
    EXPECT_EQ(session.Gate().CountOf("AcquireSuite"), 0);
  }
}

// Each row pairs a caller and selector with the status PluginMain must answer; Filter rows go
// through SendFilter, so that a filter and its parameter handle are passed.
TEST_P(DispatchTest, ResultsOfEveryRow) {
  host::RegisteredFilter& filter = StartUp();
  struct Row {
    const char* caller;
    const char* selector;
    Status result;
  };
  const Row rows[] = {
      {kCallerInterface, "Unknown selector", kStatusOk},
      {kCallerMenu, kSelectorGo, kStatusBadSelection},
      {kCallerMenu, kSelectorMenuUpdate, kStatusOk},
      {kCallerMenu, "Anything", kStatusOk},
      {kCallerFilter, "Anything", kStatusOk},
      {"Some Other Caller", kSelectorStartup, kStatusOk},
  };
  for (const Row& row : rows) {
    session.Gate().ClearLog();
    session.Gate().SetLogging(true);
    const Status result = row.caller == std::string(kCallerFilter)
                              ? plugin->SendFilter(row.selector, &filter, &filter.parameters)
                              : plugin->Send(row.caller, row.selector);
    session.Gate().SetLogging(false);
    EXPECT_EQ(result, row.result) << row.caller << " / " << row.selector;
    // Only a bad-selection answer is expected to raise the Error Dialog, with its message in item
    // 2 and its code text in item 3.
    if (row.result == kStatusBadSelection) {
      ASSERT_FALSE(session.Toolkit().Runs().empty());
      const auto& shown = session.Toolkit().Runs().back();
      EXPECT_EQ(shown.name, "Error Dialog");
      EXPECT_EQ(ItemText(shown, 2), "The selection is not valid for this filter.");
      EXPECT_EQ(ItemText(shown, 3), "!sel");
    }
    // Every row but "SP Access" brackets the suites, and releases all it acquired.
    EXPECT_GT(session.Gate().CountOf("AcquireSuite"), 20) << row.caller << " / " << row.selector;
    EXPECT_EQ(session.Suites().HeldTotal(), 0);
  }
}

// Hands over a filter other than the registered one: no dialog runs, and neither filter's
// parameter handle is created.
TEST_P(DispatchTest, GetParametersForAnotherFilterOpensNoDialog) {
  host::RegisteredFilter& filter = StartUp();
  host::RegisteredFilter other;
  EXPECT_EQ(plugin->SendFilter(kSelectorGetParameters, &other, &other.parameters), kStatusOk);
  EXPECT_EQ(other.parameters, nullptr);
  EXPECT_EQ(filter.parameters, nullptr);
  EXPECT_TRUE(session.Toolkit().Runs().empty());
}

TEST_P(DispatchTest, GoAnswersZeroEvenWhenTheEngineFails) {
  host::RegisteredFilter& filter = StartUp();
  ASSERT_EQ(GetParameters(filter), kStatusOk);
  // The first UndoChanges call fails with out of memory; Go must still answer 0 and show no Error
  // Dialog.
  session.Gate().AddFault({"UndoChanges", 1, kStatusOutOfMemory});
  EXPECT_EQ(Go(filter), kStatusOk);
  EXPECT_EQ(session.Toolkit().Runs().size(), 1u);  // only the filter dialog, no error
}

// With no record yet (parameters null), Go answers 0 without any UndoChanges call.
TEST_P(DispatchTest, GoBeforeAnyRecordExistsDoesNothing) {
  host::RegisteredFilter& filter = StartUp();
  session.Gate().ClearLog();
  session.Gate().SetLogging(true);
  EXPECT_EQ(Go(filter), kStatusOk);
  EXPECT_EQ(filter.parameters, nullptr);
  EXPECT_EQ(session.Gate().CountOf("UndoChanges"), 0);
}

TEST_P(DispatchTest, NestedCallsAcquireAndReleaseOnce) {
  host::RegisteredFilter& filter = StartUp();
  // The dialog's set-up re-enters PluginMain while the outer Get Parameters holds the suites.
  int nestedAcquisitions = -1;
  // nestedAcquisitions starts at -1, so the check below also fails if the callback never runs.
  session.Toolkit().Scripts().SetScript(
      GetParam().filterName, {host::dialog::Action::Call([&](host::dialog::Dialog&) {
        session.Gate().ClearLog();
        session.Gate().SetLogging(true);
        EXPECT_EQ(plugin->Send(kCallerMenu, kSelectorMenuUpdate), kStatusOk);
        session.Gate().SetLogging(false);
        // Counts acquires and releases together during the nested send; 0 shows that the nested
        // call used the outer suites rather than acquiring its own.
        nestedAcquisitions =
            session.Gate().CountOf("AcquireSuite") + session.Gate().CountOf("ReleaseSuite");
      })});
  EXPECT_EQ(GetParameters(filter), kStatusOk);
  EXPECT_EQ(nestedAcquisitions, 0);
  EXPECT_EQ(session.Suites().HeldTotal(), 0);
}

// Each test runs once for each of the two deliverables, named by ParamName.
INSTANTIATE_TEST_SUITE_P(Both, DispatchTest, testing::Values(kContoura, kMorfle), ParamName);

}  // namespace
}  // namespace plugins_test
