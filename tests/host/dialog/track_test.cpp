// Tracking: a mouse event reaches the item's track procedure, which reads its modifiers and
// point through its tracker or as the current event.
#include "toolkit_fixture.h"

namespace host::dialog {
namespace {

using TrackTest = ToolkitTest;

// The fake's pick button has a track procedure that stores what it reads through its tracker
// (trackModifiers, trackPoint) and what it reads as the current event (currentPoint). Both carry
// the scripted point {40, 7}. With the pick modifier set, the angle ends at 40.0f, the same number
// as the point's h, and exactly one value change is counted.
TEST_F(TrackTest, TheTrackProcedureReadsTheEventThroughItsTrackerAndAsTheCurrentOne) {
  // The extra bit 0x1 beside kModifierPickValue checks that modifiers reach the procedure whole,
  // not masked down to the pick bit.
  RunFilter({Action::Track(fake::kPickButton, kModifierPickValue | 0x1, {40, 7})});
  EXPECT_EQ(params_.trackModifiers, kModifierPickValue | 0x1);
  EXPECT_EQ(params_.trackPoint.h, 40);
  EXPECT_EQ(params_.trackPoint.v, 7);
  EXPECT_EQ(params_.currentPoint.h, 40);
  EXPECT_EQ(params_.currentPoint.v, 7);
  // The pick gesture set the angle and notified it.
  EXPECT_EQ(params_.angle, 40.0f);
  EXPECT_EQ(params_.valueChanges, 1);
}

TEST_F(TrackTest, WithoutThePickModifierNothingIsPicked) {
  RunFilter({Action::Track(fake::kPickButton, 0x4, {-3, 9})});
  EXPECT_EQ(params_.trackModifiers, 0x4);
  EXPECT_EQ(params_.trackPoint.h, -3);
  // Without the pick bit, the angle keeps its 12.5f and no change is notified, though the
  // modifiers and point still reach the procedure.
  EXPECT_EQ(params_.angle, 12.5f);
  EXPECT_EQ(params_.valueChanges, 0);
}

TEST_F(TrackTest, AnItemWithoutTrackProcedureHandlesTheEventItself) {
  bool open = false;
  // kAbout has no track procedure, so Track handles the event itself. The dialog is still open
  // when the next action runs, the about result stays -1, and the toolkit still holds the current
  // event's modifiers 0x2 after Modal has answered the cancel.
  EXPECT_EQ(RunFilter({Action::Track(fake::kAbout, 0x2, {5, 6}),
                       Action::Call([&](Dialog& dialog) { open = !dialog.EndedWith(); }),
                       Action::Cancel()}),
            kDialogCancelItem);
  EXPECT_TRUE(open);
  EXPECT_EQ(params_.aboutResult, -1);
  EXPECT_EQ(toolkit_.CurrentEvent().modifiers, 0x2);
}

TEST_F(TrackTest, TheCurrentEventOutlivesItsTrackerButTheTrackerDoesNot) {
  // The track procedure is a plain function pointer with no captures, so a static carries the
  // tracker handle out of the call.
  static TrackerRef kept = nullptr;
  struct Keep {
    static int32_t API_CALL Proc(ItemRef, TrackerRef tracker) {
      kept = tracker;
      return 1;
    }
  };
  InFilterDialog([&](Dialog& dialog) {
    IntPoint point = {-1, -1};
    // A null tracker reads the current event. Before any track, its modifiers are 0 and its
    // point's h is 0.
    EXPECT_EQ(trackers().GetModifiers(nullptr), 0);
    EXPECT_EQ(trackers().GetPoint(nullptr, &point), kStatusOk);
    EXPECT_EQ(point.h, 0);

    items().SetTrackProc(Ref(dialog, fake::kPickButton), Keep::Proc);
    // Track answers whatever the track procedure returns, here Keep::Proc's 1.
    EXPECT_EQ(toolkit_.Track(*dialog.Find(fake::kPickButton), {0x8, {11, 12}}), 1);
    EXPECT_EQ(trackers().GetModifiers(nullptr), 0x8);
    EXPECT_EQ(trackers().GetPoint(nullptr, &point), kStatusOk);
    EXPECT_EQ(point.v, 12);

    // Once Track has returned, kept is stale. Each suite call refuses it with its neutral answer
    // and logs one complaint under its own name, in call order.
    EXPECT_EQ(trackers().GetModifiers(kept), 0);
    EXPECT_EQ(trackers().GetPoint(kept, &point), kStatusBadParameter);
    EXPECT_EQ(items().DefaultTrack(Ref(dialog, fake::kPickButton), kept), 0);
    EXPECT_EQ(TakeComplaints(), (std::vector<std::string>{"GetModifiers: unknown tracker",
                                                          "GetPoint: unknown tracker",
                                                          "DefaultTrack: unknown tracker"}));
  });
}

TEST_F(TrackTest, DefaultTrackHandlesTheEvent) {
  InFilterDialog([&](Dialog& dialog) {
    // A real item answers kTrackHandled; a null item answers 0.
    EXPECT_EQ(items().DefaultTrack(Ref(dialog, fake::kLabel), nullptr), kTrackHandled);
    EXPECT_EQ(items().DefaultTrack(nullptr, nullptr), 0);
  });
}

}  // namespace
}  // namespace host::dialog
