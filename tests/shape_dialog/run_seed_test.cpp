// The host's run seed seen through the shape filter: every engine run draws from the run seed,
// so a value change redraws the same layout, Preview does not change what OK makes, Shuffle
// (a push button) shows a new layout, and Go alone with the seed of the last run on the saved
// record repeats the dialog's document.
#include <gtest/gtest.h>

#include <sstream>

#include "dialog_fixture.h"
#include "host/document/art_bounds.h"
#include "host/output/write_json.h"

namespace shape_dialog_test {
namespace {

constexpr int kPreview = 3;
constexpr int kOuterRadius = 5;
constexpr int kShuffle = 60;
constexpr int kFirstPage = 100;

// Random places on the page, random sizes and fills: every shape draws.
void MakeRandomLayout(ShapeParams& p) {
  p.shapeCount = 6;
  p.placementMode = 2;
  p.randomScaling = 1;
  p.randomFill = 1;
}

struct Box {
  float centreH, centreV, width;
};

class RunSeedTest : public DialogTest {
 protected:
  // Bounds of the art at the top level of every layer, bottom to top.
  std::vector<Box> Boxes() {
    std::vector<Box> boxes;
    for (const auto& layer : session.Doc().Layers())
      for (const host::Art* art = layer->Contents().Bottom(); art; art = art->Above()) {
        const std::optional<RealRect> r = host::ArtBounds(*art);
        if (!r) continue;
        boxes.push_back({(r->left + r->right) / 2, (r->top + r->bottom) / 2, r->right - r->left});
      }
    return boxes;
  }
  Action Capture(std::vector<Box>& boxes) {
    return Action::Call([this, &boxes](Dialog&) { boxes = Boxes(); });
  }
};

TEST_F(RunSeedTest, TypingTheOuterRadiusKeepsEveryShapesCentre) {
  MakeRandomLayout(Params());
  std::vector<Box> before, after;
  RunCommand({Action::Click(kFirstPage), Action::Type(kOuterRadius, "60"), Capture(before),
              Action::Type(kOuterRadius, "150"), Capture(after), Action::Cancel()});
  ExpectCleanRun();
  ASSERT_EQ(before.size(), 6u);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_NEAR(after[i].centreH, before[i].centreH, 1e-3) << "shape " << i;
    EXPECT_NEAR(after[i].centreV, before[i].centreV, 1e-3) << "shape " << i;
    EXPECT_GT(after[i].width, before[i].width) << "shape " << i;
  }
}

TEST_F(RunSeedTest, ShuffleShowsANewLayoutAtEachPress) {
  MakeRandomLayout(Params());
  std::vector<Box> first, second, third;
  RunCommand({Action::Click(kFirstPage), Action::Type(kOuterRadius, "60"), Capture(first),
              Action::Click(kShuffle), Capture(second), Action::Click(kShuffle), Capture(third),
              Action::Cancel()});
  ExpectCleanRun();
  const std::vector<Box>* layouts[] = {&first, &second, &third};
  for (const auto* layout : layouts) ASSERT_EQ(layout->size(), 6u);
  for (int a = 0; a < 3; ++a)
    for (int b = a + 1; b < 3; ++b)
      EXPECT_NE((*layouts[a])[0].centreH, (*layouts[b])[0].centreH) << a << " and " << b;
}

// The run seed after one action: pushing a button moves it on, other gestures keep it.
struct SeedCase {
  const char* name;
  std::vector<Action> script;
  bool moves;
};

void PrintTo(const SeedCase& c, std::ostream* os) { *os << c.name; }

class RunSeedMoveTest : public DialogTest, public testing::WithParamInterface<SeedCase> {};

TEST_P(RunSeedMoveTest, OnlyAPushButtonMovesTheRunSeed) {
  host::RandomSource expected(42);
  if (GetParam().moves) expected.NextRunSeed();
  std::vector<Action> script = GetParam().script;
  script.push_back(Action::Cancel());
  OpenDialog(script);
  ExpectCleanRun();
  EXPECT_EQ(session.Random().RunSeed(), expected.RunSeed());
  EXPECT_EQ(session.Random().Seed(), 42u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunSeedMoveTest,
    testing::Values(
        SeedCase{"Typing", {Action::Click(kFirstPage), Action::Type(kOuterRadius, "150")}, false},
        SeedCase{"PageSwitch", {Action::Click(kFirstPage + 4)}, false},
        SeedCase{"CheckBox", {Action::SetBoolean(kPreview, false)}, false},
        SeedCase{"Popup", {Action::Click(kFirstPage + 3), Action::Choose(24, 2)}, false},
        SeedCase{"Shuffle", {Action::Click(kShuffle)}, true},
        SeedCase{"Tumble", {Action::Click(61)}, true},
        SeedCase{"Jitter", {Action::Click(63)}, true}),
    [](const auto& info) { return info.param.name; });

// One filter command in a session of its own, on a random layout or on a given record.
struct Outcome {
  std::string document;
  std::vector<char> record;
  std::uint64_t lastRunSeed = 0;
  std::uint64_t draws = 0;
};

Outcome RunInNewSession(std::uint64_t seed, const std::vector<char>* record,
                        std::vector<Action> script, bool withDialog,
                        const std::vector<float>& pinned = {}) {
  host::Session session(seed);
  auto plugin =
      host::PluginLibrary::Load(session, std::string(VT27_PLUGIN_DIR) + "/VT27_Contoura.so");
  plugin->Send(kCallerInterface, kSelectorStartup);
  host::RegisteredFilter* filter = session.Filters().FindByName(kDialogName);
  filter->parameters = session.Memory().NewHandle(sizeof(ShapeParams));
  auto& params = *static_cast<ShapeParams*>(*filter->parameters);
  if (record) {
    std::memcpy(&params, record->data(), sizeof params);
  } else {
    const RealPoint centre = session.Doc().Views()[0].centre;
    shape::FillShapeDefaults(params, centre.h, centre.v);
    MakeRandomLayout(params);
  }
  session.Random().Pin(pinned);
  session.Toolkit().Scripts().SetScript(kDialogName, std::move(script));
  host::RunFilterCommand(session, *plugin, *filter, withDialog);
  EXPECT_TRUE(session.Toolkit().DriverErrors().empty());
  EXPECT_EQ(session.Random().PinnedLeft(), 0u);

  Outcome outcome;
  std::ostringstream json;
  host::WriteJson(session.Doc(), json);
  outcome.document = json.str();
  const char* bytes = static_cast<const char*>(*filter->parameters);
  outcome.record.assign(bytes, bytes + sizeof(ShapeParams));
  outcome.lastRunSeed = session.Random().LastRunSeed();
  outcome.draws = session.Random().Draws();
  plugin->Send(kCallerInterface, kSelectorShutdown);
  return outcome;
}

TEST(RunSeedCommandTest, PreviewOnOrOffThenOkMakesTheSameDocument) {
  const std::vector<Action> changes = {Action::Click(kShuffle), Action::Click(kFirstPage),
                                       Action::Type(kOuterRadius, "150")};
  std::vector<Action> previewOn = {Action::SetBoolean(kPreview, true)};
  std::vector<Action> previewOff = {Action::SetBoolean(kPreview, false)};
  previewOn.insert(previewOn.end(), changes.begin(), changes.end());
  previewOff.insert(previewOff.end(), changes.begin(), changes.end());
  const Outcome on = RunInNewSession(9, nullptr, previewOn, true);
  const Outcome off = RunInNewSession(9, nullptr, previewOff, true);
  EXPECT_EQ(on.document, off.document);
  EXPECT_EQ(on.lastRunSeed, off.lastRunSeed);
}

TEST(RunSeedCommandTest, GoAloneWithTheLastRunSeedOnTheSavedRecordRepeatsTheDialog) {
  const Outcome dialog = RunInNewSession(
      9, nullptr,
      {Action::Click(kShuffle), Action::Click(61), Action::Click(kShuffle),
       Action::Click(kFirstPage), Action::Type(kOuterRadius, "150")},
      true);
  host::RandomSource threePushes(9);
  for (int i = 0; i < 3; ++i) threePushes.NextRunSeed();
  EXPECT_EQ(dialog.lastRunSeed, threePushes.RunSeed());
  const Outcome again = RunInNewSession(dialog.lastRunSeed, &dialog.record, {}, false);
  EXPECT_EQ(again.document, dialog.document);
  // The document seed alone does not repeat it.
  EXPECT_NE(RunInNewSession(9, &dialog.record, {}, false).document, dialog.document);
}

// Go alone makes all its draws in one run from the seed: exactly what a single SplitMix64
// generator from the seed gives, pinned value by value.
TEST(RunSeedCommandTest, GoAloneDrawsWhatOneGeneratorFromTheSeedDraws) {
  for (std::uint64_t seed : {1ull, 7ull, 123456789ull}) {
    const Outcome unpinned = RunInNewSession(seed, nullptr, {}, false);
    ASSERT_GT(unpinned.draws, 0u);
    host::RandomSource generator(seed);
    generator.BeginRun();
    std::vector<float> draws;
    for (std::uint64_t i = 0; i < unpinned.draws; ++i) draws.push_back(generator.Next());
    EXPECT_EQ(RunInNewSession(seed, nullptr, {}, false, draws).document, unpinned.document)
        << "seed " << seed;
  }
}

}  // namespace
}  // namespace shape_dialog_test
