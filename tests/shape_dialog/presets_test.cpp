// The shape presets: every entry gives exactly its row on top of the reset, keeps the dialog
// state, takes the centre from the current view, previews and stays chosen.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dialog_fixture.h"

namespace shape_dialog_test {
namespace {

using FieldValues = std::vector<std::pair<const char*, double>>;

// What the reset writes, apart from the centre.
const FieldValues kReset = {
    {"preview", 1}, {"shapeCount", 1}, {"createCore1", 1}, {"createCore2", 1},
    {"createCore3", 1}, {"createCore4", 1}, {"createOuter1", 1}, {"createOuter2", 1},
    {"createOuter3", 1}, {"createOuter4", 1}, {"randomSketchShift", 1},
    {"randomSketchWeight", 1},
    {"placementMode", 0}, {"rotation", 0}, {"newLayer", 0}, {"symbolize", 0},
    {"linkCoreRadii", 0}, {"linkOuterRadii", 0}, {"linkCoreDirections", 0},
    {"linkOuterDirections", 0}, {"coreHandlesAtCenter", 0}, {"outerHandlesAtCenter", 0},
    {"randomFill", 0}, {"randomFillSwatch", 0}, {"randomStroke", 0}, {"randomWeight", 0},
    {"randomOpacity", 0}, {"randomStyle", 0}, {"randomCoreRadius", 0},
    {"randomOuterRadius", 0}, {"randomCorner", 0}, {"randomCreatePoints", 0},
    {"randomScaling", 0}, {"randomAngle", 0}, {"randomWarp", 0}, {"randomJitterFill", 0},
    {"randomJitterStroke", 0}, {"randomJitterWeight", 0}, {"randomJitterCenter", 0},
    {"randomJitterScaling", 0}, {"dropShadow", 0}, {"halfShadow", 0},
    {"randomShadowAngle", 0}, {"randomShadowOpacity", 0}, {"randomShadowScale", 0},
    {"sketchRepeats", 0}, {"sketchColorMode", 0}, {"sketchWeight", 0},
    {"outerInterpolation", 0}, {"coreInterpolation", 0}, {"outerInterpolationTarget", 0},
    {"coreInterpolationTarget", 0}, {"previewActive", 0},
    {"outerRadius", 100}, {"scaleX", 100}, {"scaleY", 100},
    {"coreRadiusScale1", 100}, {"coreRadiusScale2", 100}, {"coreRadiusScale3", 100},
    {"coreRadiusScale4", 100}, {"outerRadiusScale1", 100}, {"outerRadiusScale2", 100},
    {"outerRadiusScale3", 100}, {"outerRadiusScale4", 100},
    {"coreInDirection1", 100}, {"coreOutDirection1", 100}, {"coreInDirection2", 100},
    {"coreOutDirection2", 100}, {"coreInDirection3", 100}, {"coreOutDirection3", 100},
    {"coreInDirection4", 100}, {"coreOutDirection4", 100},
    {"outerInDirection1", 100}, {"outerOutDirection1", 100}, {"outerInDirection2", 100},
    {"outerOutDirection2", 100}, {"outerInDirection3", 100}, {"outerOutDirection3", 100},
    {"outerInDirection4", 100}, {"outerOutDirection4", 100},
    {"coreRadius", 50}, {"corePointAngle", 45}, {"outerInHandleAngle", 33},
    {"outerOutHandleAngle", 33}, {"coreHandleAngle", 25}, {"sketchShift", 5},
};

// One row per popup entry. name is the exact entry text, including its leading space. fields are
// applied after the reset and override it. An empty list, as for entry 0, means the reset alone.
struct PresetRow {
  const char* name;
  FieldValues fields;
};

// Entry i of popup 65.
const std::vector<PresetRow> kPresets = {
    {" Reset", {}},
    {" Core (30)", {{"corePointAngle", 30}}},
    {" Core (10)", {{"corePointAngle", 10}}},
    {" Double Side", {{"outerRadiusScale1", 200}, {"outerRadiusScale3", 200}}},
    {" Increasing Outer", {{"outerRadiusScale1", 100}, {"outerRadiusScale2", 150},
      {"outerRadiusScale3", 200}, {"outerRadiusScale4", 250}}},
    {" Large Outer Radius", {{"outerRadiusScale1", 50}, {"outerRadiusScale3", 300}}},
    {" Cut inside", {{"outerRadiusScale1", -50}, {"outerRadiusScale3", 300}}},
    {" Four", {{"coreRadiusScale1", 200}}},
    {" Chunk", {{"coreHandleAngle", 45}, {"coreRadiusScale1", 200}}},
    {" Thinner", {{"scaleX", 50}}},
    {" Streamlined", {{"scaleX", 20}}},
    {" Thin + rotate 45", {{"scaleX", 50}, {"rotation", 45}}},
    {" Flat", {{"scaleY", 20}}},
    {" Ripple", {{"coreRadiusScale1", 300}, {"coreRadiusScale3", 300}}},
    {" Jigsaw", {{"outerInDirection1", 200}, {"outerInDirection2", 200}, {"outerInDirection3", 200},
      {"outerInDirection4", 200}}},
    {" Cactus", {{"outerRadiusScale4", 130}, {"coreInDirection1", 20}, {"coreInDirection2", 60},
      {"coreInDirection3", 20}, {"coreInDirection4", 60}}},
    {" Slant", {{"coreInDirection1", 300}, {"coreInDirection3", 300}}},
    {" Cattle", {{"coreRadius", 33}, {"outerRadius", 113}, {"coreInDirection1", 300},
      {"coreOutDirection1", 300}}},
    {" Dance", {{"coreRadius", 20}, {"outerRadius", 110}, {"coreInDirection3", 300},
      {"coreOutDirection3", 300}}},
    {" Cushion", {{"coreRadius", 177}, {"outerRadius", 80}, {"outerInHandleAngle", -7},
      {"outerOutHandleAngle", 40}, {"corePointAngle", 46}, {"coreHandleAngle", 18},
      {"outerInDirection1", 200}, {"outerInDirection2", 200}, {"outerInDirection3", 200},
      {"outerInDirection4", 200}}},
    {" Petal", {{"coreRadius", 177}, {"outerRadius", 21}, {"outerInHandleAngle", 50},
      {"outerOutHandleAngle", 48}, {"corePointAngle", 60}, {"coreHandleAngle", 41},
      {"outerInDirection1", 200}, {"outerInDirection2", 200}, {"outerInDirection3", 200},
      {"outerInDirection4", 200}}},
    {" Post", {{"coreRadius", 58}, {"outerRadius", 121}, {"outerInHandleAngle", 61},
      {"outerOutHandleAngle", 60}, {"corePointAngle", 70}, {"coreHandleAngle", 53},
      {"outerInDirection1", 200}, {"outerInDirection2", 200}, {"outerInDirection3", 200},
      {"outerInDirection4", 200}}},
    {" Twisted", {{"coreRadius", 16}, {"outerRadius", 154}, {"outerInHandleAngle", 63},
      {"outerOutHandleAngle", 66}, {"corePointAngle", 17}, {"coreHandleAngle", 75},
      {"outerInDirection1", 200}, {"outerInDirection2", 200}, {"outerInDirection3", 200},
      {"outerInDirection4", 200}}},
    {" Name Plate", {{"coreRadius", 167}, {"outerRadius", 200}, {"outerInHandleAngle", 39},
      {"outerOutHandleAngle", 39}, {"corePointAngle", 51}, {"coreHandleAngle", 31},
      {"scaleY", 20}}},
    {" Ankh", {{"coreRadius", 164}, {"outerRadius", 107}, {"outerInHandleAngle", 33},
      {"outerOutHandleAngle", 32}, {"corePointAngle", 45}, {"coreHandleAngle", 45},
      {"coreRadiusScale1", 200}}},
    {" Speaker", {{"outerRadiusScale1", 10}, {"outerRadiusScale2", 40}, {"outerRadiusScale3", 70},
      {"outerRadiusScale4", 100}}},
    {" Off-Center", {{"coreRadiusScale1", 10}, {"coreRadiusScale2", 40}, {"coreRadiusScale3", 70},
      {"coreRadiusScale4", 100}}},
    {" Jelly", {{"coreRadiusScale1", 10}, {"coreRadiusScale2", 40}, {"coreRadiusScale3", 70},
      {"coreRadiusScale4", 100}, {"outerRadiusScale1", 10}, {"outerRadiusScale2", 40},
      {"outerRadiusScale3", 70}, {"outerRadiusScale4", 100}}},
    {" Cross Open", {{"coreRadius", 121}, {"outerRadius", 15}, {"outerRadiusScale1", 50},
      {"outerRadiusScale3", 300}}},
    {" Lips", {{"coreRadius", 63}, {"outerRadius", 29}, {"outerRadiusScale1", -50},
      {"outerRadiusScale3", 300}}},
    {" Cross Snip", {{"coreRadius", 400}, {"outerRadius", 29}, {"outerInHandleAngle", 2},
      {"outerOutHandleAngle", 2}, {"outerRadiusScale1", -200}, {"outerRadiusScale3", 300}}},
    {" Legs", {{"coreRadius", 42}, {"outerRadius", 78}, {"outerInHandleAngle", 3},
      {"outerOutHandleAngle", 3}, {"corePointAngle", 12}, {"coreHandleAngle", 3},
      {"outerRadiusScale1", -200}, {"outerRadiusScale3", 300}}},
    {" Star Jewel", {{"coreRadius", 200}, {"coreHandlesAtCenter", 1}}},
    {" Star Burst", {{"outerRadius", 300}, {"outerHandlesAtCenter", 1}}},
    {" Emblem", {{"coreRadius", 200}, {"outerRadius", 150}, {"outerInHandleAngle", 2},
      {"outerOutHandleAngle", 2}, {"corePointAngle", 70}, {"coreHandleAngle", 25},
      {"outerHandlesAtCenter", 1}}},
    {" SpinningTop", {{"coreRadius", 106}, {"outerRadius", 165}, {"outerInHandleAngle", 2},
      {"outerOutHandleAngle", 2}, {"corePointAngle", 70}, {"coreHandleAngle", 25},
      {"outerHandlesAtCenter", 1}}},
    {" Thin Star", {{"coreRadius", 140}, {"outerRadius", 10}, {"outerInHandleAngle", 45},
      {"outerOutHandleAngle", 45}, {"corePointAngle", 45}, {"coreHandleAngle", 2},
      {"outerHandlesAtCenter", 1}}},
    {" Propeller", {{"coreRadius", 2}, {"outerRadius", 300}, {"outerInHandleAngle", 2},
      {"outerOutHandleAngle", 45}, {"corePointAngle", 45}, {"coreHandleAngle", 2},
      {"coreHandlesAtCenter", 1}}},
    {" Crystal", {{"coreRadius", 16}, {"outerRadius", 154}, {"outerInHandleAngle", 63},
      {"outerOutHandleAngle", 66}, {"corePointAngle", 17}, {"coreHandleAngle", 75},
      {"outerInDirection1", 200}, {"outerInDirection2", 200}, {"outerInDirection3", 200},
      {"outerInDirection4", 200}, {"outerHandlesAtCenter", 1}}},
    {" Circle", {{"createCore1", 0}, {"createCore2", 0}, {"createCore3", 0}, {"createCore4", 0}}},
    {" Star", {{"createCore1", 0}, {"createCore2", 0}, {"createCore3", 0}, {"createCore4", 0},
      {"outerHandlesAtCenter", 1}}},
    {" Rounded", {{"createOuter1", 0}, {"createOuter2", 0}, {"createOuter3", 0},
      {"createOuter4", 0}}},
    {" Bite", {{"createOuter1", 0}, {"createOuter3", 0}, {"coreHandlesAtCenter", 1}}},
    {" Bat", {{"coreRadius", 125}, {"outerRadius", 35}, {"createOuter1", 0}, {"createOuter3", 0},
      {"coreHandlesAtCenter", 1}}},
    {" Pinch", {{"createCore1", 0}, {"createCore3", 0}}},
    {" Rotate H", {{"coreRadius", 22}, {"outerRadius", 110}, {"outerInHandleAngle", 25.5},
      {"outerOutHandleAngle", 66}, {"corePointAngle", 41}, {"coreHandleAngle", 75},
      {"createCore1", 0}, {"createCore3", 0}}},
    {" Spacecraft", {{"coreRadius", 78}, {"outerRadius", 4}, {"outerInHandleAngle", 25},
      {"outerOutHandleAngle", 66.75}, {"corePointAngle", 41}, {"coreHandleAngle", 75},
      {"createCore1", 0}, {"createCore3", 0}}},
    {" Arrow", {{"coreRadius", 182}, {"outerRadius", 113}, {"outerInHandleAngle", -62},
      {"outerOutHandleAngle", -62}, {"corePointAngle", 54}, {"coreHandleAngle", 6},
      {"createCore1", 0}, {"createCore3", 0}}},
    {" Starry", {{"outerInHandleAngle", 2}, {"outerOutHandleAngle", 2}, {"outerRadiusScale1", 200},
      {"outerRadiusScale3", 200}}},
    {" Butterfly", {{"coreRadius", 139}, {"outerRadius", 77}, {"outerInHandleAngle", -69},
      {"outerOutHandleAngle", 81}, {"corePointAngle", 23}, {"coreHandleAngle", 5},
      {"outerRadiusScale1", 200}, {"outerRadiusScale3", 200}, {"outerHandlesAtCenter", 1}}},
    {" X", {{"coreRadius", 177}, {"outerRadius", 21}, {"outerInHandleAngle", 50},
      {"outerOutHandleAngle", 48}, {"corePointAngle", 60}, {"coreHandleAngle", 41},
      {"outerInDirection1", 200}, {"outerInDirection2", 200}, {"outerInDirection3", 200},
      {"outerInDirection4", 200}, {"coreHandlesAtCenter", 1}}},
    {" X1", {{"coreRadius", 177}, {"outerRadius", 2}, {"outerInHandleAngle", 50},
      {"outerOutHandleAngle", 48}, {"corePointAngle", 60}, {"coreHandleAngle", 41},
      {"outerRadiusScale1", 300}, {"outerRadiusScale3", 300}, {"outerInDirection1", 200},
      {"outerInDirection2", 200}, {"outerInDirection3", 200}, {"outerInDirection4", 200},
      {"coreHandlesAtCenter", 1}}},
    {" Club", {{"coreInDirection1", 0}, {"coreOutDirection1", 0}, {"coreInDirection2", 0},
      {"coreOutDirection2", 0}, {"coreInDirection3", 0}, {"coreOutDirection3", 0},
      {"coreInDirection4", 0}, {"coreOutDirection4", 0}}},
    {" Clubbing", {{"coreRadius", 16}, {"outerRadius", 200}, {"coreInDirection1", 0},
      {"coreOutDirection1", 0}, {"coreInDirection2", 0}, {"coreOutDirection2", 0},
      {"coreInDirection3", 0}, {"coreOutDirection3", 0}, {"coreInDirection4", 0},
      {"coreOutDirection4", 0}}},
    {" Owl", {{"coreRadius", 90}, {"outerRadius", 100}, {"coreInDirection1", 0},
      {"coreOutDirection1", 0}, {"coreInDirection2", 0}, {"coreOutDirection2", 0},
      {"coreInDirection3", 0}, {"coreOutDirection3", 0}, {"coreInDirection4", 0},
      {"coreOutDirection4", 0}}},
    {" Arm", {{"coreRadius", 50}, {"outerRadius", 100}, {"outerInHandleAngle", 2},
      {"outerOutHandleAngle", 0}, {"corePointAngle", 2}, {"coreHandleAngle", 25},
      {"coreRadiusScale1", 300}, {"coreRadiusScale3", 300}}},
    {" Wide", {{"scaleX", 200}}},
    {" Xtreme", {{"coreRadiusScale1", 50}, {"coreRadiusScale4", 50}, {"outerRadiusScale1", 600}}},
    {" Xtreme Arrow", {{"coreRadius", 200}, {"outerRadius", 100}, {"outerInHandleAngle", 2},
      {"outerOutHandleAngle", 2}, {"corePointAngle", 2}, {"coreHandleAngle", 2},
      {"coreRadiusScale1", 50}, {"coreRadiusScale4", 50}, {"outerRadiusScale1", 600}}},
    {" Infinity (...set even-odd fill rule)", {{"coreRadius", 150}, {"outerRadius", 2},
      {"outerInHandleAngle", 86}, {"outerOutHandleAngle", -35}, {"corePointAngle", 73},
      {"coreHandleAngle", 45}}},
    {" Flower", {{"coreRadius", -200}, {"outerRadius", 100}}},
    {" Flower 1", {{"coreRadius", 200}, {"outerRadius", -200}}},
    {" Sketch 1", {{"sketchRepeats", 10}, {"sketchShift", 20}, {"sketchWeight", 10}}},
    {" Sketch 2", {{"sketchRepeats", 10}, {"sketchShift", 20}, {"sketchWeight", 10},
      {"randomFill", 1}}},
    {" Sketch 3", {{"sketchRepeats", 10}, {"sketchShift", 60}, {"sketchWeight", 10},
      {"randomFill", 1}}},
    {" Sketch 4", {{"sketchRepeats", 8}, {"sketchShift", 20}, {"sketchWeight", 10},
      {"sketchColorMode", 2}, {"randomFill", 1}}},
    {" Sketch 5", {{"sketchRepeats", 8}, {"sketchShift", 20}, {"sketchWeight", 10},
      {"sketchColorMode", 9}, {"randomFill", 1}}},
    {" Sketch 6", {{"sketchRepeats", 8}, {"sketchShift", 30}, {"sketchWeight", 10},
      {"sketchColorMode", 7}, {"randomSketchShift", 0}, {"randomFill", 1}}},
    {" Sketch 7", {{"shapeCount", 2}, {"sketchRepeats", 8}, {"sketchShift", 20},
      {"sketchWeight", 10}, {"sketchColorMode", 9}, {"randomFill", 1}, {"randomScaling", 1},
      {"randomAngle", 1}}},
    {" Shadow 1", {{"dropShadow", 1}, {"halfShadow", 1}}},
    {" Shadow 2", {{"dropShadow", 1}, {"randomShadowAngle", 1}}},
    {" Multi shapes 1", {{"shapeCount", 40}, {"placementMode", 2}, {"randomFill", 1},
      {"randomAngle", 1}}},
    {" Multi shapes 2", {{"shapeCount", 100}, {"placementMode", 2}, {"randomFill", 1},
      {"randomScaling", 1}, {"randomAngle", 1}}},
};

// Every field the reset covers holds another value than the reset's, and the state that a
// preset keeps holds values of its own.
void FillWithOtherValues(ShapeParams& params) {
  // n advances only for non-switch fields, because the ternary evaluates one branch. The offset 1
  // + n % 7 cycles through 1..7 and is never 0, so every numeric field differs from its reset
  // value. For example, a field reset to 100 and reached when n is 9 becomes 100 + 1 + 2 = 103.
  // Switches are flipped, from 1 to 0 and from 0 to 1.
  int n = 0;
  for (const auto& [name, value] : kReset) {
    const bool isSwitch = Field(name).kind == shell::FieldKind::Boolean;
    Set(params, name, isSwitch ? 1 - value : value + 1 + n++ % 7);
  }
  // These four fields also appear in kReset with reset value 0. Here their looped values are
  // replaced by fixed nonzero ones, which still differ from the reset.
  params.placementMode = 3;
  params.sketchColorMode = 4;
  params.outerInterpolationTarget = 2;
  params.coreInterpolationTarget = 5;
  // The remaining assignments set fields that kReset does not list. The centre is an exception,
  // since each preset recomputes it from the view, so 12/34 must differ from the expected 800/-50.
  // The others must come through the preset unchanged from before.
  params.centerX = 12;
  params.centerY = 34;
  params.currentPage = 3;
  params.viewZoom = 250;
  params.presetIndex = 9;
  params.savedBoundsLeft = 11;
  params.savedBoundsTop = 22;
  params.savedBoundsRight = 333;
  params.savedBoundsBottom = 444;
  params.boundsSaved = 1;
}

// The parameter is the popup entry index, which is also the row in kPresets.
class PresetTableTest : public DialogTest, public testing::WithParamInterface<int> {};

// The expected record is built in layers: the old state, then the reset, then the centre, then the
// row's own fields, then the preset index. Later layers win, so a row may override any reset
// value.
TEST_P(PresetTableTest, ThePresetIsItsRowOnTopOfTheResetWithTheCentreOfTheView) {
  const int index = GetParam();
  const PresetRow& row = kPresets[static_cast<std::size_t>(index)];
  // The preset centre is the view centre shifted 200 units left, with y unchanged. A view centre
  // of (1000, -50) therefore gives centerX 1000 - 200 = 800 and centerY -50.
  session.Doc().Views()[0].centre = {1000.0f, -50.0f};
  FillWithOtherValues(Params());
  // This snapshot supplies every field that no reset, row or refresh touches. Those fields must
  // survive the preset exactly.
  const ShapeParams before = Params();

  ShapeParams expected = before;
  for (const auto& [name, value] : kReset) Set(expected, name, value);
  expected.centerX = 800;
  expected.centerY = -50;
  // The row is applied after the centre, so a row that named centerX or centerY would override the
  // view-based value.
  for (const auto& [name, value] : row.fields) Set(expected, name, value);
  expected.presetIndex = index;
  // The page refresh that ends the choice reads the dialog and previews.
  expected.runFromGo = 0;
  // previewActive is 0 in the reset. It is set to 1 here, after the row, because the closing
  // refresh previews whatever the row chose.
  expected.previewActive = 1;

  StartCounting();
  // Counting starts before the dialog opens and the gate log is cleared on entry. The checks after
  // the choice therefore see only what the choice itself caused.
  OpenDialog({Action::Call([&](Dialog&) { session.Gate().ClearLog(); }),
              Action::Choose(65, index), Action::Call([&](Dialog& dialog) {
                // Differences returns an empty string when the two records match. Anything else
                // names the mismatching fields, which makes a failure readable.
                EXPECT_EQ(Differences(Params(), expected), "");
                EXPECT_EQ(ItemOf(dialog, 65).Text(), row.name);
                EXPECT_TRUE(ItemOf(dialog, 3).BooleanValue());
                // FillWithOtherValues left currentPage at 3, and a preset keeps it. The dialog
                // therefore still shows page 3 after the choice.
                EXPECT_EQ(ShownItems(dialog), ShownOnPage(3));
                // Choosing the preset runs the engine exactly once, through the refresh that ends
                // the choice.
                EXPECT_EQ(EngineRuns(), 1);
              }),
              Action::Cancel()});
  ExpectCleanRun();
}

// Range's end is exclusive, so this covers indices 0 to 72, which are the 73 rows of kPresets. The
// bound is a literal, not kPresets.size(), so adding or removing a row also needs this number
// changed.
INSTANTIATE_TEST_SUITE_P(EveryEntry, PresetTableTest, testing::Range(0, 73));

using PresetsTest = DialogTest;

// Entry i must show kPresets[i].name and carry i as its id. That id-to-index match is what lets
// Choose(65, i) pick row i.
TEST_F(PresetsTest, ThePopupListsThePresetsByName) {
  OpenDialog({Action::Call([&](Dialog& dialog) {
    const auto& entries = ItemOf(dialog, 65).GetList()->Entries();
    ASSERT_EQ(entries.size(), kPresets.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
      EXPECT_EQ(entries[i]->Text(), kPresets[i].name);
      EXPECT_EQ(entries[i]->Id(), static_cast<int>(i));
    }
  })});
}

// The centre is taken again at every choice, not once per opening. After the view moves to (-300,
// 75.5), the next choice gives -300 - 200 = -500 and 75.5. Item 6 then shows the new centerX.
TEST_F(PresetsTest, TheCentreComesFromTheViewAtEachChoice) {
  OpenDialog({Action::Choose(65, 1), Action::Call([&](Dialog&) {
                EXPECT_EQ(Params().centerX, 106.0f);
                EXPECT_EQ(Params().centerY, 396.0f);
                session.Doc().Views()[0].centre = {-300.0f, 75.5f};
              }),
              Action::Choose(65, 2), Action::Call([&](Dialog& dialog) {
                EXPECT_EQ(Params().centerX, -500.0f);
                EXPECT_EQ(Params().centerY, 75.5f);
                EXPECT_EQ(ItemOf(dialog, 6).Value(), -500.0);
              })});
}

// With no view, the centre starts from the origin, so the same shift gives (-200, 0). Entry 3, "
// Double Side", still applies its row, as outerRadiusScale1 = 200 shows.
TEST_F(PresetsTest, WithoutADocumentViewThePresetCentresOnThePageOrigin) {
  OpenDialog({Action::Call([&](Dialog&) { session.Doc().Views().clear(); }),
              Action::Choose(65, 3), Action::Call([&](Dialog&) {
                EXPECT_EQ(Params().centerX, -200.0f);
                EXPECT_EQ(Params().centerY, 0.0f);
                EXPECT_EQ(Params().outerRadiusScale1, 200.0f);
              }),
              Action::Cancel()});
}

// " Ripple" is entry 13. Typing 60 into item 4 sets coreRadius but does not clear the chosen
// preset, either in the popup text or in presetIndex. The index is still 13 after the dialog
// closes.
TEST_F(PresetsTest, AValueChangedAfterAPresetKeepsThePresetChosen) {
  OpenDialog({Action::ChooseText(65, "Ripple"), Action::Type(4, "60"),
              Action::Call([&](Dialog& dialog) {
                EXPECT_EQ(Params().presetIndex, 13);
                EXPECT_EQ(Params().coreRadius, 60.0f);
                EXPECT_EQ(ItemOf(dialog, 65).Text(), " Ripple");
              })});
  EXPECT_EQ(Params().presetIndex, 13);
}

// Entries 71 and 72 set placementMode to 2. The popup in item 24 then reads "Place shape
// anywhere", and the centre fields in items 6 and 7 are disabled.
TEST_F(PresetsTest, MultiShapePresetsPlaceAnywhereAndDisableTheCentre) {
  for (int index : {71, 72}) {
    OpenDialog({Action::Choose(65, index), Action::Call([&](Dialog& dialog) {
                  EXPECT_EQ(ItemOf(dialog, 24).Text(), " Place shape anywhere in document");
                  EXPECT_FALSE(ItemOf(dialog, 6).Enabled());
                  EXPECT_FALSE(ItemOf(dialog, 7).Enabled());
                }),
                Action::Cancel()});
  }
}

// The reset writes preview = 1, so a preset turns preview on even when it started off. Entry 40, "
// Star", then previews once.
TEST_F(PresetsTest, APresetTurnsPreviewOnAndPreviews) {
  Params().preview = 0;
  OpenDialog({Action::Call([&](Dialog&) { StartCounting(); }), Action::Choose(65, 40),
              Action::Call([&](Dialog& dialog) {
                EXPECT_TRUE(ItemOf(dialog, 3).BooleanValue());
                EXPECT_EQ(Params().preview, 1);
                EXPECT_EQ(EngineRuns(), 1);
              })});
}

}  // namespace
}  // namespace shape_dialog_test
