// The dialog's window: OK remembers where it was, the next opening puts it back there at the
// dialog's own size, and Cancel never changes what OK remembered.
#include <gtest/gtest.h>

#include "dialog_fixture.h"

namespace shape_dialog_test {
namespace {

using WindowTest = DialogTest;

// Stands for the user moving (and resizing) the window.
Action MoveWindowTo(IntRect bounds) {
  return Action::Call([bounds](Dialog& dialog) { dialog.SetBounds(bounds); });
}

TEST_F(WindowTest, OkRemembersThePositionAndTheNextOpeningRestoresItAt450By355) {
  OpenDialog({MoveWindowTo({100, 50, 700, 600}), Action::Click(1)});
  EXPECT_EQ(Params().boundsSaved, 1);
  EXPECT_EQ(Params().savedBoundsLeft, 100);
  EXPECT_EQ(Params().savedBoundsTop, 50);
  EXPECT_EQ(Params().savedBoundsRight, 700);
  EXPECT_EQ(Params().savedBoundsBottom, 600);
  OpenDialog({Action::Call([&](Dialog& dialog) {
    EXPECT_EQ(dialog.Bounds().left, 100);
    EXPECT_EQ(dialog.Bounds().top, 50);
    EXPECT_EQ(dialog.Width(), 450);
    EXPECT_EQ(dialog.Height(), 355);
  })});
}

TEST_F(WindowTest, CancelKeepsThePositionOfTheLastOk) {
  OpenDialog({MoveWindowTo({100, 50, 550, 405}), Action::Ok()});
  OpenDialog({MoveWindowTo({300, 320, 750, 675}), Action::Cancel()});
  EXPECT_EQ(Params().savedBoundsLeft, 100);
  EXPECT_EQ(Params().savedBoundsTop, 50);
  OpenDialog({Action::Call([&](Dialog& dialog) {
    EXPECT_EQ(dialog.Bounds().left, 100);
    EXPECT_EQ(dialog.Bounds().top, 50);
  })});
}

TEST_F(WindowTest, ARecordWithoutASavedWindowOpensWhereTheToolkitPutsIt) {
  IntRect first{}, second{};
  Params().savedBoundsLeft = 5000;  // not a rectangle until boundsSaved says so
  OpenDialog({Action::Call([&](Dialog& dialog) { first = dialog.Bounds(); }), Action::Cancel()});
  EXPECT_NE(first.left, 5000);
  EXPECT_EQ(first.right - first.left, 450);
  EXPECT_EQ(first.bottom - first.top, 355);
  OpenDialog({Action::Call([&](Dialog& dialog) { second = dialog.Bounds(); }), Action::Cancel()});
  EXPECT_EQ(second.left, first.left);
  EXPECT_EQ(second.top, first.top);
}

TEST_F(WindowTest, AFailedBoundsQueryRemembersNothing) {
  Params();
  session.Gate().AddFault({"GetBoundsRect", 1, kStatusBadParameter});
  EXPECT_EQ(OpenDialog({MoveWindowTo({100, 50, 700, 600}), Action::Click(1)}), kStatusOk);
  EXPECT_EQ(Params().boundsSaved, 0);
}

}  // namespace
}  // namespace shape_dialog_test
