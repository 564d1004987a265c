// The Error Dialog: each code's message from the deliverable's error table and its code text.
#include <gtest/gtest.h>

#include "plugin_fixture.h"

namespace plugins_test {
namespace {

// The message that both -108 and 271 map to in the table.
constexpr const char* kMemory =
    "The filter cannot complete because there isn't enough memory (RAM) available.";

struct ErrorCase {
  Status code;
  const char* message;  // null: the deliverable's fallback message
  const char* codeText;
};

// Codes from -65536 to 65535 show as decimal text; any other code shows as the four characters of
// its bytes, high byte first.
const ErrorCase kCases[] = {
    {-108, kMemory, "-108"},
    {271, kMemory, "271"},
    {API_FOURCC('S', 'E', 'G', 'M'), "The filter cannot complete because a layer is locked or invisible.", "SEGM"},
    {API_FOURCC('N', 'E', 'S', 'S'), "The filter cannot complete because a path has too many anchor points.", "NESS"},
    {API_FOURCC('!', 's', 'e', 'l'), "The selection is not valid for this filter.", "!sel"},
    {API_FOURCC('X', 'Y', 'Z', 'W'), nullptr, "XYZW"},
    {API_FOURCC('!', 'M', 'E', 'M'), nullptr, "!MEM"},
    {5, nullptr, "5"},
    {-1, nullptr, "-1"},
    {65535, nullptr, "65535"},
    {-65536, nullptr, "-65536"},
};

// The fallback text depends on the deliverable; a recordSize of 388 picks the first text.
const char* Fallback(const Deliverable& d) {
  return d.recordSize == 388
             ? "The filter cannot complete because of an unknown error."
             : "Error in filter: Envelope might be too complex/impossible to create";
}

class ErrorReportTest : public PluginTest {
 protected:
  // Makes Startup fail with code, which PluginMain then reports.
  Status FailStartup(Status code) {
    // Makes the first AllocateBlock call fail with code, so Startup answers that code and
    // PluginMain reports it.
    session.Gate().AddFault({"AllocateBlock", 1, code});
    return plugin->Send(kCallerInterface, kSelectorStartup);
  }
};

TEST_P(ErrorReportTest, EachCodeShowsItsMessageAndCodeText) {
  for (const ErrorCase& c : kCases) {
    const std::size_t shown = session.Toolkit().Runs().size();
    // Startup must hand the injected code back unchanged.
    EXPECT_EQ(FailStartup(c.code), c.code);
    // Runs pile up across the loop, so each case counts from the number shown before its failure
    // and expects exactly one more.
    ASSERT_EQ(session.Toolkit().Runs().size(), shown + 1) << c.codeText;
    const auto& dialog = session.Toolkit().Runs().back();
    EXPECT_EQ(dialog.name, "Error Dialog");
    EXPECT_EQ(dialog.resourceId, 16051);
    EXPECT_EQ(dialog.title, "Plug-in Error");
    EXPECT_EQ(dialog.endedWith, 1);
    EXPECT_EQ(ItemText(dialog, 2), c.message ? c.message : Fallback(GetParam())) << c.codeText;
    EXPECT_EQ(ItemText(dialog, 3), c.codeText);
  }
}

TEST_P(ErrorReportTest, CodesWithUpperBitsOutsideSixteenAreFourCharacters) {
  // 65536 is 0x00010000: neither all zeros nor all ones above bit 15, so four bytes are shown,
  // and the first of them (0) ends the text.
  FailStartup(65536);
  EXPECT_EQ(ItemText(session.Toolkit().Runs().back(), 3), "");
}

TEST_P(ErrorReportTest, StopAndZeroShowNothing) {
  // Stop and 0 are not reported; the check runs after each code, so a dialog from either one would
  // still be seen.
  for (Status code : {kStatusStop, kStatusOk}) {
    FailStartup(code);
    EXPECT_TRUE(session.Toolkit().Runs().empty());
  }
}

// 40000 as a signed 16-bit number is 40000 - 65536 = -25536, so a failure with -25536 finds the
// memory message, while 40000 itself matches no entry and gets the fallback.
TEST_P(ErrorReportTest, TableNumbersWrapToSixteenBits) {
  host::ResourceSet resources = plugin->Resources();
  resources.strings[16051] = "40000";  // read as -25536
  // Registers the edited copy for this plugin, so later resource reads see the change.
  session.AddPluginResources(plugin->Ref(), &resources);
  FailStartup(-25536);
  EXPECT_EQ(ItemText(session.Toolkit().Runs().back(), 2), kMemory);
  FailStartup(40000);
  EXPECT_EQ(ItemText(session.Toolkit().Runs().back(), 2), Fallback(GetParam()));
}

// Removing the fallback entry makes the report silent for a code that has no entry of its own.
TEST_P(ErrorReportTest, MissingMessageEntryShowsNothing) {
  host::ResourceSet resources = plugin->Resources();
  resources.strings.erase(16062);
  session.AddPluginResources(plugin->Ref(), &resources);
  // The fallback message is entry 12, now missing: its read fails.
  FailStartup(API_FOURCC('Q', 'Q', 'Q', 'Q'));
  EXPECT_TRUE(session.Toolkit().Runs().empty());
}

// The About dialog shows the deliverable's name in item 5, its version in item 6 and its release
// date in item 7; the title and texts depend on which deliverable is loaded.
TEST_P(ErrorReportTest, AboutBoxShowsTheDeliverablesText) {
  EXPECT_EQ(plugin->Send(kCallerInterface, kSelectorAbout), kStatusOk);
  ASSERT_EQ(session.Toolkit().Runs().size(), 1u);
  const auto& about = session.Toolkit().Runs()[0];
  EXPECT_EQ(about.name, "About Dialog");
  EXPECT_EQ(about.resourceId, 16050);
  EXPECT_EQ(about.endedWith, 1);
  const bool contoura = GetParam().recordSize == 388;
  EXPECT_EQ(about.title, contoura ? "Contoura Plug-in About" : "Morfle Plug-in About");
  EXPECT_EQ(ItemText(about, 5), contoura ? "Plugin Name: Contoura" : "Plugin Name: Morfle");
  EXPECT_EQ(ItemText(about, 6),
            contoura ? "Version Number: Vol 12 (1.3)" : "Version Number: Vol 1 (1.3)");
  EXPECT_EQ(ItemText(about, 7), "Release Date: July 2006");
}

TEST_P(ErrorReportTest, AboutAnswersZeroWhateverTheDialogReturns) {
  host::ResourceSet resources = plugin->Resources();
  resources.dialogs.erase(16050);  // the toolkit cannot build it: Modal answers 0
  session.AddPluginResources(plugin->Ref(), &resources);
  // About must still answer 0 when Modal gives 0 because the dialog could not be built.
  EXPECT_EQ(plugin->Send(kCallerInterface, kSelectorAbout), kStatusOk);
}

INSTANTIATE_TEST_SUITE_P(Both, ErrorReportTest, testing::Values(kContoura, kMorfle), ParamName);

}  // namespace
}  // namespace plugins_test
