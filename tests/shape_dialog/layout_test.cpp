// The dialog as the set-up builds it: every item with its type, rectangle, range, precision,
// value, text and procedure, in the order of creation; the popup lists; the toolkit calls of
// the set-up in their order.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "dialog_fixture.h"

namespace shape_dialog_test {
namespace {

// Both spin kinds map to the same toolkit type. The whole kind differs in the integer calls of its
// set-up and in having no precision.
enum class Kind { kRealSpin, kWholeSpin, kLabel, kPopup, kButton, kCheck, kPicture };
// Items with the same value here are expected to share one procedure. kTrack expects a track
// procedure instead of a notify one, and kNone expects neither.
enum class Proc { kNone, kCommon, kZoom, kOk, kPreset, kTumble, kVariation, kTrack, kPage };

// One row of the expected layout. field names a record field that Field() looks up by name. min
// and max are checked only for spin edits, and text only for labels, buttons, check boxes and
// pictures.
struct ExpectedItem {
  int id;
  Kind kind;
  IntRect rect;
  int page;  // 0: every page
  const char* field = nullptr;
  double min = 0, max = 0;
  const char* text = nullptr;
  Proc proc = Proc::kNone;
};

// Every real spin edit gets the common notify procedure unless a row passes another one, as item
// 50 does with kZoom.
ExpectedItem RealSpin(int id, IntRect r, int page, const char* field, double min, double max,
                      Proc proc = Proc::kCommon) {
  return {id, Kind::kRealSpin, r, page, field, min, max, nullptr, proc};
}
ExpectedItem WholeSpin(int id, IntRect r, int page, const char* field, double min, double max) {
  return {id, Kind::kWholeSpin, r, page, field, min, max, nullptr, Proc::kCommon};
}
ExpectedItem Label(int id, IntRect r, int page, const char* text) {
  return {id, Kind::kLabel, r, page, nullptr, 0, 0, text, Proc::kNone};
}
ExpectedItem Popup(int id, IntRect r, int page, const char* field, Proc proc) {
  return {id, Kind::kPopup, r, page, field, 0, 0, nullptr, proc};
}
// Buttons take no page, so they are always expected on every page.
ExpectedItem Button(int id, IntRect r, const char* text, Proc proc) {
  return {id, Kind::kButton, r, 0, nullptr, 0, 0, text, proc};
}
ExpectedItem Check(int id, IntRect r, int page, const char* field, const char* text) {
  return {id, Kind::kCheck, r, page, field, 0, 0, text, Proc::kCommon};
}
ExpectedItem Picture(int id, IntRect r, int page, Proc proc) {
  return {id, Kind::kPicture, r, page, nullptr, 0, 0, nullptr, proc};
}

// Short aliases keep each row of kItems on one line.
constexpr Proc kCommon = Proc::kCommon, kZoom = Proc::kZoom, kOk = Proc::kOk,
               kPreset = Proc::kPreset, kTumble = Proc::kTumble, kVariation = Proc::kVariation,
               kTrack = Proc::kTrack, kPage = Proc::kPage, kNone = Proc::kNone;

// In the order of creation.
const std::vector<ExpectedItem> kItems = {
    RealSpin(4, {200, 60, 260, 80}, 1, "coreRadius", -500, 1500),
    RealSpin(5, {200, 82, 260, 102}, 1, "outerRadius", -500, 1500),
    RealSpin(8, {200, 104, 260, 124}, 1, "outerInHandleAngle", -90, 90),
    RealSpin(9, {200, 126, 260, 146}, 1, "outerOutHandleAngle", -90, 90),
    RealSpin(10, {200, 148, 260, 168}, 1, "corePointAngle", -180, 180),
    RealSpin(11, {200, 170, 260, 190}, 1, "coreHandleAngle", -89, 89),
    RealSpin(50, {380, 330, 440, 350}, 0, "viewZoom", 1, 500, kZoom),
    RealSpin(16, {10, 130, 70, 150}, 2, "coreRadiusScale1", -1500, 1500),
    RealSpin(17, {10, 152, 70, 172}, 2, "coreRadiusScale2", -1500, 1500),
    RealSpin(18, {10, 174, 70, 194}, 2, "coreRadiusScale3", -1500, 1500),
    RealSpin(19, {10, 196, 70, 216}, 2, "coreRadiusScale4", -1500, 1500),
    RealSpin(20, {150, 130, 210, 150}, 2, "outerRadiusScale1", -1500, 1500),
    RealSpin(21, {150, 152, 210, 172}, 2, "outerRadiusScale2", -1500, 1500),
    RealSpin(22, {150, 174, 210, 194}, 2, "outerRadiusScale3", -1500, 1500),
    RealSpin(23, {150, 196, 210, 216}, 2, "outerRadiusScale4", -1500, 1500),
    RealSpin(52, {200, 250, 260, 270}, 2, "coreInterpolation", -1000, 1000),
    RealSpin(51, {200, 280, 260, 300}, 2, "outerInterpolation", -1000, 1000),
    RealSpin(30, {10, 80, 70, 100}, 3, "coreInDirection1", -1500, 1500),
    RealSpin(31, {10, 102, 70, 122}, 3, "coreOutDirection1", -1500, 1500),
    RealSpin(32, {10, 124, 70, 144}, 3, "coreInDirection2", -1500, 1500),
    RealSpin(33, {10, 146, 70, 166}, 3, "coreOutDirection2", -1500, 1500),
    RealSpin(34, {80, 80, 140, 100}, 3, "coreInDirection3", -1500, 1500),
    RealSpin(35, {80, 102, 140, 122}, 3, "coreOutDirection3", -1500, 1500),
    RealSpin(36, {80, 124, 140, 144}, 3, "coreInDirection4", -1500, 1500),
    RealSpin(37, {80, 146, 140, 166}, 3, "coreOutDirection4", -1500, 1500),
    RealSpin(38, {150, 80, 210, 100}, 3, "outerInDirection1", -1500, 1500),
    RealSpin(39, {150, 102, 210, 122}, 3, "outerOutDirection1", -1500, 1500),
    RealSpin(40, {150, 124, 210, 144}, 3, "outerInDirection2", -1500, 1500),
    RealSpin(41, {150, 146, 210, 166}, 3, "outerOutDirection2", -1500, 1500),
    RealSpin(42, {220, 80, 280, 100}, 3, "outerInDirection3", -1500, 1500),
    RealSpin(43, {220, 102, 280, 122}, 3, "outerOutDirection3", -1500, 1500),
    RealSpin(44, {220, 124, 280, 144}, 3, "outerInDirection4", -1500, 1500),
    RealSpin(45, {220, 146, 280, 166}, 3, "outerOutDirection4", -1500, 1500),
    RealSpin(6, {200, 90, 260, 110}, 4, "centerX", -5000, 5000),
    RealSpin(7, {200, 112, 260, 132}, 4, "centerY", -5000, 5000),
    RealSpin(12, {200, 134, 260, 154}, 4, "rotation", -5000, 5000),
    RealSpin(14, {200, 156, 260, 176}, 4, "scaleX", -500, 500),
    RealSpin(15, {200, 178, 260, 198}, 4, "scaleY", -500, 500),
    WholeSpin(13, {200, 200, 260, 220}, 4, "shapeCount", 1, 400),
    RealSpin(47, {200, 250, 260, 270}, 4, "sketchWeight", 0, 400),
    RealSpin(46, {200, 272, 260, 292}, 4, "sketchShift", 0, 200),
    WholeSpin(48, {200, 294, 260, 314}, 4, "sketchRepeats", 0, 60),
    Label(70, {10, 60, 190, 80}, 1, "Shape core radius (p)"),
    Label(71, {10, 82, 190, 102}, 1, "Shape outer radius (p)"),
    Label(73, {10, 114, 190, 134}, 1, "Shape curvature"),
    Label(74, {10, 158, 190, 178}, 1, "Points movement (p)"),
    Label(72, {10, 100, 190, 120}, 4, "Shape center (p)"),
    Label(76, {10, 134, 190, 154}, 4, "Angle (o)"),
    Label(75, {10, 166, 190, 186}, 4, "Scaling (%)"),
    Label(77, {10, 200, 190, 220}, 4, "Number of shapes"),
    Label(79, {10, 250, 178, 270}, 4, "Sketch weight (/10p)"),
    Label(78, {10, 272, 178, 292}, 4, "Sketch shift (p)"),
    Label(90, {10, 294, 178, 314}, 4, "Sketch repeats"),
    Popup(65, {360, 242, 440, 262}, 0, "presetIndex", kPreset),
    Popup(24, {10, 60, 160, 80}, 4, "placementMode", kCommon),
    Popup(49, {10, 225, 160, 245}, 4, "sketchColorMode", kCommon),
    Popup(54, {10, 250, 160, 270}, 2, "coreInterpolationTarget", kCommon),
    Popup(53, {10, 280, 160, 300}, 2, "outerInterpolationTarget", kCommon),
    Button(1, {360, 10, 440, 30}, "OK", kOk),
    Button(2, {360, 40, 440, 60}, "Cancel", kNone),
    Button(60, {360, 70, 440, 90}, "Shuffle", kCommon),
    Button(61, {360, 100, 440, 120}, "Tumble", kTumble),
    Button(62, {360, 130, 440, 150}, "Tweak", kVariation),
    Button(63, {360, 160, 440, 180}, "Jitter", kVariation),
    Button(64, {360, 190, 440, 210}, "Boost", kVariation),
    Check(3, {360, 220, 440, 234}, 0, "preview", "Preview"),
    Check(149, {10, 220, 115, 234}, 2, "linkCoreRadii", "Link core"),
    Check(150, {150, 220, 265, 234}, 2, "linkOuterRadii", "Link outer"),
    Check(151, {30, 180, 135, 200}, 3, "linkCoreDirections", "Link core"),
    Check(152, {170, 180, 275, 200}, 3, "linkOuterDirections", "Link outer"),
    Check(126, {10, 60, 115, 74}, 2, "createCore1", "Core 1"),
    Check(127, {10, 77, 115, 91}, 2, "createCore2", "Core 2"),
    Check(128, {10, 94, 115, 108}, 2, "createCore3", "Core 3"),
    Check(129, {10, 111, 115, 125}, 2, "createCore4", "Core 4"),
    Check(122, {150, 60, 255, 74}, 2, "createOuter1", "Outer 1"),
    Check(123, {150, 77, 255, 91}, 2, "createOuter2", "Outer 2"),
    Check(124, {150, 94, 255, 108}, 2, "createOuter3", "Outer 3"),
    Check(125, {150, 111, 255, 125}, 2, "createOuter4", "Outer 4"),
    Check(130, {10, 60, 138, 74}, 5, "randomFill", "Fill (R)"),
    Check(131, {10, 77, 138, 91}, 5, "randomFillSwatch", "Fill swatch(R)"),
    Check(132, {10, 94, 138, 108}, 5, "randomStroke", "Stroke (R)"),
    Check(137, {10, 111, 138, 125}, 5, "randomWeight", "Weight (R)"),
    Check(138, {10, 128, 138, 142}, 5, "randomOpacity", "Opacity (R)"),
    Check(139, {10, 145, 138, 159}, 5, "randomStyle", "Style (R)"),
    Check(133, {10, 162, 138, 176}, 5, "randomCoreRadius", "Core radius(R)"),
    Check(134, {10, 179, 138, 193}, 5, "randomOuterRadius", "Outer radius(R)"),
    Check(142, {10, 196, 138, 210}, 5, "randomCorner", "Corner (R)"),
    Check(136, {10, 213, 138, 227}, 5, "randomCreatePoints", "Create points(R)"),
    Check(120, {10, 230, 138, 244}, 5, "coreHandlesAtCenter", "Shape core"),
    Check(121, {10, 247, 138, 261}, 5, "outerHandlesAtCenter", "Shape outer"),
    Check(160, {10, 264, 160, 278}, 5, "dropShadow", "Drop shadow"),
    Check(156, {10, 281, 160, 295}, 5, "randomShadowAngle", "Shadowangle(R)"),
    Check(157, {10, 298, 160, 312}, 5, "randomShadowOpacity", "Shadowopacity(R)"),
    Check(158, {10, 315, 160, 329}, 5, "halfShadow", "Half shadow"),
    Check(159, {10, 332, 160, 346}, 5, "randomShadowScale", "Shadowscale(R)"),
    Check(153, {140, 60, 255, 74}, 5, "newLayer", "New layer"),
    Check(141, {140, 77, 255, 91}, 5, "symbolize", "Symbolize"),
    Check(143, {140, 94, 255, 108}, 5, "randomWarp", "Warp (R)"),
    Check(140, {140, 111, 255, 125}, 5, "randomScaling", "Scaling (R)"),
    Check(135, {140, 128, 255, 142}, 5, "randomAngle", "Angle (R)"),
    Check(148, {140, 145, 255, 159}, 5, "randomJitterScaling", "Jitter scaling(R)"),
    Check(147, {140, 162, 255, 176}, 5, "randomJitterCenter", "Jitter center(R)"),
    Check(144, {140, 179, 255, 193}, 5, "randomJitterFill", "Jitter fill (R)"),
    Check(145, {140, 196, 255, 210}, 5, "randomJitterStroke", "Jitter stroke(R)"),
    Check(146, {140, 213, 255, 227}, 5, "randomJitterWeight", "Jitter weight(R)"),
    Check(154, {140, 230, 270, 244}, 5, "randomSketchShift", "Sketch shift(R)"),
    Check(155, {140, 247, 270, 261}, 5, "randomSketchWeight", "Sketch weight(R)"),
    Picture(170, {270, 60, 290, 80}, 1, kTrack),
    Picture(171, {270, 82, 290, 102}, 1, kTrack),
    Picture(172, {270, 104, 290, 124}, 1, kTrack),
    Picture(173, {270, 126, 290, 146}, 1, kTrack),
    Picture(174, {270, 148, 290, 168}, 1, kTrack),
    Picture(175, {270, 170, 290, 190}, 1, kTrack),
    Picture(176, {270, 250, 290, 270}, 2, kTrack),
    Picture(177, {270, 280, 290, 300}, 2, kTrack),
    Picture(100, {10, 5, 60, 35}, 0, kPage),
    Picture(101, {80, 5, 130, 35}, 0, kPage),
    Picture(102, {150, 5, 200, 35}, 0, kPage),
    Picture(103, {220, 5, 270, 35}, 0, kPage),
    Picture(104, {290, 5, 340, 35}, 0, kPage),
    Label(105, {10, 40, 79, 55}, 0, "Shape"),
    Label(106, {80, 40, 149, 55}, 0, "Points"),
    Label(107, {150, 40, 219, 55}, 0, "Direction"),
    Label(108, {220, 40, 289, 55}, 0, "Create"),
    Label(109, {290, 40, 360, 55}, 0, "Settings"),
};

// Gives the toolkit's type string for a kind, compared with Item::Type().
const char* TypeName(Kind kind) {
  switch (kind) {
    case Kind::kRealSpin:
    case Kind::kWholeSpin:
      return "ADM Spin Edit Type";
    case Kind::kLabel:
      return "ADM Text Static Type";
    case Kind::kPopup:
      return "ADM Popup List Type";
    case Kind::kButton:
      return "ADM Text Push Button Type";
    case Kind::kCheck:
      return "ADM Text Check Box Type";
    case Kind::kPicture:
      return "ADM Picture Push Button Type";
  }
  // Reached only for a value outside the enum.
  return "";
}

bool IsSpin(const ExpectedItem& item) {
  return item.kind == Kind::kRealSpin || item.kind == Kind::kWholeSpin;
}

using LayoutTest = DialogTest;

// All checks run inside the open dialog. A failed size assertion returns from the lambda before
// the loop can index past the item list.
TEST_F(LayoutTest, ItemsAreCreatedInOrderWithTypeRectangleTextAndPage) {
  OpenDialog({Action::Call([&](Dialog& dialog) {
    ASSERT_EQ(dialog.Items().size(), kItems.size());
    for (std::size_t i = 0; i < kItems.size(); ++i) {
      const ExpectedItem& want = kItems[i];
      const Item& item = *dialog.Items()[i];
      SCOPED_TRACE("item " + std::to_string(want.id));
      EXPECT_EQ(item.Id(), want.id);
      EXPECT_EQ(item.Type(), TypeName(want.kind));
      EXPECT_EQ(item.Rect().left, want.rect.left);
      EXPECT_EQ(item.Rect().top, want.rect.top);
      EXPECT_EQ(item.Rect().right, want.rect.right);
      EXPECT_EQ(item.Rect().bottom, want.rect.bottom);
      // Popups show an entry and spin edits show their value, so their text is not compared. A
      // picture row has null text and is expected to show "".
      if (want.kind != Kind::kPopup && !IsSpin(want)) {
        EXPECT_EQ(item.Text(), want.text ? want.text : "");
      }
      // The record opens on page 1.
      EXPECT_EQ(item.Shown(), want.page <= 1);
    }
  })});
  ExpectCleanRun();
}

// Every bound field gets a value of its own, so that a swapped binding shows.
void GiveEveryBoundFieldItsOwnValue(ShapeParams& params) {
  // n counts only the bound, non-popup items, in row order. That gives the 42 spin edits n = 1 to
  // 42 and the check boxes 43 onward. For example, item 4 gets −500 + 1.25 = −498.75, item 13 gets
  // 1 + 39 % 7 = 5, and the preview box (n = 43) gets 1.
  int n = 0;
  for (const ExpectedItem& item : kItems) {
    if (!item.field || item.kind == Kind::kPopup) continue;
    ++n;
    if (item.kind == Kind::kCheck) {
      Set(params, item.field, n % 2);
    } else if (item.kind == Kind::kWholeSpin) {
      Set(params, item.field, item.min + n % 7);
    } else {
      // 1.25 · n is at most 105, and every real range here is at least 178 wide, so no value is
      // clamped. Each value is also a multiple of 0.25 added to a whole minimum, so it is exact in
      // a float and already has two decimals.
      Set(params, item.field, item.min + 1.25 * n);
    }
  }
}

// The values are given before the dialog opens, so every item must show its field exactly as
// stored, with its own range, no units, and its precision.
TEST_F(LayoutTest, SpinEditsAndCheckBoxesShowTheirFieldsWithTheirRangesAndPrecision) {
  ShapeParams& params = Params();
  GiveEveryBoundFieldItsOwnValue(params);
  const ShapeParams before = params;
  OpenDialog({Action::Call([&](Dialog& dialog) {
    for (const ExpectedItem& want : kItems) {
      if (!want.field || want.kind == Kind::kPopup) continue;
      SCOPED_TRACE("item " + std::to_string(want.id));
      const Item& item = ItemOf(dialog, want.id);
      if (want.kind == Kind::kCheck) {
        EXPECT_EQ(item.BooleanValue(), Get(before, want.field) != 0);
        continue;
      }
      // This compares directly, because the values chosen above need no clamping or rounding.
      EXPECT_EQ(item.Value(), Get(before, want.field));
      EXPECT_EQ(item.Min(), want.min);
      EXPECT_EQ(item.Max(), want.max);
      EXPECT_EQ(item.Units(), kUnitsNone);
      // The two integer spin edits get no precision setting and keep the toolkit's none.
      EXPECT_EQ(item.Precision(), want.kind == Kind::kWholeSpin ? 0 : 2);
    }
    // Reading the dialog back at the first notification changed nothing but the preview flag.
    ShapeParams expected = before;
    // The dialog's first read-back copies the preview box into previewActive. Any other difference
    // between the record and its copy from before opening means a misbound item.
    expected.previewActive = before.preview;
    EXPECT_EQ(Differences(Params(), expected), "");
  })});
}

// Each case opens a new dialog and types one value. The script ends with Enter, so the clamped
// value is what reaches the record. −89 shows that a value at the limit is kept.
TEST_F(LayoutTest, CoreHandleAngleTakesMinus89To89AndOuterAnglesMinus90To90) {
  struct Case {
    int item;
    const char* typed;
    float field;
    // A member pointer lets one table check different fields of the record.
    float ShapeParams::*member;
  };
  const Case cases[] = {
      {11, "95", 89, &ShapeParams::coreHandleAngle},
      {11, "-95", -89, &ShapeParams::coreHandleAngle},
      {11, "-89", -89, &ShapeParams::coreHandleAngle},
      {8, "95", 90, &ShapeParams::outerInHandleAngle},
      {9, "-95", -90, &ShapeParams::outerOutHandleAngle},
  };
  for (const Case& c : cases) {
    OpenDialog({Action::Type(c.item, c.typed)});
    EXPECT_EQ(Params().*c.member, c.field) << c.item << " typed " << c.typed;
  }
}

// Values are rounded to the item's precision as typed: 12.3456 → 12.35, −0.125 → −0.13, 7.6 → 8,
// 2.4 → 2, 3.14159 → 3.14. Clicking picture 103 brings up page 4, where items 13, 48 and 46 live.
// Items 4 and 5 are typed on page 1, before that click.
TEST_F(LayoutTest, SpinEdits13And48TakeWholeNumbersAndTheOthersTwoDecimals) {
  OpenDialog({Action::Type(4, "12.3456"), Action::Type(5, "-0.125"), Action::Click(103),
              Action::Type(13, "7.6"), Action::Type(48, "2.4"), Action::Type(46, "3.14159")});
  // The comparison is exact, against the float nearest each rounded decimal.
  EXPECT_EQ(Params().coreRadius, 12.35f);
  EXPECT_EQ(Params().outerRadius, -0.13f);
  EXPECT_EQ(Params().shapeCount, 8);
  EXPECT_EQ(Params().sketchRepeats, 2);
  EXPECT_EQ(Params().sketchShift, 3.14f);
  ExpectCleanRun();
}

// Entry texts of each popup in list order, each with its leading space. The preset popup's 73
// entries are checked only by count and ID.
const std::map<int, std::vector<std::string>> kPopupEntries = {
    {53,
     {" Outer Interpolation 001", " Interpolation 002", " Interpolation 003",
      " Interpolation 004", " Interpolation 005", " Interpolation 006"}},
    {54,
     {" Core Interpolation 001", " Interpolation 002", " Interpolation 003", " Interpolation 004",
      " Interpolation 005", " Interpolation 006"}},
    {49,
     {" Sketch color options - Use black", " Use same color as original path",
      " Use random color", " Use random swatch color", " Reduced", " Random reduced",
      " Random black / color", " Use shift (otherwise black)", " Use black + random opacity",
      " Use random color + random opacity", " Reducing opacity", " Use white + random opacity"}},
    {24,
     {" Place shape at user entered center position", " Place shape at center of document",
      " Place shape anywhere in document", " Bottom left corner",
      " Randomized horizontally (but use current vertical)",
      " Randomized vertically (but use current horizontal)", " Any document corner",
      " Place shape as frame"}},
};

// Checks the entry count, that each entry's ID equals its position, its text, and that only the
// entry at `selected` is selected.
void ExpectEntries(Dialog& dialog, int popup, const std::vector<std::string>& texts,
                   int selected) {
  SCOPED_TRACE("popup " + std::to_string(popup));
  const auto& entries = ItemOf(dialog, popup).GetList()->Entries();
  ASSERT_EQ(entries.size(), texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(entries[i]->Id(), static_cast<int>(i));
    EXPECT_EQ(entries[i]->Text(), texts[i]);
    EXPECT_EQ(entries[i]->Selected(), static_cast<int>(i) == selected) << i;
  }
}

TEST_F(LayoutTest, PopupsHoldTheirEntriesWithPositionsAsIdsAndShowTheirFields) {
  ShapeParams& params = Params();
  // 72 is the last of the 73 presets. The other fields pick a middle or last entry of their popup,
  // so showing the first entry by default would fail.
  params.presetIndex = 72;
  params.outerInterpolationTarget = 5;
  params.coreInterpolationTarget = 3;
  params.sketchColorMode = 11;
  params.placementMode = 7;
  OpenDialog({Action::Call([&](Dialog& dialog) {
    ExpectEntries(dialog, 53, kPopupEntries.at(53), 5);
    ExpectEntries(dialog, 54, kPopupEntries.at(54), 3);
    ExpectEntries(dialog, 49, kPopupEntries.at(49), 11);
    ExpectEntries(dialog, 24, kPopupEntries.at(24), 7);
    const auto& presets = ItemOf(dialog, 65).GetList()->Entries();
    ASSERT_EQ(presets.size(), 73u);
    for (std::size_t i = 0; i < presets.size(); ++i)
      EXPECT_EQ(presets[i]->Id(), static_cast<int>(i));
    EXPECT_EQ(ItemOf(dialog, 65).Text(), " Multi shapes 2");
  })});
}

// Placement mode has entries 0 to 7, so 8 is one past the end, and −1 is before the start. With no
// active entry, the Enter that ends the script must leave both fields as they were.
TEST_F(LayoutTest, APopupWhoseFieldNamesNoEntryShowsNoneAndKeepsTheField) {
  Params().placementMode = 8;
  Params().sketchColorMode = -1;
  OpenDialog({Action::Call([&](Dialog& dialog) {
    EXPECT_EQ(ItemOf(dialog, 24).GetList()->Active(), nullptr);
    EXPECT_EQ(ItemOf(dialog, 49).GetList()->Active(), nullptr);
  })});
  EXPECT_EQ(Params().placementMode, 8);
  EXPECT_EQ(Params().sketchColorMode, -1);
  ExpectCleanRun();
}

// seen keeps the first notify procedure met for each Proc value. Later items with that value must
// match it. When a value first appears, its procedure is compared with every value already seen,
// which covers all pairs.
TEST_F(LayoutTest, EachItemHasTheProcedureOfItsRow) {
  OpenDialog({Action::Call([&](Dialog& dialog) {
    std::map<Proc, NotifyProc> seen;
    for (const ExpectedItem& want : kItems) {
      SCOPED_TRACE("item " + std::to_string(want.id));
      const Item& item = ItemOf(dialog, want.id);
      if (want.proc == Proc::kTrack) {
        EXPECT_NE(item.TrackProcedure(), nullptr);
        EXPECT_EQ(item.NotifyProcedure(), nullptr);
        continue;
      }
      EXPECT_EQ(item.TrackProcedure(), nullptr);
      if (want.proc == Proc::kNone) {
        EXPECT_EQ(item.NotifyProcedure(), nullptr);
        continue;
      }
      ASSERT_NE(item.NotifyProcedure(), nullptr);
      // Items of one procedure share it; different procedures differ.
      const auto [at, added] = seen.emplace(want.proc, item.NotifyProcedure());
      EXPECT_EQ(at->second, item.NotifyProcedure());
      if (!added) continue;
      for (const auto& [proc, notify] : seen) {
        if (proc == want.proc) continue;
        EXPECT_NE(notify, item.NotifyProcedure());
      }
    }
  })});
}

// The toolkit calls that build one item, after CreateItem.
std::vector<std::string> ItemCalls(const ExpectedItem& item) {
  // The calls expected after CreateItem for one row. Real spins set their value either first or
  // last, depending on the item.
  std::vector<std::string> calls;
  auto add = [&](std::initializer_list<const char*> ops) {
    calls.insert(calls.end(), ops.begin(), ops.end());
  };
  // These four real spin edits set their value before units, range and precision.
  const bool valueFirst = item.id == 46 || item.id == 47 || item.id == 51 || item.id == 52;
  switch (item.kind) {
    case Kind::kRealSpin:
      if (valueFirst)
        add({"SetFloatValue", "SetMinFloatValue", "SetMaxFloatValue", "SetUnits", "SetPrecision"});
      else
        add({"SetUnits", "SetMinFloatValue", "SetMaxFloatValue", "SetPrecision", "SetFloatValue"});
      add({"SetNotifyProc"});
      break;
    case Kind::kWholeSpin:
      add({"SetUnits", "SetMinIntegerValue", "SetMaxIntegerValue", "SetIntegerValue",
           "SetNotifyProc"});
      break;
    case Kind::kLabel:
      add({"SetText"});
      break;
    case Kind::kPopup:
      // Popup 24 gets its procedure only when its list is filled.
      if (item.id != 24) add({"SetNotifyProc"});
      break;
    case Kind::kButton:
      if (item.proc != Proc::kNone) add({"SetNotifyProc"});
      add({"SetText"});
      break;
    case Kind::kCheck:
      add({"SetBooleanValue", "SetNotifyProc", "SetText"});
      break;
    case Kind::kPicture:
      add({item.proc == Proc::kTrack ? "SetTrackProc" : "SetNotifyProc"});
      break;
  }
  // Items of pages 2 to 5 get one more Show call; the first test expects them hidden while page 1
  // is up.
  if (item.page > 1) add({"Show"});
  return calls;
}

// The saved bounds give the set-up a rectangle to restore, which adds SetBoundsRect to the
// prelude. With preview off, no engine calls mix into the log before Cancel.
TEST_F(LayoutTest, SetUpCallsTheToolkitInItsOrder) {
  Params().boundsSaved = 1;
  Params().savedBoundsLeft = 10;
  Params().savedBoundsTop = 20;
  Params().savedBoundsRight = 30;
  Params().savedBoundsBottom = 40;
  Params().preview = 0;  // no engine calls in the log
  StartCounting();
  OpenDialog({Action::Cancel()});

  // The dialog's opening calls, expected before the first item is created.
  std::vector<std::string> expected = {"Modal", "GetUserData", "SetBoundsRect", "Size"};
  for (const ExpectedItem& item : kItems) {
    expected.push_back("CreateItem");
    for (const std::string& call : ItemCalls(item)) expected.push_back(call);
  }
  // Popup 24 gets its notify procedure, the common notify, once its list is in hand.
  const std::pair<int, std::size_t> popups[] = {{65, 73}, {53, 6}, {54, 6}, {49, 12}, {24, 8}};
  for (const auto& [id, count] : popups) {
    expected.insert(expected.end(), {"GetItem", "GetList"});
    if (id == 24) expected.push_back("SetNotifyProc");
    for (std::size_t i = 0; i < count; ++i)
      expected.insert(expected.end(), {"InsertEntry", "SetEntryText", "SetID"});
    expected.insert(expected.end(), {"IndexEntry", "Select"});
  }
  // The comparison stops here, so calls made by the page refresh and later are not checked.
  expected.insert(expected.end(), {"GetItem", "SendNotify"});  // the page refresh begins

  const std::vector<std::string>& log = session.Gate().Log();
  // Only the log from the first Modal onward is compared. If there is no Modal, find returns end
  // and the assertion below fails instead of copying past the log.
  const auto modal = std::find(log.begin(), log.end(), "Modal");
  ASSERT_GE(log.end() - modal, static_cast<std::ptrdiff_t>(expected.size()));
  const std::vector<std::string> setUp(modal, modal + static_cast<std::ptrdiff_t>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i)
    ASSERT_EQ(setUp[i], expected[i]) << "call " << i;
}

// Params() is not called before opening, so the filter has no record when Get Parameters starts.
// The dialog must then show page 1 with its page label bold and the first entries of every popup.
// Preview starts on, and exactly one engine run (one UndoChanges) has put art in the document.
TEST_F(LayoutTest, ANewRecordOpensWithPreviewOnAndTheFirstPreviewDrawn) {
  StartCounting();
  OpenDialog({Action::Call([&](Dialog& dialog) {
    EXPECT_EQ(ShownItems(dialog), ShownOnPage(1));
    EXPECT_EQ(BoldItems(dialog), std::set<int>{105});
    EXPECT_TRUE(ItemOf(dialog, 3).BooleanValue());
    EXPECT_EQ(ItemOf(dialog, 65).Text(), " Reset");
    EXPECT_EQ(ItemOf(dialog, 24).Text(), " Place shape at user entered center position");
    EXPECT_EQ(ItemOf(dialog, 53).Text(), " Outer Interpolation 001");
    EXPECT_EQ(ItemOf(dialog, 54).Text(), " Core Interpolation 001");
    EXPECT_EQ(ItemOf(dialog, 49).Text(), " Sketch color options - Use black");
    EXPECT_TRUE(ItemOf(dialog, 1).Enabled());
    EXPECT_EQ(EngineRuns(), 1);
    EXPECT_EQ(Calls("DefaultNotify"), 1);  // one common notification
    EXPECT_EQ(Params().previewActive, 1);
    EXPECT_EQ(Params().runFromGo, 0);
    EXPECT_EQ(Params().currentPage, 1);
    EXPECT_GT(ArtCount(), 0u);
  })});
  // The script leaves the dialog open, so the Enter that ends it counts as the OK item.
  EXPECT_EQ(session.Toolkit().Runs().back().endedWith, kDialogOkItem);
}

// A click on item 1 ends the run with kStatusOk, as Enter does, and the run records the window
// title set by the plug-in.
TEST_F(LayoutTest, TheDialogIs450By355AndOkEndsItWithItem1) {
  EXPECT_EQ(OpenDialog({Action::Call([&](Dialog& dialog) {
                          EXPECT_EQ(dialog.Width(), 450);
                          EXPECT_EQ(dialog.Height(), 355);
                          EXPECT_TRUE(ItemOf(dialog, 1).Enabled());
                        }),
                        Action::Click(1)}),
            kStatusOk);
  EXPECT_EQ(session.Toolkit().Runs().back().endedWith, kDialogOkItem);
  EXPECT_EQ(session.Toolkit().Runs().back().title, "Contoura / 8pt Plug-in");
  ExpectCleanRun();
}

}  // namespace
}  // namespace shape_dialog_test
