// Every host call of a filter's full scenario made to fail in turn: call number N fails with
// a status, for N = 1, 2, ... until the scenario runs through without reaching call N. Each
// time the run must end cleanly (no crash, sanitizer-clean), a status must be shown in the
// Error Dialog only when Get Parameters hands it back and it is one the dialog shows, the
// warp filter's list of art and every action block must be given back, and Cancel or undoing
// the command must leave the document and the record exactly as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sstream>
#include <vector>

#include "host/dialog/action.h"
#include "host/filter_command.h"
#include "host/output/write_json.h"
#include "plugin_fixture.h"
#include "shape/shape_params.h"
#include "warp/warp_dialog_items.h"
#include "warp/warp_params.h"

namespace plugins_test {
namespace {

using host::dialog::Action;

constexpr Status kInjected = API_FOURCC('F', 'A', 'U', 'L');

struct Scenario {
  const char* name;
  const Deliverable* deliverable;
  std::size_t previewActiveOffset;
  bool cancel;
};

std::string Json(const host::Document& doc) {
  std::ostringstream out;
  host::WriteJson(doc, out);
  return out.str();
}

void AddPath(host::Document& doc, std::int16_t order, host::Art* prep, float x, float y) {
  host::Art* path = nullptr;
  const PathSegment square[] = {{{x, y}, {x, y}, {x, y}, 1},
                                {{x + 40, y}, {x + 40, y}, {x + 40, y}, 1},
                                {{x + 40, y + 40}, {x + 40, y + 40}, {x + 40, y + 40}, 1},
                                {{x, y + 40}, {x, y + 40}, {x, y + 40}, 1}};
  ASSERT_EQ(doc.NewArt(kArtPath, order, prep, &path), kStatusOk);
  ASSERT_EQ(doc.SetSegments(*path, 0, square), kStatusOk);
  ASSERT_EQ(doc.SetClosed(*path, true), kStatusOk);
  ASSERT_EQ(doc.SetAttributes(*path, kArtSelected, kArtSelected), kStatusOk);
}

// Two objects, a group and a compound path of two, all selected.
void DrawSelection(host::Document& doc) {
  AddPath(doc, kPlaceAboveAll, nullptr, 100, 100);
  host::Art* group = nullptr;
  ASSERT_EQ(doc.NewArt(kArtGroup, kPlaceAboveAll, nullptr, &group), kStatusOk);
  AddPath(doc, kPlaceInsideOnTop, group, 300, 300);
  host::Art* compound = nullptr;
  ASSERT_EQ(doc.NewArt(kArtCompoundPath, kPlaceAboveAll, nullptr, &compound), kStatusOk);
  AddPath(doc, kPlaceInsideOnTop, compound, 100, 400);
  AddPath(doc, kPlaceInsideOnTop, compound, 110, 410);
  ASSERT_EQ(doc.SetAttributes(*compound, kArtSelected, kArtSelected), kStatusOk);
}

// The dialog's script: a preset, each variation button, a tracking event, then OK or Cancel.
std::vector<Action> Script(const Scenario& s) {
  std::vector<Action> script;
  if (s.deliverable == &kContoura) {
    script.push_back(Action::Choose(65, 1));
    for (int button = 60; button <= 64; ++button) script.push_back(Action::Click(button));
    script.push_back(Action::Track(170, kModifierPickValue, {300, 300}));
  } else {
    script.push_back(Action::Choose(warp::kPresetPopup, 2));
    for (int button = warp::kShuffleButton; button <= warp::kBoostButton; ++button)
      script.push_back(Action::Click(button));
    script.push_back(Action::Track(warp::kPickBendButton, kModifierPickValue, {600, 300}));
  }
  script.push_back(s.cancel ? Action::Cancel() : Action::Ok());
  return script;
}

// The stored record a scenario starts from: the defaults, kept small so that every preview
// makes one shape.
std::vector<unsigned char> StartRecord(const Scenario& s, const host::Document& doc) {
  if (s.deliverable == &kContoura) {
    shape::ShapeParams p{};
    shape::FillShapeDefaults(p, doc.Views()[0].centre.h, doc.Views()[0].centre.v);
    p.shapeCount = 1;
    std::vector<unsigned char> bytes(sizeof p);
    std::memcpy(bytes.data(), &p, sizeof p);
    return bytes;
  }
  warp::WarpParams p{};
  warp::FillWarpDefaults(p);
  std::vector<unsigned char> bytes(sizeof p);
  std::memcpy(bytes.data(), &p, sizeof p);
  return bytes;
}

// The code text the Error Dialog shows for a status.
std::string CodeText(Status status) {
  if (status >= -65536 && status <= 65535) return std::to_string(status);
  const char text[] = {static_cast<char>(status >> 24), static_cast<char>(status >> 16),
                       static_cast<char>(status >> 8), static_cast<char>(status), 0};
  return text;
}

// One run with call `nth` of the command failing (none for 0); answers the number of host
// calls the command made.
int RunWithFault(const Scenario& s, int nth) {
  host::Session session(42);
  auto plugin = host::PluginLibrary::Load(session, PluginPath(*s.deliverable));
  EXPECT_EQ(plugin->Send(kCallerInterface, kSelectorStartup), kStatusOk);
  host::RegisteredFilter* filter = session.Filters().FindByName(s.deliverable->filterName);
  if (!filter) return 0;
  if (s.deliverable == &kMorfle) DrawSelection(session.Doc());
  const std::vector<unsigned char> record = StartRecord(s, session.Doc());
  filter->parameters = session.Memory().NewHandle(record.size());
  std::memcpy(*filter->parameters, record.data(), record.size());
  session.Toolkit().Scripts().SetScript(s.deliverable->filterName, Script(s));
  // Draws of 0 keep what the variation buttons make small (one shape, no sketch copies).
  session.Random().Pin(std::vector<float>(4096, 0.0f));

  const std::string before = Json(session.Doc());
  const std::size_t mark = session.Doc().UndoJournal().Size();
  if (nth > 0) session.Gate().AddFault({"", nth, kInjected});
  session.Gate().SetLogging(nth == 0);  // the count of calls, from the run without a fault
  const host::CommandResult result = host::RunFilterCommand(session, *plugin, *filter, true);
  const std::string failed = session.Gate().FiredAt();
  EXPECT_EQ(failed.empty(), nth == 0);
  session.Gate().ClearFaults();
  const int calls = static_cast<int>(session.Gate().Log().size());
  session.Gate().SetLogging(false);

  const Status gp = result.getParameters;
  std::vector<std::string> shown;
  for (const auto& run : session.Toolkit().Runs())
    if (run.name == "Error Dialog") shown.push_back(ItemText(run, 3));
  // Get Parameters' status is shown unless it is 0, 'STOP' or 'S!Fd'; a failed suite
  // acquisition is shown by the message it stopped (Go's too). Without "ADM Item Suite" (its
  // acquisition failed after the alert) the dialog keeps its template's texts.
  const bool showsGp = gp != kStatusOk && gp != kStatusStop && gp != kStatusSuiteNotFound;
  const bool acquisition = failed == "AcquireSuite";
  if (!showsGp && !acquisition) {
    EXPECT_TRUE(shown.empty()) << "status " << gp << " was shown";
  }
  for (const std::string& code : shown) {
    const bool expected = (showsGp && code == CodeText(gp)) ||
                          (acquisition && (code == CodeText(kInjected) || code == "Code"));
    EXPECT_TRUE(expected) << "shown code " << code << " for status " << gp;
  }
  EXPECT_EQ(session.Doc().ActionParametersLent(), 0u);  // the host takes back what is left

  if (gp == kStatusStop) {
    EXPECT_EQ(Json(session.Doc()), before) << "Cancel left a change in the document";
    std::vector<unsigned char> expected = record;
    std::memset(expected.data() + s.previewActiveOffset, 0, sizeof(std::int32_t));
    EXPECT_EQ(std::memcmp(*filter->parameters, expected.data(), expected.size()), 0)
        << "Cancel left a change in the record";
  }
  session.Doc().UndoJournal().RollBackTo(mark);
  EXPECT_EQ(Json(session.Doc()), before) << "undo did not restore the document";

  EXPECT_EQ(plugin->Send(kCallerInterface, kSelectorShutdown), kStatusOk);
  EXPECT_EQ(session.Memory().BlocksLent(), 0u);
  // Only the record stays lent (and the list of art only when disposing of it was what
  // failed): a list kept after a failed Cancel is given back at Shutdown at the latest.
  const std::size_t listLeft = failed == "MdMemoryDisposeHandle" ? 1 : 0;
  EXPECT_LE(session.Memory().HandlesLent(), 1u + listLeft)
      << "the list of art was not given back (" << failed << " failed)";
  return calls;
}

class FaultSweepTest : public testing::TestWithParam<Scenario> {};


TEST_P(FaultSweepTest, EveryFailingCallEndsCleanly) {
  const Scenario& s = GetParam();
  const int calls = RunWithFault(s, 0);
  ASSERT_GT(calls, 10);
  std::printf("%s: sweeping %d call indices\n", s.name, calls);
  std::fflush(stdout);
  // VT27_SWEEP_STRIDE=K fails every Kth call only, for a quick look; the default is all.
  const char* stride = std::getenv("VT27_SWEEP_STRIDE");
  const int step = stride ? std::max(1, std::atoi(stride)) : 1;
  for (int nth = 1; nth <= calls && !HasFailure(); nth += step) {
    SCOPED_TRACE("call " + std::to_string(nth) + " of " + std::to_string(calls) + " fails");
    RunWithFault(s, nth);
  }
  RecordProperty("swept", calls);
}

INSTANTIATE_TEST_SUITE_P(
    Scenarios, FaultSweepTest,
    testing::Values(
        Scenario{"ContouraOk", &kContoura, offsetof(shape::ShapeParams, previewActive), false},
        Scenario{"ContouraCancel", &kContoura, offsetof(shape::ShapeParams, previewActive), true},
        Scenario{"MorfleOk", &kMorfle, offsetof(warp::WarpParams, previewActive), false},
        Scenario{"MorfleCancel", &kMorfle, offsetof(warp::WarpParams, previewActive), true}),
    [](const testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plugins_test
