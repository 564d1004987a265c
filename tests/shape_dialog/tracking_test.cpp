// The value tracking buttons: with modifier 0x20 the neighbouring value comes from the mouse
// position in the document view; every event ends with the page refresh.
#include <gtest/gtest.h>

#include <limits>

#include "dialog_fixture.h"

namespace shape_dialog_test {
namespace {

using TrackingTest = DialogTest;

// The default view: 1024 pixels wide, centred on x = 306 at zoom 1, so view pixel h is artwork
// x = h - 206.
IntPoint PixelAt(float x, int v = 300) { return {static_cast<int>(x) + 206, v}; }

// Each row presses one tracking button with the pick modifier at artwork x and expects the field
// and its spin edit to hold `value` exactly. The mapping differs by item: button 170 at x 123
// gives 123, while button 172 gives 0 at x 450 and -90 at x 0.
TEST_F(TrackingTest, EachButtonSetsItsValueFromTheHorizontalPosition) {
  struct Case {
    int button;
    int page;
    int spinEdit;
    float ShapeParams::*field;
    float x;
    float value;
  };
  using P = ShapeParams;
  // The vertical pixel, 17 times the button number, differs from row to row, so no expected value
  // can depend on it.
  const Case cases[] = {
      {170, 1, 4, &P::coreRadius, 123, 123},
      {171, 1, 5, &P::outerRadius, -40, -40},
      {172, 1, 8, &P::outerInHandleAngle, 450, 0},
      {172, 1, 8, &P::outerInHandleAngle, 0, -90},
      {173, 1, 9, &P::outerOutHandleAngle, 900, 90},
      {174, 1, 10, &P::corePointAngle, 1000, 20},
      {175, 1, 11, &P::coreHandleAngle, 500, 11},
      {176, 2, 52, &P::coreInterpolation, 600, 20},
      {177, 2, 51, &P::outerInterpolation, 250, -50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("button " + std::to_string(c.button) + " at x " + std::to_string(c.x));
    // Opening on the button's page gives the refresh check below a page it must show again.
    Params().currentPage = c.page;
    // Counting starts inside the open dialog, so the calls checked below are only those the track
    // event made.
    OpenDialog({Action::Call([&](Dialog&) { StartCounting(); }),
                Action::Track(c.button, kModifierPickValue, PixelAt(c.x, 17 * c.button)),
                Action::Call([&](Dialog& dialog) {
                  EXPECT_EQ(Params().*c.field, c.value);
                  EXPECT_EQ(ItemOf(dialog, c.spinEdit).Value(), c.value);
                  // The event goes through DefaultTrack exactly once.
                  EXPECT_EQ(Calls("DefaultTrack"), 1);
                  // The refresh re-read the dialog and showed the button's page again.
                  EXPECT_EQ(Calls("DefaultNotify"), 1);
                  EXPECT_EQ(ShownItems(dialog), ShownOnPage(c.page));
                  EXPECT_EQ(Params().currentPage, c.page);
                }),
                Action::Cancel()});
    ExpectCleanRun();
  }
}

// These pixels bypass PixelAt and sit at the ends of int on either axis. Whatever value the spin
// edit ends up holding, the record must hold the same.
TEST_F(TrackingTest, AnExtremePixelGivesAValueInTheItemsRange) {
  for (const IntPoint pixel : {IntPoint{std::numeric_limits<int>::min(), 0},
                               IntPoint{std::numeric_limits<int>::max(), 0},
                               IntPoint{0, std::numeric_limits<int>::min()}}) {
    SCOPED_TRACE(std::to_string(pixel.h) + "," + std::to_string(pixel.v));
    Params().currentPage = 1;
    OpenDialog({Action::Track(170, kModifierPickValue, pixel), Action::Call([&](Dialog& dialog) {
                  EXPECT_EQ(Params().coreRadius, ItemOf(dialog, 4).Value());
                }),
                Action::Cancel()});
    ExpectCleanRun();
  }
}

// 0x1F sets every bit below 0x20 but not the pick bit, so the press must neither track nor ask for
// a point. coreRadius keeps its default of 50, and only one preview run follows.
TEST_F(TrackingTest, WithoutTheModifierNothingChangesButThePreviewIsDrawnAgain) {
  Params();
  OpenDialog({Action::Call([&](Dialog&) { StartCounting(); }),
              Action::Track(170, 0x1F, PixelAt(400)), Action::Call([&](Dialog& dialog) {
                EXPECT_EQ(Params().coreRadius, 50.0f);
                EXPECT_EQ(ItemOf(dialog, 4).Value(), 50.0);
                EXPECT_EQ(Calls("DefaultTrack"), 0);
                EXPECT_EQ(Calls("GetPoint"), 0);
                EXPECT_EQ(EngineRuns(), 1);
              }),
              Action::Cancel()});
}

// With the view centre moved to (1000, -300), pixel 512 is the middle of the 1024-pixel view and
// maps to x 1000, and pixel 500 maps to 988. The vertical pixels 5 and 700 play no part, and an
// extra bit 0x1 beside the pick bit still picks.
TEST_F(TrackingTest, TheValueFollowsTheViewAndNotTheVerticalPosition) {
  Params();
  OpenDialog({Action::Call([&](Dialog&) {
                session.Doc().Views()[0].centre = {1000.0f, -300.0f};
              }),
              Action::Track(170, kModifierPickValue, {512, 5}), Action::Call([&](Dialog&) {
                EXPECT_EQ(Params().coreRadius, 1000.0f);
              }),
              Action::Track(171, kModifierPickValue | 0x1, {500, 700}), Action::Call([&](Dialog&) {
                EXPECT_EQ(Params().outerRadius, 988.0f);
              }),
              Action::Cancel()});
}

// Pixel x 2000 lies past the spin edit's range, and coreRadius ends at 1500, the value the item
// holds, not at 2000.
TEST_F(TrackingTest, AValueBeyondTheSpinEditsRangeEndsAsTheItemHoldsIt) {
  Params();
  OpenDialog({Action::Track(170, kModifierPickValue, PixelAt(2000)), Action::Call([&](Dialog&) {
                EXPECT_EQ(Params().coreRadius, 1500.0f);
              }),
              Action::Cancel()});
}

// A single failure of the view-to-artwork conversion leaves outerInHandleAngle at its 33, yet the
// page refresh still runs once.
TEST_F(TrackingTest, WhenTheViewCannotConvertThePointTheValueStays) {
  Params();
  OpenDialog({Action::Call([&](Dialog&) {
                session.Gate().AddFault({"ViewPointToArtworkPoint", 1, kStatusBadParameter});
                StartCounting();
              }),
              Action::Track(172, kModifierPickValue, PixelAt(900)), Action::Call([&](Dialog&) {
                EXPECT_EQ(Params().outerInHandleAngle, 33.0f);
                EXPECT_EQ(Calls("DefaultNotify"), 1);  // the refresh still ran
              }),
              Action::Cancel()});
}

}  // namespace
}  // namespace shape_dialog_test
