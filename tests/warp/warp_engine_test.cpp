// The warp engine's steps on selected art, run as Go alone on a record the test sets: the
// envelope on the art's bounds, the style and values with their draws, the orientation, the
// expand options and action keys, and how each way of ending a pass leaves the list and the
// action block.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "selected_art.h"
#include "warp_fixture.h"

namespace warp_test {
namespace {

// Top is larger than bottom, so the box is 200 wide and 150 high, centred at 200, 325.
constexpr RealRect kBox = {100, 400, 300, 250};  // left, top, right, bottom
// Action keys the expand test expects the engine to record, in this order.
constexpr std::int32_t kMenu = API_FOURCC('m', 'e', 'n', 'u');
constexpr std::int32_t kFidelity = API_FOURCC('f', 'i', 'd', 't');
constexpr std::int32_t kAppearance = API_FOURCC('a', 'p', 'p', '.');
constexpr std::int32_t kPattern = API_FOURCC('p', 'a', 't', 't');
constexpr std::int32_t kGradient = API_FOURCC('g', 'r', 'a', 'd');

using EngineTest = WarpFilterTest;

TEST_F(EngineTest, RepeatCountReReadsTheBoundsOfTheSameArtWithFreshDraws) {
  const ArtHandle art = AddSelectedRectangle(session.Doc(), kBox);
  Record().repeatCount = 3;
  Record().warpStyle = 0;
  // Style 0 makes every pass draw its own style, one draw per pass, so three passes use all three
  // pinned values; PinnedLeft being zero confirms none is left over.
  session.Random().Pin({0.5f, 0.75f, 0.125f});
  RunGoAlone();

  EXPECT_EQ(session.Random().PinnedLeft(), 0u);
  EXPECT_EQ(Calls("FloatRnd"), 3);
  // One read by the collection, then one before each envelope.
  ASSERT_EQ(recorded.bounds.size(), 4u);
  ASSERT_EQ(recorded.rects.size(), 3u);
  ASSERT_EQ(recorded.envelopes.size(), 3u);
  for (std::size_t pass = 0; pass < 3; ++pass) {
    SCOPED_TRACE("pass " + std::to_string(pass));
    // Index pass + 1 skips the collection's read at index 0, giving the read made just before this
    // pass's envelope.
    const RealRect& b = recorded.bounds[pass + 1].bounds;
    EXPECT_EQ(recorded.bounds[pass + 1].art, art);
    EXPECT_EQ(recorded.envelopes[pass].art, std::vector<ArtHandle>({art}));
    // The envelope's rectangle is the art's bounding box as read just before.
    EXPECT_FLOAT_EQ(recorded.rects[pass].centerX, b.left + 0.5f * (b.right - b.left));
    EXPECT_FLOAT_EQ(recorded.rects[pass].centerY, b.bottom + 0.5f * (b.top - b.bottom));
    EXPECT_FLOAT_EQ(recorded.rects[pass].width, b.right - b.left);
    EXPECT_FLOAT_EQ(recorded.rects[pass].height, b.top - b.bottom);
    EXPECT_EQ(recorded.rects[pass].reversed, 0);
  }
  // Each pass builds on the last: the second reads the bounds the first left.
  EXPECT_NE(recorded.bounds[2].bounds.top, recorded.bounds[1].bounds.top);
  ASSERT_EQ(recorded.warps.size(), 3u);
  EXPECT_EQ(recorded.warps[0].style, 8);   // 16 x 0.5
  EXPECT_EQ(recorded.warps[1].style, 12);  // 16 x 0.75
  EXPECT_EQ(recorded.warps[2].style, 2);   // 16 x 0.125
  // One expand event per pass, and afterwards only the record is still lent: the list of art has
  // been released.
  EXPECT_EQ(Calls("PlayActionEvent"), 3);
  EXPECT_EQ(HandlesLent(), 1u);
}

TEST_F(EngineTest, RandomStyleBelowOneSixteenthSetsNoWarpButStillEnvelopesAndExpands) {
  const ArtHandle art = AddSelectedRectangle(session.Doc(), kBox);
  Record().warpStyle = 0;
  // 16 x 0.05 = 0.8, under one, so no style number results and the warp call is skipped.
  session.Random().Pin({0.05f});
  RunGoAlone();

  EXPECT_EQ(recorded.envelopes.size(), 1u);
  EXPECT_TRUE(recorded.warps.empty());
  EXPECT_EQ(Calls("PlayActionEvent"), 1);
  // No envelope is left because the unwarped one was expanded like any other.
  EXPECT_EQ(session.Doc().LastEnvelope(), nullptr);
  // Expanded through its own box unwarped: every anchor stays on the rectangle's outline.
  const host::Art* found = session.Doc().FindArt(art);
  ASSERT_NE(found, nullptr);
  // A null parent shows the expanded art is not nested inside another object.
  EXPECT_EQ(found->Parent(), nullptr);
  for (const PathSegment& s : SegmentsOf(session.Doc(), art)) {
    // The 1e-3 tolerance allows for float round-off from the expansion; an anchor passes if it
    // lies on either a vertical or a horizontal edge line.
    const bool onVertical = std::fabs(s.anchor.h - kBox.left) < 1e-3f ||
                            std::fabs(s.anchor.h - kBox.right) < 1e-3f;
    const bool onHorizontal = std::fabs(s.anchor.v - kBox.top) < 1e-3f ||
                              std::fabs(s.anchor.v - kBox.bottom) < 1e-3f;
    EXPECT_TRUE(onVertical || onHorizontal) << s.anchor.h << ", " << s.anchor.v;
  }
}

TEST_F(EngineTest, HorizontalWarpOffPassesTheVerticalOrientation) {
  AddSelectedRectangle(session.Doc(), kBox);
  for (const int horizontalWarp : {1, 0}) {
    // Clearing the recorded calls makes the size check count only this run's warp, since the same
    // art is warped again on the second run.
    recorded.Clear();
    Record().warpStyle = 1;
    Record().horizontalWarp = horizontalWarp;
    // The vertical switch is kept opposite to the horizontal one, so only horizontalWarp decides:
    // 1 gives orientation 0, and 0 gives 1.
    Record().verticalWarp = 1 - horizontalWarp;
    RunGoAlone();
    ASSERT_EQ(recorded.warps.size(), 1u);
    EXPECT_EQ(recorded.warps[0].orientation, horizontalWarp ? 0 : 1);
  }
}

// A random-switch case: which switches are on, the style asked for, the draws pinned for it, and
// the style and fractions the warp should receive.
struct RandomCase {
  const char* name;
  int randomBend, randomHorizontal, randomVertical;
  int warpStyle;
  std::vector<float> draws;
  int style;
  float bend, horizontal, vertical;
};

class RandomSwitchTest : public WarpFilterTest, public testing::WithParamInterface<RandomCase> {};

TEST_P(RandomSwitchTest, OnlyTheSwitchesThatAreOnDrawInOrder) {
  AddSelectedRectangle(session.Doc(), kBox);
  warp::WarpParams& record = Record();
  // Without random switches, percentages of 50, 40 and -20 reach the warp as 0.5, 0.4 and -0.2,
  // which the NoneOn case checks.
  record.bend = 50.0f;
  record.horizontalDistort = 40.0f;
  record.verticalDistort = -20.0f;
  record.randomBend = GetParam().randomBend;
  record.randomHorizontalDistort = GetParam().randomHorizontal;
  record.randomVerticalDistort = GetParam().randomVertical;
  record.warpStyle = GetParam().warpStyle;
  session.Random().Pin(GetParam().draws);
  RunGoAlone();

  // Each switch that is on takes exactly one draw, and style 0 takes one more, so the draw count
  // equals the length of the pinned list.
  EXPECT_EQ(Calls("FloatRnd"), int(GetParam().draws.size()));
  ASSERT_EQ(recorded.warps.size(), 1u);
  EXPECT_EQ(recorded.warps[0].style, GetParam().style);
  EXPECT_FLOAT_EQ(recorded.warps[0].bend, GetParam().bend);
  EXPECT_FLOAT_EQ(recorded.warps[0].horizontal, GetParam().horizontal);
  EXPECT_FLOAT_EQ(recorded.warps[0].vertical, GetParam().vertical);
}

// A draw scales the set percentage: in AllOn, 50 x 0.5 gives 0.25, 40 x 0.25 gives 0.1 and -20 x
// 0.75 gives -0.15, drawn in the order bend, horizontal, vertical.
INSTANTIATE_TEST_SUITE_P(
    Switches, RandomSwitchTest,
    testing::Values(RandomCase{"NoneOn", 0, 0, 0, 4, {}, 4, 0.5f, 0.4f, -0.2f},
                    RandomCase{"OnlyVertical", 0, 0, 1, 4, {0.5f}, 4, 0.5f, 0.4f, -0.1f},
                    RandomCase{"AllOn", 1, 1, 1, 4, {0.5f, 0.25f, 0.75f}, 4, 0.25f, 0.1f, -0.15f},
                    // The style is drawn first.
                    RandomCase{"StyleThenBend", 1, 0, 0, 0, {0.5f, 0.5f}, 8, 0.25f, 0.4f, -0.2f}),
    [](const testing::TestParamInfo<RandomCase>& info) { return std::string(info.param.name); });

// Mask bits as the cases show them: appearance adds 1, pattern 2 and gradient 4, so all three on
// give 7.
struct ExpandCase {
  int appearance, pattern, gradient;
  int mask;
};

class ExpandSwitchTest : public WarpFilterTest, public testing::WithParamInterface<ExpandCase> {};

TEST_P(ExpandSwitchTest, GiveTheOptionsMaskAndTheActionKeys) {
  AddSelectedRectangle(session.Doc(), kBox);
  warp::WarpParams& record = Record();
  record.warpStyle = 4;
  record.fidelity = 35;
  record.expandAppearance = GetParam().appearance;
  record.expandPattern = GetParam().pattern;
  record.expandGradient = GetParam().gradient;
  RunGoAlone();

  ASSERT_EQ(recorded.envelopes.size(), 1u);
  EXPECT_EQ(recorded.envelopes[0].options.flags, GetParam().mask);
  EXPECT_EQ(recorded.envelopes[0].options.fidelity, 35);
  // The action keys carry 0 or 1, whatever non-zero word the record holds.
  const auto bit = [](int value) { return value != 0 ? 1 : 0; };
  EXPECT_EQ(recorded.actionKeys,
            std::vector<RecordingSuites::ActionKey>({{kMenu, 2},
                                                     {kFidelity, 35},
                                                     {kAppearance, bit(GetParam().appearance)},
                                                     {kPattern, bit(GetParam().pattern)},
                                                     {kGradient, bit(GetParam().gradient)}}));
}

INSTANTIATE_TEST_SUITE_P(Switches, ExpandSwitchTest,
                         testing::Values(ExpandCase{0, 0, 0, 0}, ExpandCase{1, 0, 1, 5},
                                         ExpandCase{0, 1, 0, 2}, ExpandCase{1, 1, 1, 7},
                                         // Any non-zero word reads as on.
                                         ExpandCase{0, 5, 0, 2}));

// Two selected rectangles, worked from the top one down; something happens on the bottom one.
struct EndCase {
  const char* name;
  // Sets up, before the run, what happens on the bottom rectangle.
  std::function<void(host::Session&, RecordingSuites&, ArtHandle bottom)> arrange;
  // Whether the list of art is still lent, beside the record, when the run ends.
  bool listKept;
  int expanded;       // objects expanded before the pass ended
  bool envelopeLeft;  // an envelope made but not expanded stays in the document
};

class PassEndTest : public WarpFilterTest, public testing::WithParamInterface<EndCase> {};

TEST_P(PassEndTest, DisposesTheActionBlockHoweverThePassEnds) {
  // The first rectangle added is the bottom one; the second, at 400 to 500 across, sits above it
  // and is worked first.
  const ArtHandle bottom = AddSelectedRectangle(session.Doc(), kBox);
  AddSelectedRectangle(session.Doc(), {400, 400, 500, 300});
  Record().warpStyle = 4;
  GetParam().arrange(session, recorded, bottom);
  RunGoAlone();

  // However the pass ends, the action parameters block is made once and disposed once, leaving
  // none lent.
  EXPECT_EQ(Calls("NewActionParameters"), 1);
  EXPECT_EQ(Calls("DisposeActionParameters"), 1);
  EXPECT_EQ(session.Doc().ActionParametersLent(), 0u);
  // Two handles means the record plus the kept list; one means only the record.
  EXPECT_EQ(HandlesLent(), GetParam().listKept ? 2u : 1u);
  EXPECT_EQ(Calls("PlayActionEvent"), GetParam().expanded);
  EXPECT_EQ(session.Doc().LastEnvelope() != nullptr, GetParam().envelopeLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, PassEndTest,
    testing::Values(
        EndCase{"Completes", [](host::Session&, RecordingSuites&, ArtHandle) {}, false, 2, false},
        EndCase{"AtAGroup",
                [](host::Session&, RecordingSuites& recorded, ArtHandle bottom) {
                  // Reporting the bottom rectangle as a group ends the pass after the top one is
                  // expanded, with the list kept.
                  recorded.reportAsGroup = bottom;
                },
                true, 1, false},
        // The collection reads both objects' bounds and the pass the top one's; the fourth
        // read, the bottom one's, fails.
        EndCase{"FailingBounds",
                [](host::Session& session, RecordingSuites&, ArtHandle) {
                  // A fault names the call, which numbered call of it fails, and the status it
                  // returns.
                  session.Gate().AddFault({"GetArtBounds", 4, kStatusBadParameter});
                },
                false, 1, false},
        EndCase{"FailingEnvelope",
                [](host::Session& session, RecordingSuites&, ArtHandle) {
                  // The second envelope, the bottom rectangle's, cannot be made, so only the top
                  // one was expanded and no envelope remains.
                  session.Gate().AddFault({"MakeEnvelope", 2, kStatusOutOfMemory});
                },
                false, 1, false},
        EndCase{"FailingWarp",
                [](host::Session& session, RecordingSuites&, ArtHandle) {
                  // The bottom rectangle's envelope is made before its warp fails, so it stays in
                  // the document unexpanded.
                  session.Gate().AddFault({"SetEnvelopeWarp", 2, kStatusBadParameter});
                },
                false, 1, true}),
    [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(EngineTest, AGroupEndsAPreviewPassWithoutRedrawingAndKeepsTheList) {
  recorded.reportAsGroup = AddSelectedRectangle(session.Doc(), kBox);
  RunCommand({
      Look([&](Dialog&) {
        // While the dialog is open there have been two undos and one collection of art, no redraw
        // because the group ended the preview first, and the list is still lent beside the record.
        EXPECT_EQ(Calls("UndoChanges"), 2);
        EXPECT_EQ(session.Doc().Redraws(), 0);
        EXPECT_EQ(Calls("GetMatchingArt"), 1);
        EXPECT_EQ(HandlesLent(), 2u);
        EXPECT_EQ(session.Doc().ActionParametersLent(), 0u);
      }),
      Action::Cancel(),
  });
}

TEST_F(EngineTest, PreviewPassesUnselectTheWarpedArtAndRedrawButGoDoesNeither) {
  const ArtHandle art = AddSelectedRectangle(session.Doc(), kBox);
  Record().warpStyle = 4;
  // After the look and one switch change, the script runs out, which presses OK, so Go runs.
  RunCommand({
      Look([&](Dialog&) {
        // While the dialog is open, the preview passes have redrawn twice and left the warped art
        // unselected.
        EXPECT_EQ(session.Doc().Redraws(), 2);
        EXPECT_EQ(session.Doc().FindArt(art)->Attributes() & kArtSelected, 0);
      }),
      Action::SetBoolean(3, false),
  });
  // Go undid the preview, which selected the art again, and warped it once more.
  EXPECT_EQ(session.Doc().Redraws(), 2);
  EXPECT_EQ(session.Doc().FindArt(art)->Attributes() & kArtSelected, kArtSelected);
}

TEST_F(EngineTest, WithoutTheActionManagerNothingIsWarpedAndTheListStays) {
  AddSelectedRectangle(session.Doc(), kBox);
  // With that suite missing, the run undoes once, makes no envelope and keeps the list lent beside
  // the record.
  session.Suites().MakeUnavailable("AI Action Manager Suite");
  RunGoAlone();
  EXPECT_EQ(Calls("UndoChanges"), 1);
  EXPECT_TRUE(recorded.envelopes.empty());
  EXPECT_EQ(HandlesLent(), 2u);
}

}  // namespace
}  // namespace warp_test
