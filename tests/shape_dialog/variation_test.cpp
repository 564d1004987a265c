// Tumble, Tweak, Jitter and Boost with the host's draws pinned: the exact values, the bounds,
// what Tumble leaves alone, and the short and full writing of the dialog.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "dialog_fixture.h"

namespace shape_dialog_test {
namespace {

using P = ShapeParams;

constexpr float kPass = 0.96875f;  // 100 r = 96.875 passes every chance test (60 to 90)
constexpr float kFail = 0.5f;      // 100 r = 50 fails them all

// Listed in the order Tumble draws them, two draws per factor, which the ninety-draw test relies
// on.
constexpr std::array<float P::*, 16> kDirectionFactors = {
    &P::coreInDirection1,  &P::coreOutDirection1,  &P::coreInDirection2,  &P::coreOutDirection2,
    &P::coreInDirection3,  &P::coreOutDirection3,  &P::coreInDirection4,  &P::coreOutDirection4,
    &P::outerInDirection1, &P::outerOutDirection1, &P::outerInDirection2, &P::outerOutDirection2,
    &P::outerInDirection3, &P::outerOutDirection3, &P::outerInDirection4, &P::outerOutDirection4};

// Outer scales come before core scales here, matching Tumble's draw order for the radius scales.
constexpr std::array<float P::*, 8> kRadiusScales = {
    &P::outerRadiusScale1, &P::outerRadiusScale2, &P::outerRadiusScale3, &P::outerRadiusScale4,
    &P::coreRadiusScale1,  &P::coreRadiusScale2,  &P::coreRadiusScale3,  &P::coreRadiusScale4};

// The twelve switches Tumble draws, one chance draw each, in its order. Every other flag must come
// through untouched.
constexpr std::array<std::int32_t P::*, 12> kTumbledSwitches = {
    &P::randomCoreRadius,   &P::randomOuterRadius,  &P::randomAngle,
    &P::randomCreatePoints, &P::randomScaling,      &P::randomCorner,
    &P::randomWarp,         &P::randomJitterFill,   &P::randomJitterStroke,
    &P::randomJitterWeight, &P::randomJitterCenter, &P::randomJitterScaling};

class VariationTest : public DialogTest {
 protected:
  // A record whose every field that no button may touch holds a value other than its default,
  // with Preview off so that no engine draws mix with the pinned ones.
  ShapeParams& PrepareRecord() {
    ShapeParams& p = Params();
    p.preview = 0;
    p.randomFill = p.randomFillSwatch = p.randomStroke = p.randomWeight = 1;
    p.randomOpacity = p.randomStyle = p.symbolize = p.newLayer = 1;
    p.createCore2 = p.createOuter3 = 0;
    p.linkCoreRadii = p.linkOuterRadii = p.linkCoreDirections = p.linkOuterDirections = 1;
    p.coreHandlesAtCenter = p.outerHandlesAtCenter = 1;
    p.placementMode = 5;
    p.centerX = 7;
    p.centerY = 8;
    p.sketchRepeats = 3;
    p.sketchWeight = 4;
    p.sketchShift = 6;
    p.sketchColorMode = 2;
    p.randomSketchShift = p.randomSketchWeight = 0;
    p.dropShadow = p.halfShadow = 1;
    p.randomShadowAngle = p.randomShadowOpacity = p.randomShadowScale = 1;
    p.outerInterpolationTarget = 2;
    p.coreInterpolationTarget = 3;
    p.presetIndex = 12;
    p.viewZoom = 150;
    p.currentPage = 2;
    // The tumbled switches start at 1, so Tumble's reset to 0 shows wherever a chance fails.
    for (const auto field : kTumbledSwitches) p.*field = 1;
    return p;
  }

  // Presses the button with these draws pinned; the record after the press, the draws it took
  // and the engine runs it caused are left in `after`, `draws` and `runs`.
  void Press(int button, const std::vector<float>& pinned, int times = 1) {
    // The pins and the draw count start only after the dialog has opened, so each pinned value
    // goes to the press.
    std::vector<Action> script = {Action::Call([&](Dialog&) {
      session.Random().Pin(pinned);
      drawsBefore = session.Random().Draws();
      StartCounting();
    })};
    // Presses repeat within one dialog, so Boost's seventy presses build on each other.
    for (int i = 0; i < times; ++i) script.push_back(Action::Click(button));
    script.push_back(Action::Call([&](Dialog&) {
      // The record is copied inside the dialog, before Cancel closes it.
      after = Params();
      draws = session.Random().Draws() - drawsBefore;
      runs = EngineRuns();
    }));
    script.push_back(Action::Cancel());
    OpenDialog(std::move(script));
    // No pinned value may be left over, so the press used exactly the pins given.
    EXPECT_EQ(session.Random().PinnedLeft(), 0u);
    ExpectCleanRun();
  }

  ShapeParams after{};
  std::uint64_t drawsBefore = 0;
  std::uint64_t draws = 0;
  int runs = 0;
};

// The geometry that Tumble resets before its draws.
void ResetGeometry(P& p) {
  // These are the values Tumble starts from, and a chance that fails leaves its field at them.
  p.coreRadius = 50;
  p.outerRadius = 100;
  p.outerInHandleAngle = p.outerOutHandleAngle = 33;
  p.corePointAngle = 45;
  p.coreHandleAngle = 25;
  p.scaleX = p.scaleY = 100;
  p.rotation = 0;
  p.shapeCount = 1;
  for (const auto field : kDirectionFactors) p.*field = 100;
  for (const auto field : kRadiusScales) p.*field = 100;
  p.outerInterpolation = p.coreInterpolation = 0;
  for (const auto field : kTumbledSwitches) p.*field = 0;
}

// Twenty-six draws: two for the radii, two each for the outer angles, one failed chance for each
// of steps 5 to 11, one per switch and one for the interpolation amounts. Core radius is 200 r and
// outer radius 400 r (0.25 gives 50, 0.5 gives 200). A failed angle chance keeps 90 times the
// first draw, so 0.5 gives 45 and 0.25 gives 22.5.
TEST_F(VariationTest, TumbleWithEveryChanceFailingDrawsOnlyTheRadiiAndOuterAngles) {
  const ShapeParams before = PrepareRecord();
  std::vector<float> pins = {0.25f, 0.5f, 0.5f, kFail, 0.25f, kFail};
  pins.insert(pins.end(), 7, kFail);   // steps 5 to 11
  pins.insert(pins.end(), 12, kFail);  // the twelve switches
  pins.push_back(kFail);               // the interpolation amounts
  Press(61, pins);

  ShapeParams expected = before;
  ResetGeometry(expected);
  expected.coreRadius = 50;
  expected.outerRadius = 200;
  expected.outerInHandleAngle = 45;
  expected.outerOutHandleAngle = 22.5f;
  expected.previewActive = 0;
  expected.runFromGo = 0;
  EXPECT_EQ(Differences(after, expected), "");
  EXPECT_EQ(draws, 26u);
  EXPECT_EQ(runs, 0);  // Preview off: the items change, the document does not
}

// With every chance passing, each step takes its extra draws: an outer angle becomes -90 times its
// third draw (0.25 gives -22.5), rotation 0.25 gives 90, and a shape count draw of 0.5 gives 1 +
// 10 = 11. In all, 24 + 32 + 1 + 16 + 12 + 5 = 90 draws.
TEST_F(VariationTest, TumbleWithEveryChancePassingMakesNinetyDrawsInOrder) {
  const ShapeParams before = PrepareRecord();
  std::vector<float> pins = {0.375f, 0.625f,                      // radii
                             0.5f,   kPass, 0.25f,                // outer in angle
                             0.75f,  kPass, 0.125f,               // outer out angle
                             kPass,  0.75f, 0.5f,                 // core point angle
                             kPass,  0.875f, 0.125f,              // core handle angle
                             kPass,  0.75f, 0.25f, 0.25f, 0.75f,  // scales
                             kPass,  0.25f,                       // rotation
                             kPass,  0.5f,                        // shape count
                             kPass};
  ShapeParams expected = before;
  ResetGeometry(expected);
  // Each direction factor takes a plus draw and a minus draw: (i + 1)/32 adds 1.25 (i + 1) and
  // 1/64 takes off 0.625, so factor 1 ends at 100.625.
  for (int i = 0; i < 16; ++i) {
    pins.insert(pins.end(), {(i + 1) / 32.0f, 1 / 64.0f});
    expected.*kDirectionFactors[static_cast<std::size_t>(i)] = 100 + 1.25f * (i + 1) - 0.625f;
  }
  pins.push_back(kPass);
  // Radius scales take the pair the other way round, so scale 1 ends at 99.375.
  for (int i = 0; i < 8; ++i) {
    pins.insert(pins.end(), {1 / 64.0f, (i + 1) / 32.0f});
    expected.*kRadiusScales[static_cast<std::size_t>(i)] = 100 + 0.625f - 1.25f * (i + 1);
  }
  pins.insert(pins.end(), 12, kPass);
  // The last chance passes, and four draws set the interpolation amounts to 75 and -50.
  pins.insert(pins.end(), {kPass, 0.5f, 0.25f, 0.125f, 0.75f});
  Press(61, pins);

  expected.coreRadius = 75;
  expected.outerRadius = 250;
  expected.outerInHandleAngle = -22.5f;
  expected.outerOutHandleAngle = -11.25f;
  expected.corePointAngle = 100;
  expected.coreHandleAngle = 75;
  expected.scaleX = 110;
  expected.scaleY = 90;
  expected.rotation = 90;
  expected.shapeCount = 11;
  for (const auto field : kTumbledSwitches) expected.*field = 1;
  expected.outerInterpolation = 75;
  expected.coreInterpolation = -50;
  expected.previewActive = 0;
  expected.runFromGo = 0;
  EXPECT_EQ(Differences(after, expected), "");
  EXPECT_EQ(draws, 90u);
}

// Only the outer in angle and shape count chances pass, and 0.999 gives 1 + 19 = 20 shapes.
// Switches 0, 3, 6 and 9 in list order turn on.
TEST_F(VariationTest, TumbleSetsTheTwelveSwitchesInTheirOrder) {
  const ShapeParams before = PrepareRecord();
  std::vector<float> pins = {0.25f, 0.5f, 0.5f, kPass, 0.5f, 0.25f, kFail};
  pins.insert(pins.end(), 4, kFail);  // steps 5 to 8
  pins.insert(pins.end(), {kPass, 0.999f});  // shape count 1 + 19
  pins.insert(pins.end(), 2, kFail);  // steps 10 and 11
  for (int i = 0; i < 12; ++i) pins.push_back(i % 3 == 0 ? kPass : kFail);
  pins.push_back(kFail);
  Press(61, pins);

  ShapeParams expected = before;
  ResetGeometry(expected);
  expected.coreRadius = 50;
  expected.outerRadius = 200;
  expected.outerInHandleAngle = -45;
  expected.outerOutHandleAngle = 22.5f;
  expected.shapeCount = 20;
  for (std::size_t i = 0; i < 12; ++i) expected.*kTumbledSwitches[i] = i % 3 == 0;
  expected.previewActive = 0;
  expected.runFromGo = 0;
  EXPECT_EQ(Differences(after, expected), "");
}

// Without PrepareRecord, Preview stays on, so Tumble causes one engine run and item 4 shows the
// new core radius.
TEST_F(VariationTest, TumbleWithPreviewOnPreviewsTheNewShape) {
  Params();
  OpenDialog({Action::Call([&](Dialog&) { StartCounting(); }), Action::Click(61),
              Action::Call([&](Dialog& dialog) {
                EXPECT_EQ(EngineRuns(), 1);
                EXPECT_EQ(Params().previewActive, 1);
                EXPECT_EQ(ItemOf(dialog, 4).Value(), Params().coreRadius);
              }),
              Action::Cancel()});
}

// The six values that Tweak, Jitter and Boost change, in this order.
struct Six {
  float coreRadius, outerRadius, outerIn, outerOut, corePoint, coreHandle;
};

void SetSix(P& p, const Six& v) {
  p.coreRadius = v.coreRadius;
  p.outerRadius = v.outerRadius;
  p.outerInHandleAngle = v.outerIn;
  p.outerOutHandleAngle = v.outerOut;
  p.corePointAngle = v.corePoint;
  p.coreHandleAngle = v.coreHandle;
}

// Tweak draws each radius as 200 r - 20 (0.25 gives 30, 0 gives -20, 0.9990234375 gives
// 179.8046875). It leaves angles within bounds alone and brings out-of-range ones to the bound,
// for example -30 and -5 to 0.
TEST_F(VariationTest, TweakJitterAndBoostWithTheirBounds) {
  struct Case {
    const char* what;
    int button;
    Six start;
    std::vector<float> pins;
    Six end;
    int presses = 1;
  };
  // Jitter's pairs move each value by a signed amount: outerOut 33 with 0.875 and 0.25 ends at
  // 32.75, and outerIn 33 with 0.25 and 0.5 ends at 33.5. Meanwhile coreRadius 500 is held at 200
  // and corePointAngle -30 at 0. Boost draws nothing, and seventy presses reach 200, 200, 90, 90,
  // 90 and 89.
  const Case cases[] = {
      {"Tweak draws both radii, then holds the angles", 62, {500, 100, 33, 33, -30, -5},
       {0.25f, 0.75f}, {30, 130, 33, 33, 0, 0}},
      {"Tweak at the ends of its draws", 62, {50, 100, 33, 33, 45, 25}, {0.0f, 0.9990234375f},
       {-20, 179.8046875f, 33, 33, 45, 25}},
      {"Jitter: a sign draw, then a size draw, for each value", 63, {500, 100, 33, 33, -30, 25},
       {0.75f, 0.5f, 0.5f, 0.25f, 0.25f, 0.5f, 0.875f, 0.25f, 0.25f, 0.5f, 0.75f, 0.125f},
       {200, 100.75f, 33.5f, 32.75f, 0, 24.875f}},
      {"Boost adds, then holds", 64, {500, -60, 33, 89.5f, -30, 88.5f}, {},
       {200, -50, 34, 90, 0, 89}},
      {"Boost pressed again and again stops at the upper bounds", 64, {50, 100, 33, 33, 45, 25},
       {}, {200, 200, 90, 90, 90, 89}, 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ShapeParams before = PrepareRecord();
    SetSix(Params(), c.start);
    Press(c.button, c.pins, c.presses);
    ShapeParams expected = before;
    SetSix(expected, c.end);
    expected.previewActive = 0;
    expected.runFromGo = 0;
    EXPECT_EQ(Differences(after, expected), "");
    // The draws equal the pins given, so Boost with an empty list is shown to draw nothing.
    EXPECT_EQ(draws, c.pins.size());
  }
}

TEST_F(VariationTest, OnlyTumbleWritesTheInterpolationAmountsAndThePopups) {
  // Boost leaves item 51 and the placement popup unwritten, so its refresh reads the quiet values
  // 7 and entry 3. Tumble, fed 26 failing draws of 0.5, writes 0 into item 51 and puts the popup
  // back to the record's 3 over the quiet entry 6.
  Params();
  OpenDialog({Action::Call([&](Dialog& dialog) {
                // Values the toolkit holds but the plug-in has not been told of.
                ItemOf(dialog, 51).SetValue(7);
                List& placement = *ItemOf(dialog, 24).GetList();
                placement.Select(*placement.At(3), true);
              }),
              Action::Click(64), Action::Call([&](Dialog& dialog) {
                // Boost left both items alone, so the refresh read them.
                EXPECT_EQ(Params().outerInterpolation, 7.0f);
                EXPECT_EQ(Params().placementMode, 3);
                ItemOf(dialog, 51).SetValue(9);
                List& placement = *ItemOf(dialog, 24).GetList();
                placement.Select(*placement.At(6), true);
                session.Random().Pin(std::vector<float>(26, 0.5f));
              }),
              Action::Click(61), Action::Call([&](Dialog& dialog) {
                // Tumble wrote its reset amount and the record's placement into the items.
                EXPECT_EQ(ItemOf(dialog, 51).Value(), 0.0);
                EXPECT_EQ(Params().outerInterpolation, 0.0f);
                EXPECT_EQ(ItemOf(dialog, 24).GetList()->Active()->Id(), 3);
                EXPECT_EQ(Params().placementMode, 3);
              }),
              Action::Cancel()});
}

}  // namespace
}  // namespace shape_dialog_test
