// The warp dialog's buttons: the preset popup, Tumble, Tweak, Jitter, Boost and the value
// buttons. Random draws are pinned; with Preview off no pass draws, so every draw taken is
// the button's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "warp_fixture.h"

namespace warp_test {
namespace {

using ButtonTest = WarpFilterTest;

// A record far from the reset values, kept from an earlier run with Preview off.
void SetAwayFromReset(warp::WarpParams& record) {
  record.preview = 0;
  record.repeatCount = 3;
  record.warpStyle = 9;
  record.bend = 10.0f;
  record.horizontalDistort = 20.0f;
  record.verticalDistort = 30.0f;
  record.fidelity = 70;
  record.horizontalWarp = 0;
  record.verticalWarp = 1;
  record.randomBend = record.randomHorizontalDistort = record.randomVerticalDistort = 1;
  record.expandAppearance = record.expandPattern = record.expandGradient = 1;
  record.currentPage = 3;
  record.viewZoom = 150.0f;
}

struct PresetCase {
  int entry;
  int repeatCount;
  int warpStyle;
};

class PresetTest : public WarpFilterTest, public testing::WithParamInterface<PresetCase> {};

TEST_P(PresetTest, ResetsTheSettingsKeepsTheRestAndPreviews) {
  warp::WarpParams& record = Record();
  SetAwayFromReset(record);
  RunCommand({
      ForgetCalls(),
      Action::Choose(35, GetParam().entry),
      Look([&](Dialog& dialog) {
        EXPECT_EQ(record.presetIndex, GetParam().entry);
        EXPECT_EQ(record.repeatCount, GetParam().repeatCount);
        EXPECT_EQ(record.warpStyle, GetParam().warpStyle);
        EXPECT_EQ(record.preview, 1);
        EXPECT_EQ(record.bend, 50.0f);
        EXPECT_EQ(record.horizontalDistort, 0.0f);
        EXPECT_EQ(record.verticalDistort, 0.0f);
        EXPECT_EQ(record.fidelity, 50);
        EXPECT_EQ(record.horizontalWarp, 1);
        EXPECT_EQ(record.verticalWarp, 0);
        EXPECT_EQ(record.randomBend + record.randomHorizontalDistort + record.randomVerticalDistort,
                  0);
        // Untouched by presets.
        EXPECT_EQ(record.expandAppearance + record.expandPattern + record.expandGradient, 3);
        EXPECT_EQ(record.currentPage, 3);
        EXPECT_EQ(record.viewZoom, 150.0f);
        // Written into the dialog, re-read by the refresh, which previews with Preview on.
        EXPECT_TRUE(ItemIn(dialog, 3).BooleanValue());
        EXPECT_EQ(ItemIn(dialog, 4).Value(), GetParam().repeatCount);
        EXPECT_TRUE(ItemIn(dialog, 70).BooleanValue());
        EXPECT_FALSE(ItemIn(dialog, 72).BooleanValue());
        EXPECT_TRUE(ItemIn(dialog, 72).Shown());
        EXPECT_EQ(record.previewActive, 1);
        EXPECT_EQ(Calls("UndoChanges"), 1);
      }),
  });
}

INSTANTIATE_TEST_SUITE_P(Presets, PresetTest,
                         testing::Values(PresetCase{0, 1, 0},    // "Reset"
                                         PresetCase{1, 10, 0},   // "Multiwarp": random styles
                                         PresetCase{2, 5, 1}));  // "MultiArc": "Arc"

struct DrawCase {
  const char* name;
  std::vector<float> draws;
  int repeatCount;
  float bend, horizontalDistort, verticalDistort;
  int warpStyle;
};

class TumbleTest : public WarpFilterTest, public testing::WithParamInterface<DrawCase> {};

TEST_P(TumbleTest, DrawsEachValueAndEachTestSeparately) {
  warp::WarpParams& record = Record();
  SetAwayFromReset(record);
  record.currentPage = 1;
  RunCommand({
      Look([&](Dialog&) {
        session.Random().Pin(GetParam().draws);
        ClearLog();
      }),
      Action::Click(31),
      Look([&](Dialog& dialog) {
        EXPECT_EQ(session.Random().PinnedLeft(), 0u);
        EXPECT_EQ(Calls("FloatRnd"), int(GetParam().draws.size()));
        EXPECT_EQ(record.repeatCount, GetParam().repeatCount);
        EXPECT_EQ(record.bend, GetParam().bend);
        EXPECT_EQ(record.horizontalDistort, GetParam().horizontalDistort);
        EXPECT_EQ(record.verticalDistort, GetParam().verticalDistort);
        EXPECT_EQ(record.warpStyle, GetParam().warpStyle);
        EXPECT_EQ(record.previewActive, 0);
        EXPECT_EQ(record.fidelity, 70);  // Tumble leaves what it does not draw
        EXPECT_EQ(ItemIn(dialog, 5).Value(), GetParam().bend);
        EXPECT_EQ(ItemIn(dialog, 36).GetList()->Active()->Id(), GetParam().warpStyle);
      }),
  });
}

INSTANTIATE_TEST_SUITE_P(
    Draws, TumbleTest,
    testing::Values(
        // repeat, bend and its test, h and its test, v and its test, the style test (no style).
        DrawCase{"KeepsPositiveValuesAndRandomStyle",
                 {0.875f, 0.5f, 0.5f, 0.25f, 0.625f, 0.125f, 0.0f, 0.5f},
                 8, 45.0f, 25.0f, 12.5f, 0},
        // A test above 70 takes a third draw for the negative value; a style test above 60
        // draws the style from 17.
        DrawCase{"NegatesWithAThirdDrawAndDrawsAStyle",
                 {0.0f, 0.5f, 0.75f, 0.25f, 0.5f, 0.875f, 0.5f, 0.25f, 0.75f, 0.125f, 0.625f, 0.5f},
                 1, -22.5f, -50.0f, -12.5f, 8},
        DrawCase{"ADrawnSixteenBecomesRandomWarp",
                 {0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.75f, 0.96875f},
                 5, 0.0f, 0.0f, 0.0f, 0}),
    [](const testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

struct VariationCase {
  const char* name;
  int button;
  warp::WarpParams before;  // the fields below; the rest are the defaults
  std::vector<float> draws;
  int repeatCount;
  float bend, horizontalDistort, verticalDistort;
  int warpStyle;
};

warp::WarpParams Values(int repeatCount, float bend, float h, float v, int warpStyle) {
  warp::WarpParams p{};
  warp::FillWarpDefaults(p);
  p.preview = 0;
  p.repeatCount = repeatCount;
  p.bend = bend;
  p.horizontalDistort = h;
  p.verticalDistort = v;
  p.warpStyle = warpStyle;
  return p;
}

class VariationTest : public WarpFilterTest, public testing::WithParamInterface<VariationCase> {};

TEST_P(VariationTest, VariesPinnedDrawsAndClamps) {
  Record() = GetParam().before;
  warp::WarpParams& record = Record();
  RunCommand({
      Look([&](Dialog&) {
        session.Random().Pin(GetParam().draws);
        ClearLog();
      }),
      Action::Click(GetParam().button),
      Look([&](Dialog& dialog) {
        EXPECT_EQ(session.Random().PinnedLeft(), 0u);
        EXPECT_EQ(Calls("FloatRnd"), int(GetParam().draws.size()));
        EXPECT_EQ(record.repeatCount, GetParam().repeatCount);
        EXPECT_EQ(record.bend, GetParam().bend);
        EXPECT_EQ(record.horizontalDistort, GetParam().horizontalDistort);
        EXPECT_EQ(record.verticalDistort, GetParam().verticalDistort);
        EXPECT_EQ(record.warpStyle, GetParam().warpStyle);
        EXPECT_EQ(ItemIn(dialog, 7).Value(), GetParam().verticalDistort);
      }),
  });
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, VariationTest,
    testing::Values(
        VariationCase{"Tweak", 32, Values(4, 50, 0, 0, 3), {0.25f, 0.5f, 0.875f},
                      4, -50.0f, 0.0f, 75.0f, 3},
        // Sign (-1 above 0.5) then magnitude, for repeatCount, bend, h, v in turn.
        VariationCase{"JitterClampsAtTheBottom", 33, Values(1, 50, 0, -99, 0),
                      {0.75f, 0.75f, 0.25f, 0.5f, 0.75f, 0.25f, 0.75f, 0.5f},
                      1, 52.0f, -1.0f, -100.0f, 0},
        // 11 is within the variations' limit of 20, but the repeat item holds at most 10,
        // and the refresh reads it back.
        VariationCase{"JitterClampsAtTheTop", 33, Values(10, 99, 0, 0, 0),
                      {0.25f, 0.5f, 0.25f, 0.5f, 0.5f, 0.0f, 0.625f, 0.125f},
                      10, 100.0f, 0.0f, -0.5f, 0},
        VariationCase{"BoostFromTheDefaults", 34, Values(1, 50, 0, 0, 0), {},
                      2, 52.0f, 2.0f, 2.0f, 0},
        // A style beyond the list (kept as the record had it) is held to 15.
        VariationCase{"BoostClampsStyleAndValues", 34, Values(10, 99, -100, 99.5f, 20), {},
                      10, 100.0f, -98.0f, 100.0f, 15}),
    [](const testing::TestParamInfo<VariationCase>& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, AStyleBeyondTheListIsKeptWhenTheDialogOpens) {
  Record().warpStyle = 20;
  RunCommand({Look([&](Dialog& dialog) {
    EXPECT_EQ(ItemIn(dialog, 36).GetList()->Active(), nullptr);
    EXPECT_EQ(Record().warpStyle, 20);
  })});
}

// The default front view: centre (306, 396), zoom 1, 1024 x 768 pixels, so the artwork point
// under view pixel (h, v) is (h - 206, 780 - v).
struct PickCase {
  const char* name;
  int button;
  std::int32_t modifiers;
  IntPoint point;
  int item;
  double itemValue;  // what the item shows, and the record then holds
};

class ValueButtonTest : public WarpFilterTest, public testing::WithParamInterface<PickCase> {};

// The record field shown by value item 4, 5, 6 or 7.
double FieldOfItem(const warp::WarpParams& record, int item) {
  switch (item) {
    case 4:
      return record.repeatCount;
    case 5:
      return record.bend;
    case 6:
      return record.horizontalDistort;
    default:
      return record.verticalDistort;
  }
}

TEST_P(ValueButtonTest, TakesTheValueUnderTheMouseAndRefreshes) {
  RunCommand({
      ForgetCalls(),
      Action::Track(GetParam().button, GetParam().modifiers, GetParam().point),
      Look([&](Dialog& dialog) {
        EXPECT_DOUBLE_EQ(ItemIn(dialog, GetParam().item).Value(), GetParam().itemValue);
        EXPECT_DOUBLE_EQ(FieldOfItem(Record(), GetParam().item), GetParam().itemValue);
        // Every event refreshes the page, which previews again (Preview is on).
        EXPECT_EQ(Calls("UndoChanges"), 1);
        EXPECT_EQ(Calls("DefaultTrack"), GetParam().modifiers & 0x20 ? 1 : 0);
      }),
  });
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ValueButtonTest,
    testing::Values(
        PickCase{"RepeatFromX", 90, 0x20, {306, 700}, 4, 5},
        PickCase{"BendFromX", 91, 0x20, {556, 0}, 5, double(float(-100.0 + 0.2 * 350))},
        PickCase{"HorizontalDistortFromX", 92, 0x21, {706, 0}, 6, 0},
        PickCase{"VerticalDistortFromY", 93, 0x20, {0, 30}, 7, 50},
        // No limits on the value itself; the item then holds its range.
        PickCase{"BendBeyondTheRange", 91, 0x20, {1706, 0}, 5, 100},
        PickCase{"RepeatBeyondTheRange", 90, 0x20, {1206, 0}, 4, 10},
        PickCase{"WithoutThePickModifierNothingChanges", 91, 0x10, {556, 0}, 5, 50}),
    [](const testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace warp_test
