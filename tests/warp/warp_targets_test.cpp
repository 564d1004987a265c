// The list of art to warp: what the collection puts in it, and its life from the dialog's
// opening through the preview passes to Go or Cancel.
#include <gtest/gtest.h>

#include <vector>

#include "selected_art.h"
#include "warp_fixture.h"

namespace warp_test {
namespace {

constexpr RealRect kBox = {100, 400, 300, 250};  // left, top, right, bottom

// A fixed warp, so that no pass draws and every pass on the same art gives the same result.
void FixedArch(warp::WarpParams& record) {
  record.warpStyle = 4;
  record.bend = 50.0f;
}

bool SameSegments(const std::vector<PathSegment>& a, const std::vector<PathSegment>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const PathSegment& x = a[i];
    const PathSegment& y = b[i];
    if (x.anchor.h != y.anchor.h || x.anchor.v != y.anchor.v || x.in.h != y.in.h ||
        x.in.v != y.in.v || x.out.h != y.out.h || x.out.v != y.out.v || x.corner != y.corner)
      return false;
  }
  return true;
}

using TargetsTest = WarpFilterTest;

TEST_F(TargetsTest, ZeroMatchesAreReleasedAtOnceAndPassesOnlyUndoAndRedraw) {
  AddRectangle(session.Doc(), kBox);  // not selected
  RunCommand({Look([&](Dialog&) {
    // The set-up's collection and each of its two preview passes ask again: none keeps a list.
    EXPECT_EQ(Calls("GetMatchingArt"), 3);
    EXPECT_EQ(HandlesLent(), 1u);
    EXPECT_EQ(Calls("UndoChanges"), 2);
    EXPECT_EQ(session.Doc().Redraws(), 2);
    EXPECT_TRUE(recorded.envelopes.empty());
  })});

  Record().previewActive = 0;
  ClearLog();
  RunGoAlone();
  EXPECT_EQ(Calls("GetMatchingArt"), 1);
  EXPECT_EQ(Calls("UndoChanges"), 1);
  EXPECT_EQ(Calls("NewActionParameters"), 1);
  EXPECT_EQ(Calls("DisposeActionParameters"), 1);
  EXPECT_TRUE(recorded.envelopes.empty());
  EXPECT_EQ(session.Doc().Redraws(), 2);  // Go does not redraw
  EXPECT_EQ(HandlesLent(), 1u);
}

TEST_F(TargetsTest, SelectedCompoundPathIsWarpedOnceAsAWhole) {
  const ArtHandle compound = AddSelectedCompoundPath(
      session.Doc(), {{100, 200, 150, 100}, {200, 200, 250, 100}, {300, 200, 350, 100}});
  FixedArch(Record());
  Record().preview = 0;
  RunCommand({Look([&](Dialog&) {
    EXPECT_EQ(HandlesLent(), 2u);
    // The compound path comes first in the list and nulls its three members, whose bounds
    // are then never asked for.
    ASSERT_EQ(recorded.bounds.size(), 1u);
    EXPECT_EQ(recorded.bounds[0].art, compound);
  })});
  ASSERT_EQ(recorded.envelopes.size(), 1u);
  EXPECT_EQ(recorded.envelopes[0].art, std::vector<ArtHandle>({compound}));
  EXPECT_EQ(recorded.bounds.size(), 2u);
  EXPECT_EQ(recorded.bounds[1].art, compound);
  EXPECT_EQ(HandlesLent(), 1u);
}

TEST_F(TargetsTest, FailingBoundsDuringCollectionReleasesTheListAndThePassCollectsAgain) {
  const ArtHandle art = AddSelectedRectangle(session.Doc(), kBox);
  FixedArch(Record());
  Record().preview = 0;
  session.Gate().AddFault({"GetArtBounds", 1, kStatusLockedLayer});
  RunCommand({
      Look([&](Dialog&) {
        EXPECT_EQ(Calls("GetMatchingArt"), 1);
        EXPECT_EQ(Calls("MdMemoryDisposeHandle"), 1);
        EXPECT_EQ(HandlesLent(), 1u);
      }),
      ForgetCalls(),
      Action::SetBoolean(3, true),
      Look([&](Dialog&) {
        EXPECT_EQ(Calls("GetMatchingArt"), 1);
        ASSERT_EQ(recorded.envelopes.size(), 1u);
        EXPECT_EQ(recorded.envelopes[0].art, std::vector<ArtHandle>({art}));
        EXPECT_EQ(HandlesLent(), 2u);
      }),
      Action::Cancel(),
  });
}

TEST_F(TargetsTest, FailingSelectionQueryWarpsNothing) {
  AddSelectedRectangle(session.Doc(), kBox);
  FixedArch(Record());
  session.Gate().AddFault({"GetMatchingArt", 1, kStatusOutOfMemory});
  RunGoAlone();
  EXPECT_EQ(Calls("UndoChanges"), 1);
  EXPECT_TRUE(recorded.envelopes.empty());
  EXPECT_EQ(HandlesLent(), 1u);
}

TEST_F(TargetsTest, PreviewPassesShareTheListUntilAFailureGivesItUp) {
  const ArtHandle art = AddSelectedRectangle(session.Doc(), kBox);
  FixedArch(Record());
  RunCommand({
      Look([&](Dialog&) {
        EXPECT_EQ(Calls("GetMatchingArt"), 1);
        EXPECT_EQ(recorded.envelopes.size(), 2u);
        EXPECT_EQ(HandlesLent(), 2u);
      }),
      ForgetCalls(),
      Action::Type(5, "20"),
      Look([&](Dialog&) {
        EXPECT_EQ(Calls("GetMatchingArt"), 0);
        EXPECT_EQ(recorded.envelopes.size(), 1u);
        session.Gate().AddFault({"MakeEnvelope", 1, kStatusBadParameter});
      }),
      Action::Type(5, "30"),
      Look([&](Dialog&) {
        EXPECT_EQ(HandlesLent(), 1u);
        EXPECT_EQ(session.Doc().ActionParametersLent(), 0u);
      }),
      ForgetCalls(),
      Action::Type(5, "40"),
      Look([&](Dialog&) {
        EXPECT_EQ(Calls("GetMatchingArt"), 1);
        ASSERT_EQ(recorded.envelopes.size(), 1u);
        EXPECT_EQ(recorded.envelopes[0].art, std::vector<ArtHandle>({art}));
        EXPECT_EQ(HandlesLent(), 2u);
      }),
      Action::Cancel(),
  });
}

TEST_F(TargetsTest, CancelReleasesTheListAndRemovesThePreview) {
  const ArtHandle art = AddSelectedRectangle(session.Doc(), kBox);
  const std::vector<PathSegment> drawn = SegmentsOf(session.Doc(), art);
  FixedArch(Record());
  const host::CommandResult result = RunCommand({
      Look([&](Dialog&) {
        EXPECT_EQ(HandlesLent(), 2u);
        EXPECT_FALSE(SameSegments(SegmentsOf(session.Doc(), art), drawn));
      }),
      Action::Cancel(),
  });
  EXPECT_EQ(result.getParameters, kStatusStop);
  EXPECT_EQ(HandlesLent(), 1u);
  EXPECT_EQ(Record().previewActive, 0);
  EXPECT_TRUE(SameSegments(SegmentsOf(session.Doc(), art), drawn));
  EXPECT_EQ(session.Doc().FindArt(art)->Attributes() & kArtSelected, kArtSelected);
}

TEST_F(TargetsTest, OkWithPreviewOnKeepsThePreviewAsTheResultAndReleasesTheList) {
  const ArtHandle art = AddSelectedRectangle(session.Doc(), kBox);
  FixedArch(Record());
  std::vector<PathSegment> previewed;
  RunCommand({
      Look([&](Dialog&) {
        previewed = SegmentsOf(session.Doc(), art);
        EXPECT_EQ(HandlesLent(), 2u);
      }),
      ForgetCalls(),
      Action::Ok(),
  });
  EXPECT_EQ(Calls("UndoChanges"), 0);
  EXPECT_TRUE(recorded.envelopes.empty());
  EXPECT_EQ(Record().previewActive, 0);
  EXPECT_EQ(Record().runFromGo, 1);
  EXPECT_EQ(HandlesLent(), 1u);
  EXPECT_TRUE(SameSegments(SegmentsOf(session.Doc(), art), previewed));
}

TEST_F(TargetsTest, OkWithPreviewOffUndoesThePreviewAndWarpsOnce) {
  const ArtHandle art = AddSelectedRectangle(session.Doc(), kBox);
  FixedArch(Record());
  std::vector<PathSegment> warpedOnce;
  RunCommand({
      Look([&](Dialog&) { warpedOnce = SegmentsOf(session.Doc(), art); }),
      Action::SetBoolean(3, false),
      // Turning Preview off leaves the last preview in the document.
      Look([&](Dialog&) {
        EXPECT_TRUE(SameSegments(SegmentsOf(session.Doc(), art), warpedOnce));
        EXPECT_EQ(Record().previewActive, 0);
      }),
      ForgetCalls(),
      Action::Ok(),
  });
  EXPECT_EQ(Calls("UndoChanges"), 1);
  ASSERT_EQ(recorded.envelopes.size(), 1u);
  EXPECT_EQ(recorded.envelopes[0].art, std::vector<ArtHandle>({art}));
  EXPECT_EQ(HandlesLent(), 1u);
  // Warped once from the drawn rectangle, not once more on top of the preview.
  EXPECT_TRUE(SameSegments(SegmentsOf(session.Doc(), art), warpedOnce));
}

// A Go pass that meets a group keeps its list; the next opening gives that list up before it
// collects a new one, instead of losing the handle.
TEST_F(TargetsTest, AListKeptByGoIsGivenUpByTheNextCollection) {
  recorded.reportAsGroup = AddSelectedRectangle(session.Doc(), kBox);
  RunGoAlone();
  EXPECT_EQ(HandlesLent(), 2u);
  RunCommand({
      Look([&](Dialog&) { EXPECT_EQ(HandlesLent(), 2u); }),
      Action::Cancel(),
  });
  EXPECT_EQ(HandlesLent(), 1u);
}

}  // namespace
}  // namespace warp_test
