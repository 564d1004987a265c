// The dialog window: centred at first, sized keeping its top-left corner, its rectangle read
// and restored by the plug-in.
#include "toolkit_fixture.h"

namespace host::dialog {
namespace {

using WindowTest = ToolkitTest;

bool Same(const IntRect& a, const IntRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST_F(WindowTest, StartsCentredAtTheTemplatesSize) {
  static IntRect seen;
  struct See {
    static Status API_CALL Init(DialogRef dialog) {
      DialogSuite()->GetBoundsRect(dialog, &seen);
      return kStatusOk;
    }
  };
  RunBare(See::Init, {});
  // 197 x 126 dialog units = 295 x 204 pixels, centred on 1280 x 1024.
  EXPECT_TRUE(Same(seen, {492, 410, 787, 614}));
}

TEST_F(WindowTest, SizeKeepsTheTopLeftCorner) {
  RunFilter({});
  // The fake sizes its dialog to 300 x 200 and OK saves the rectangle.
  EXPECT_TRUE(Same(params_.savedBounds, {492, 410, 792, 610}));
}

TEST_F(WindowTest, ARestoredRectangleKeepsItsPositionAndTakesTheNewSize) {
  params_.boundsSaved = 1;
  params_.savedBounds = {10, 20, 110, 220};
  IntRect during = {};
  RunFilter({Action::Call([&](Dialog& dialog) { during = dialog.Bounds(); })});
  EXPECT_TRUE(Same(during, {10, 20, 310, 220}));
  EXPECT_TRUE(Same(params_.savedBounds, {10, 20, 310, 220}));
}

TEST_F(WindowTest, SizesAndRectanglesOutOfRangeAreRefused) {
  InFilterDialog([&](Dialog& dialog) {
    const DialogRef d = Ref(dialog);
    const IntRect before = dialog.Bounds();
    const IntRect inverted = {10, 10, 5, 20};
    const IntRect tooWide = {-2000000000, 0, 2000000000, 10};
    EXPECT_EQ(dialogs().Size(d, -1, 5), kStatusBadParameter);
    EXPECT_EQ(dialogs().Size(d, 5, -1), kStatusBadParameter);
    EXPECT_EQ(dialogs().Size(d, 2147483647, 5), kStatusBadParameter);
    EXPECT_EQ(dialogs().SetBoundsRect(d, &inverted), kStatusBadParameter);
    EXPECT_EQ(dialogs().SetBoundsRect(d, &tooWide), kStatusBadParameter);
    EXPECT_TRUE(Same(dialog.Bounds(), before));
    EXPECT_EQ(dialogs().Size(d, 0, 0), kStatusOk);
    EXPECT_EQ(dialog.Width(), 0);
  });
}

}  // namespace
}  // namespace host::dialog
