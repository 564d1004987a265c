// The plug-ins driven by the host as the drawing application drives them: start-up and
// registration, unloading and reloading, Get Parameters with OK and Cancel, and what the
// Error Dialog and the About box show.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#include "deliverables.h"
#include "host/plugin_library.h"
#include "host/session.h"

namespace platform_test {
namespace {

using host::dialog::Action;

// Each test gets a fresh session and loads the parameter's plug-in into it; plugin must stay
// declared after session, because members are initialised in declaration order and Load takes the
// session.
class ScenarioTest : public testing::TestWithParam<Deliverable> {
 protected:
  host::Session session{42};
  std::unique_ptr<host::PluginLibrary> plugin =
      host::PluginLibrary::Load(session, PluginPath(GetParam()));

  // Sends Startup, then looks the filter up by its library name. A missing filter throws, which
  // gtest reports as a failure instead of letting the test dereference null. The reference points
  // into the session's filter list, so it lasts as long as the fixture.
  host::RegisteredFilter& StartUp() {
    EXPECT_EQ(plugin->Send(kCallerInterface, kSelectorStartup), kStatusOk);
    host::RegisteredFilter* filter = session.Filters().FindByName(GetParam().library);
    if (!filter) throw std::runtime_error("the filter did not register");
    return *filter;
  }
  // Queues the scripted dialog actions under the library's name before sending Get Parameters. It
  // passes the address of the parameters handle, so the plug-in can create or replace the record
  // in place.
  Status GetParameters(host::RegisteredFilter& filter, std::vector<Action> script) {
    session.Toolkit().Scripts().SetScript(GetParam().library, std::move(script));
    return plugin->SendFilter(kSelectorGetParameters, &filter, &filter.parameters);
  }
  // Copies the record's bytes: the handle is dereferenced to its block and the length comes from
  // the session's memory, so the parameters handle must already exist.
  std::vector<unsigned char> Record(const host::RegisteredFilter& filter) {
    const auto* bytes = static_cast<const unsigned char*>(*filter.parameters);
    return {bytes, bytes + session.Memory().HandleSize(filter.parameters)};
  }
  // Text of the first item with this ID; an empty string when the run has no such item, which then
  // fails any comparison with expected text.
  std::string ItemText(const host::dialog::DialogRun& run, int id) const {
    for (const auto& item : run.items)
      if (item.id == id) return item.text;
    return "";
  }
};

TEST_P(ScenarioTest, StartupRegistersTheMenuEntryThatSurvivesUnloadAndReload) {
  host::RegisteredFilter& filter = StartUp();
  EXPECT_EQ(filter.category, GetParam().category);
  EXPECT_EQ(filter.title, GetParam().title);
  EXPECT_EQ(filter.plugin, plugin->Ref());
  EXPECT_TRUE(filter.menuItem.automatic);
  EXPECT_EQ(filter.menuItem.update, (std::array<std::int32_t, 7>{1, 0, 0, 0, 0, 1, 0}));

  // The library is unmapped in between: its globals come back from the host.
  EXPECT_EQ(plugin->Unload(), kStatusOk);
  EXPECT_FALSE(plugin->IsMapped());
  EXPECT_EQ(plugin->Reload(), kStatusOk);
  EXPECT_EQ(GetParameters(filter, {Action::Ok()}), kStatusOk);
  // Exactly one dialog ran, and it was the filter's own template 16100, so the reloaded plug-in
  // raised no Error Dialog.
  ASSERT_EQ(session.Toolkit().Runs().size(), 1u);
  EXPECT_EQ(session.Toolkit().Runs()[0].resourceId, 16100);
  EXPECT_EQ(plugin->Send(kCallerInterface, kSelectorShutdown), kStatusOk);
  // After Shutdown, every suite the plug-in acquired has been released, leaving the held count at
  // zero.
  EXPECT_EQ(session.Suites().HeldTotal(), 0);
}

TEST_P(ScenarioTest, GetParametersKeepsTheValuesOfOkAndRestoresTheRecordOnCancel) {
  host::RegisteredFilter& filter = StartUp();
  const Deliverable& d = GetParam();
  // First use, cancelled: the new record keeps its defaults.
  ASSERT_EQ(GetParameters(filter, {Action::Choose(d.presetPopup, 2), Action::Cancel()}),
            kStatusStop);
  const std::vector<unsigned char> defaults = Record(filter);

  ASSERT_EQ(GetParameters(filter, {Action::Choose(d.presetPopup, 2), Action::Ok()}), kStatusOk);
  const std::vector<unsigned char> chosen = Record(filter);
  // Choosing the same preset with OK must change the record, which shows that OK keeps the
  // dialog's values.
  EXPECT_NE(chosen, defaults);

  // Cancel after the dialog changed the record: back to what it was, with no live preview.
  EXPECT_EQ(GetParameters(filter, {Action::Choose(d.presetPopup, 1),
                                   Action::Click(d.shuffleButton), Action::Cancel()}),
            kStatusStop);
  std::vector<unsigned char> expected = chosen;
  // Cancel brings back the bytes from before the dialog, except the four-byte previewActive word,
  // which ends zeroed; for example, an offset of 40 clears bytes 40 to 43.
  std::memset(expected.data() + d.previewActive, 0, 4);
  EXPECT_EQ(Record(filter), expected);

  // Three filter dialogs and no Error Dialog: 'STOP' is never shown.
  ASSERT_EQ(session.Toolkit().Runs().size(), 3u);
  // Each of the three runs is the filter's own dialog, named after its library.
  for (const auto& run : session.Toolkit().Runs()) EXPECT_EQ(run.name, d.library);
  EXPECT_TRUE(session.Toolkit().DriverErrors().empty());
}

// One injected failure: the status Startup is made to return, the message expected in item 2 and
// the code text expected in item 3.
struct ErrorCase {
  Status code;
  const char* message;  // null: the deliverable's last message
  const char* codeText;
};

constexpr const char* kMemory =
    "The filter cannot complete because there isn't enough memory (RAM) available.";

// Numeric codes show as decimal text and four-character codes as their characters. -108 and 271
// share the memory message, and a null message expects the deliverable's fallback text.
const ErrorCase kErrors[] = {
    {-108, kMemory, "-108"},
    {271, kMemory, "271"},
    {API_FOURCC('S', 'E', 'G', 'M'),
     "The filter cannot complete because a layer is locked or invisible.", "SEGM"},
    {API_FOURCC('N', 'E', 'S', 'S'),
     "The filter cannot complete because a path has too many anchor points.", "NESS"},
    {API_FOURCC('!', 's', 'e', 'l'), "The selection is not valid for this filter.", "!sel"},
    {API_FOURCC('X', 'Y', 'Z', 'W'), nullptr, "XYZW"},
    {5, nullptr, "5"},
    {-1, nullptr, "-1"},
};

TEST_P(ScenarioTest, ErrorDialogShowsTheTablesMessageAndTheCodeText) {
  // Fallback message for codes the table does not name; it differs between the two deliverables.
  const char* last = GetParam().library == kContoura.library
                         ? "The filter cannot complete because of an unknown error."
                         : "Error in filter: Envelope might be too complex/impossible to create";
  for (const ErrorCase& c : kErrors) {
    session.Gate().AddFault({"AllocateBlock", 1, c.code});  // Startup fails with the code
    EXPECT_EQ(plugin->Send(kCallerInterface, kSelectorStartup), c.code) << c.codeText;
    const auto& run = session.Toolkit().Runs().back();
    EXPECT_EQ(run.name, "Error Dialog");
    EXPECT_EQ(run.resourceId, 16051);
    EXPECT_EQ(run.title, "Plug-in Error");
    EXPECT_EQ(ItemText(run, 2), c.message ? c.message : last) << c.codeText;
    EXPECT_EQ(ItemText(run, 3), c.codeText);
  }
  // One Error Dialog ran per case, and nothing else ran.
  EXPECT_EQ(session.Toolkit().Runs().size(), std::size(kErrors));

  // "AI Menu"/"AI Go" answers '!sel', shown like any other error.
  EXPECT_EQ(plugin->Send(kCallerMenu, kSelectorGo), kStatusBadSelection);
  EXPECT_EQ(ItemText(session.Toolkit().Runs().back(), 3), "!sel");
}

TEST_P(ScenarioTest, AboutBoxShowsItsTemplatesTitleAndLines) {
  EXPECT_EQ(plugin->Send(kCallerInterface, kSelectorAbout), kStatusOk);
  ASSERT_EQ(session.Toolkit().Runs().size(), 1u);
  const auto& about = session.Toolkit().Runs()[0];
  const bool contoura = GetParam().library == kContoura.library;
  EXPECT_EQ(about.resourceId, 16050);
  // The About box was ended through item 1.
  EXPECT_EQ(about.endedWith, 1);
  EXPECT_EQ(about.title, contoura ? "Contoura Plug-in About" : "Morfle Plug-in About");
  EXPECT_EQ(ItemText(about, 5), contoura ? "Plugin Name: Contoura" : "Plugin Name: Morfle");
  EXPECT_EQ(ItemText(about, 7), "Release Date: July 2006");
}

// Every test runs once for each deliverable, with the instance named by ParamName.
INSTANTIATE_TEST_SUITE_P(Both, ScenarioTest, testing::Values(kContoura, kMorfle), ParamName);

}  // namespace
}  // namespace platform_test
