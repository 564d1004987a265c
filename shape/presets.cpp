/*
 * Holds the preset table behind popup 65 and the notify procedure that applies a choice. Each
 * Preset row names an entry and lists up to kMostSettings field assignments. Choosing one resets
 * the record to its defaults, keeps a few dialog and run fields, applies the row's assignments in
 * order, then rewrites the whole dialog. A row's position in kPresets is both its entry position
 * in the popup, through PresetNames, and the presetIndex stored in the record.
 */
#include "shape/presets.h"

#include <array>
#include <cstdint>

#include "shape/current_view.h"
#include "shape/dialog_items.h"
#include "shape/dialog_pages.h"
#include "shape/dialog_record.h"
#include "shape/dialog_values.h"
#include "shape/shape_params.h"
#include "shell/suite_slots.h"

namespace shape {

namespace {

using P = ShapeParams;

// One field of a preset and the value it takes.
struct Setting {
  // Pointer to a float field of the record; null unless the float constructor was used.
  float P::*real = nullptr;
  // Pointer to a whole-number field; null unless the std::int32_t constructor was used.
  std::int32_t P::*whole = nullptr;
  float realValue = 0.0f;
  std::int32_t wholeValue = 0;

  // A default Setting has both pointers null, so ApplyTo does nothing; these fill the unused
  // places of each row.
  constexpr Setting() = default;
  // The type of the member pointer picks the constructor, so {&P::corePointAngle, 30} comes here
  // and stores 30.0f, while a std::int32_t field goes to the next overload.
  constexpr Setting(float P::*field, float value) : real(field), realValue(value) {}
  constexpr Setting(std::int32_t P::*field, std::int32_t value)
      : whole(field), wholeValue(value) {}

  // Writes whichever field was given; under the constructors shown at most one pointer is
  // non-null.
  void ApplyTo(P& params) const {
    if (real) params.*real = realValue;
    if (whole) params.*whole = wholeValue;
  }
};

// Item number of the preset popup, looked up in the dialog's item rows when a choice is read.
constexpr std::int32_t kPresetPopup = 65;
// The longest row, X1, has 13 settings; a row with more would not compile, so a longer preset
// needs this raised first.
constexpr std::size_t kMostSettings = 13;

struct Preset {
  // The text shown in the popup, leading space included.
  const char* name;
  Setting settings[kMostSettings];  // unused ones set nothing
};

// Row i is preset index i, on top of the reset. Some rows repeat a reset value; it belongs to
// the row all the same.
constexpr Preset kPresets[] = {
    {" Reset", {}},
    {" Core (30)", {{&P::corePointAngle, 30}}},
    {" Core (10)", {{&P::corePointAngle, 10}}},
    {" Double Side", {{&P::outerRadiusScale1, 200}, {&P::outerRadiusScale3, 200}}},
    {" Increasing Outer",
     {{&P::outerRadiusScale1, 100}, {&P::outerRadiusScale2, 150}, {&P::outerRadiusScale3, 200},
      {&P::outerRadiusScale4, 250}}},
    {" Large Outer Radius", {{&P::outerRadiusScale1, 50}, {&P::outerRadiusScale3, 300}}},
    {" Cut inside", {{&P::outerRadiusScale1, -50}, {&P::outerRadiusScale3, 300}}},
    {" Four", {{&P::coreRadiusScale1, 200}}},
    {" Chunk", {{&P::coreHandleAngle, 45}, {&P::coreRadiusScale1, 200}}},
    {" Thinner", {{&P::scaleX, 50}}},
    {" Streamlined", {{&P::scaleX, 20}}},
    {" Thin + rotate 45", {{&P::scaleX, 50}, {&P::rotation, 45}}},
    {" Flat", {{&P::scaleY, 20}}},
    {" Ripple", {{&P::coreRadiusScale1, 300}, {&P::coreRadiusScale3, 300}}},
    {" Jigsaw",
     {{&P::outerInDirection1, 200}, {&P::outerInDirection2, 200}, {&P::outerInDirection3, 200},
      {&P::outerInDirection4, 200}}},
    {" Cactus",
     {{&P::outerRadiusScale4, 130}, {&P::coreInDirection1, 20}, {&P::coreInDirection2, 60},
      {&P::coreInDirection3, 20}, {&P::coreInDirection4, 60}}},
    {" Slant", {{&P::coreInDirection1, 300}, {&P::coreInDirection3, 300}}},
    {" Cattle",
     {{&P::coreRadius, 33}, {&P::outerRadius, 113}, {&P::coreInDirection1, 300},
      {&P::coreOutDirection1, 300}}},
    {" Dance",
     {{&P::coreRadius, 20}, {&P::outerRadius, 110}, {&P::coreInDirection3, 300},
      {&P::coreOutDirection3, 300}}},
    {" Cushion",
     {{&P::coreRadius, 177}, {&P::outerRadius, 80}, {&P::outerInHandleAngle, -7},
      {&P::outerOutHandleAngle, 40}, {&P::corePointAngle, 46}, {&P::coreHandleAngle, 18},
      {&P::outerInDirection1, 200}, {&P::outerInDirection2, 200}, {&P::outerInDirection3, 200},
      {&P::outerInDirection4, 200}}},
    {" Petal",
     {{&P::coreRadius, 177}, {&P::outerRadius, 21}, {&P::outerInHandleAngle, 50},
      {&P::outerOutHandleAngle, 48}, {&P::corePointAngle, 60}, {&P::coreHandleAngle, 41},
      {&P::outerInDirection1, 200}, {&P::outerInDirection2, 200}, {&P::outerInDirection3, 200},
      {&P::outerInDirection4, 200}}},
    {" Post",
     {{&P::coreRadius, 58}, {&P::outerRadius, 121}, {&P::outerInHandleAngle, 61},
      {&P::outerOutHandleAngle, 60}, {&P::corePointAngle, 70}, {&P::coreHandleAngle, 53},
      {&P::outerInDirection1, 200}, {&P::outerInDirection2, 200}, {&P::outerInDirection3, 200},
      {&P::outerInDirection4, 200}}},
    {" Twisted",
     {{&P::coreRadius, 16}, {&P::outerRadius, 154}, {&P::outerInHandleAngle, 63},
      {&P::outerOutHandleAngle, 66}, {&P::corePointAngle, 17}, {&P::coreHandleAngle, 75},
      {&P::outerInDirection1, 200}, {&P::outerInDirection2, 200}, {&P::outerInDirection3, 200},
      {&P::outerInDirection4, 200}}},
    {" Name Plate",
     {{&P::coreRadius, 167}, {&P::outerRadius, 200}, {&P::outerInHandleAngle, 39},
      {&P::outerOutHandleAngle, 39}, {&P::corePointAngle, 51}, {&P::coreHandleAngle, 31},
      {&P::scaleY, 20}}},
    {" Ankh",
     {{&P::coreRadius, 164}, {&P::outerRadius, 107}, {&P::outerInHandleAngle, 33},
      {&P::outerOutHandleAngle, 32}, {&P::corePointAngle, 45}, {&P::coreHandleAngle, 45},
      {&P::coreRadiusScale1, 200}}},
    {" Speaker",
     {{&P::outerRadiusScale1, 10}, {&P::outerRadiusScale2, 40}, {&P::outerRadiusScale3, 70},
      {&P::outerRadiusScale4, 100}}},
    {" Off-Center",
     {{&P::coreRadiusScale1, 10}, {&P::coreRadiusScale2, 40}, {&P::coreRadiusScale3, 70},
      {&P::coreRadiusScale4, 100}}},
    {" Jelly",
     {{&P::coreRadiusScale1, 10}, {&P::coreRadiusScale2, 40}, {&P::coreRadiusScale3, 70},
      {&P::coreRadiusScale4, 100}, {&P::outerRadiusScale1, 10}, {&P::outerRadiusScale2, 40},
      {&P::outerRadiusScale3, 70}, {&P::outerRadiusScale4, 100}}},
    {" Cross Open",
     {{&P::coreRadius, 121}, {&P::outerRadius, 15}, {&P::outerRadiusScale1, 50},
      {&P::outerRadiusScale3, 300}}},
    {" Lips",
     {{&P::coreRadius, 63}, {&P::outerRadius, 29}, {&P::outerRadiusScale1, -50},
      {&P::outerRadiusScale3, 300}}},
    {" Cross Snip",
     {{&P::coreRadius, 400}, {&P::outerRadius, 29}, {&P::outerInHandleAngle, 2},
      {&P::outerOutHandleAngle, 2}, {&P::outerRadiusScale1, -200}, {&P::outerRadiusScale3, 300}}},
    {" Legs",
     {{&P::coreRadius, 42}, {&P::outerRadius, 78}, {&P::outerInHandleAngle, 3},
      {&P::outerOutHandleAngle, 3}, {&P::corePointAngle, 12}, {&P::coreHandleAngle, 3},
      {&P::outerRadiusScale1, -200}, {&P::outerRadiusScale3, 300}}},
    {" Star Jewel", {{&P::coreRadius, 200}, {&P::coreHandlesAtCenter, 1}}},
    {" Star Burst", {{&P::outerRadius, 300}, {&P::outerHandlesAtCenter, 1}}},
    {" Emblem",
     {{&P::coreRadius, 200}, {&P::outerRadius, 150}, {&P::outerInHandleAngle, 2},
      {&P::outerOutHandleAngle, 2}, {&P::corePointAngle, 70}, {&P::coreHandleAngle, 25},
      {&P::outerHandlesAtCenter, 1}}},
    {" SpinningTop",
     {{&P::coreRadius, 106}, {&P::outerRadius, 165}, {&P::outerInHandleAngle, 2},
      {&P::outerOutHandleAngle, 2}, {&P::corePointAngle, 70}, {&P::coreHandleAngle, 25},
      {&P::outerHandlesAtCenter, 1}}},
    {" Thin Star",
     {{&P::coreRadius, 140}, {&P::outerRadius, 10}, {&P::outerInHandleAngle, 45},
      {&P::outerOutHandleAngle, 45}, {&P::corePointAngle, 45}, {&P::coreHandleAngle, 2},
      {&P::outerHandlesAtCenter, 1}}},
    {" Propeller",
     {{&P::coreRadius, 2}, {&P::outerRadius, 300}, {&P::outerInHandleAngle, 2},
      {&P::outerOutHandleAngle, 45}, {&P::corePointAngle, 45}, {&P::coreHandleAngle, 2},
      {&P::coreHandlesAtCenter, 1}}},
    {" Crystal",
     {{&P::coreRadius, 16}, {&P::outerRadius, 154}, {&P::outerInHandleAngle, 63},
      {&P::outerOutHandleAngle, 66}, {&P::corePointAngle, 17}, {&P::coreHandleAngle, 75},
      {&P::outerInDirection1, 200}, {&P::outerInDirection2, 200}, {&P::outerInDirection3, 200},
      {&P::outerInDirection4, 200}, {&P::outerHandlesAtCenter, 1}}},
    {" Circle",
     {{&P::createCore1, 0}, {&P::createCore2, 0}, {&P::createCore3, 0}, {&P::createCore4, 0}}},
    {" Star",
     {{&P::createCore1, 0}, {&P::createCore2, 0}, {&P::createCore3, 0}, {&P::createCore4, 0},
      {&P::outerHandlesAtCenter, 1}}},
    {" Rounded",
     {{&P::createOuter1, 0}, {&P::createOuter2, 0}, {&P::createOuter3, 0}, {&P::createOuter4, 0}}},
    {" Bite", {{&P::createOuter1, 0}, {&P::createOuter3, 0}, {&P::coreHandlesAtCenter, 1}}},
    {" Bat",
     {{&P::coreRadius, 125}, {&P::outerRadius, 35}, {&P::createOuter1, 0}, {&P::createOuter3, 0},
      {&P::coreHandlesAtCenter, 1}}},
    {" Pinch", {{&P::createCore1, 0}, {&P::createCore3, 0}}},
    {" Rotate H",
     {{&P::coreRadius, 22}, {&P::outerRadius, 110}, {&P::outerInHandleAngle, 25.5},
      {&P::outerOutHandleAngle, 66}, {&P::corePointAngle, 41}, {&P::coreHandleAngle, 75},
      {&P::createCore1, 0}, {&P::createCore3, 0}}},
    {" Spacecraft",
     {{&P::coreRadius, 78}, {&P::outerRadius, 4}, {&P::outerInHandleAngle, 25},
      {&P::outerOutHandleAngle, 66.75}, {&P::corePointAngle, 41}, {&P::coreHandleAngle, 75},
      {&P::createCore1, 0}, {&P::createCore3, 0}}},
    {" Arrow",
     {{&P::coreRadius, 182}, {&P::outerRadius, 113}, {&P::outerInHandleAngle, -62},
      {&P::outerOutHandleAngle, -62}, {&P::corePointAngle, 54}, {&P::coreHandleAngle, 6},
      {&P::createCore1, 0}, {&P::createCore3, 0}}},
    {" Starry",
     {{&P::outerInHandleAngle, 2}, {&P::outerOutHandleAngle, 2}, {&P::outerRadiusScale1, 200},
      {&P::outerRadiusScale3, 200}}},
    {" Butterfly",
     {{&P::coreRadius, 139}, {&P::outerRadius, 77}, {&P::outerInHandleAngle, -69},
      {&P::outerOutHandleAngle, 81}, {&P::corePointAngle, 23}, {&P::coreHandleAngle, 5},
      {&P::outerRadiusScale1, 200}, {&P::outerRadiusScale3, 200}, {&P::outerHandlesAtCenter, 1}}},
    {" X",
     {{&P::coreRadius, 177}, {&P::outerRadius, 21}, {&P::outerInHandleAngle, 50},
      {&P::outerOutHandleAngle, 48}, {&P::corePointAngle, 60}, {&P::coreHandleAngle, 41},
      {&P::outerInDirection1, 200}, {&P::outerInDirection2, 200}, {&P::outerInDirection3, 200},
      {&P::outerInDirection4, 200}, {&P::coreHandlesAtCenter, 1}}},
    {" X1",
     {{&P::coreRadius, 177}, {&P::outerRadius, 2}, {&P::outerInHandleAngle, 50},
      {&P::outerOutHandleAngle, 48}, {&P::corePointAngle, 60}, {&P::coreHandleAngle, 41},
      {&P::outerRadiusScale1, 300}, {&P::outerRadiusScale3, 300}, {&P::outerInDirection1, 200},
      {&P::outerInDirection2, 200}, {&P::outerInDirection3, 200}, {&P::outerInDirection4, 200},
      {&P::coreHandlesAtCenter, 1}}},
    {" Club",
     {{&P::coreInDirection1, 0}, {&P::coreOutDirection1, 0}, {&P::coreInDirection2, 0},
      {&P::coreOutDirection2, 0}, {&P::coreInDirection3, 0}, {&P::coreOutDirection3, 0},
      {&P::coreInDirection4, 0}, {&P::coreOutDirection4, 0}}},
    {" Clubbing",
     {{&P::coreRadius, 16}, {&P::outerRadius, 200}, {&P::coreInDirection1, 0},
      {&P::coreOutDirection1, 0}, {&P::coreInDirection2, 0}, {&P::coreOutDirection2, 0},
      {&P::coreInDirection3, 0}, {&P::coreOutDirection3, 0}, {&P::coreInDirection4, 0},
      {&P::coreOutDirection4, 0}}},
    {" Owl",
     {{&P::coreRadius, 90}, {&P::outerRadius, 100}, {&P::coreInDirection1, 0},
      {&P::coreOutDirection1, 0}, {&P::coreInDirection2, 0}, {&P::coreOutDirection2, 0},
      {&P::coreInDirection3, 0}, {&P::coreOutDirection3, 0}, {&P::coreInDirection4, 0},
      {&P::coreOutDirection4, 0}}},
    {" Arm",
     {{&P::coreRadius, 50}, {&P::outerRadius, 100}, {&P::outerInHandleAngle, 2},
      {&P::outerOutHandleAngle, 0}, {&P::corePointAngle, 2}, {&P::coreHandleAngle, 25},
      {&P::coreRadiusScale1, 300}, {&P::coreRadiusScale3, 300}}},
    {" Wide", {{&P::scaleX, 200}}},
    {" Xtreme",
     {{&P::coreRadiusScale1, 50}, {&P::coreRadiusScale4, 50}, {&P::outerRadiusScale1, 600}}},
    {" Xtreme Arrow",
     {{&P::coreRadius, 200}, {&P::outerRadius, 100}, {&P::outerInHandleAngle, 2},
      {&P::outerOutHandleAngle, 2}, {&P::corePointAngle, 2}, {&P::coreHandleAngle, 2},
      {&P::coreRadiusScale1, 50}, {&P::coreRadiusScale4, 50}, {&P::outerRadiusScale1, 600}}},
    {" Infinity (...set even-odd fill rule)",
     {{&P::coreRadius, 150}, {&P::outerRadius, 2}, {&P::outerInHandleAngle, 86},
      {&P::outerOutHandleAngle, -35}, {&P::corePointAngle, 73}, {&P::coreHandleAngle, 45}}},
    {" Flower", {{&P::coreRadius, -200}, {&P::outerRadius, 100}}},
    {" Flower 1", {{&P::coreRadius, 200}, {&P::outerRadius, -200}}},
    {" Sketch 1", {{&P::sketchRepeats, 10}, {&P::sketchShift, 20}, {&P::sketchWeight, 10}}},
    {" Sketch 2",
     {{&P::sketchRepeats, 10}, {&P::sketchShift, 20}, {&P::sketchWeight, 10}, {&P::randomFill, 1}}},
    {" Sketch 3",
     {{&P::sketchRepeats, 10}, {&P::sketchShift, 60}, {&P::sketchWeight, 10}, {&P::randomFill, 1}}},
    {" Sketch 4",
     {{&P::sketchRepeats, 8}, {&P::sketchShift, 20}, {&P::sketchWeight, 10},
      {&P::sketchColorMode, 2}, {&P::randomFill, 1}}},
    {" Sketch 5",
     {{&P::sketchRepeats, 8}, {&P::sketchShift, 20}, {&P::sketchWeight, 10},
      {&P::sketchColorMode, 9}, {&P::randomFill, 1}}},
    {" Sketch 6",
     {{&P::sketchRepeats, 8}, {&P::sketchShift, 30}, {&P::sketchWeight, 10},
      {&P::sketchColorMode, 7}, {&P::randomSketchShift, 0}, {&P::randomFill, 1}}},
    {" Sketch 7",
     {{&P::shapeCount, 2}, {&P::sketchRepeats, 8}, {&P::sketchShift, 20}, {&P::sketchWeight, 10},
      {&P::sketchColorMode, 9}, {&P::randomFill, 1}, {&P::randomScaling, 1}, {&P::randomAngle, 1}}},
    {" Shadow 1", {{&P::dropShadow, 1}, {&P::halfShadow, 1}}},
    {" Shadow 2", {{&P::dropShadow, 1}, {&P::randomShadowAngle, 1}}},
    {" Multi shapes 1",
     {{&P::shapeCount, 40}, {&P::placementMode, 2}, {&P::randomFill, 1}, {&P::randomAngle, 1}}},
    {" Multi shapes 2",
     {{&P::shapeCount, 100}, {&P::placementMode, 2}, {&P::randomFill, 1}, {&P::randomScaling, 1},
      {&P::randomAngle, 1}}},
};

// The count must match the table: adding or removing a row needs this number changed, and every
// later row shifts its index, which changes the preset any stored presetIndex refers to.
static_assert(std::size(kPresets) == 73);

// Built at compile time by copying each row's name in row order, so the popup texts and the table
// indices cannot drift apart.
constexpr auto kNames = [] {
  std::array<const char*, std::size(kPresets)> names{};
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = kPresets[i].name;
  return names;
}();

// The defaults of a new record, with the centre taken from `centre`, except the dialog state
// and run flags that outlive a preset: the page, the zoom, Go's flag and the saved window.
void PresetReset(P& params, RealPoint centre, std::int32_t index) {
  // A full copy is taken first because FillShapeDefaults rewrites the record; the listed fields
  // are then copied back from it.
  const P kept = params;
  // The centre passed in is the view centre read by OnPresetChosen at the time of the choice, not
  // the record's earlier centre.
  FillShapeDefaults(params, centre.h, centre.v);
  params.currentPage = kept.currentPage;
  params.viewZoom = kept.viewZoom;
  params.runFromGo = kept.runFromGo;
  params.savedBoundsLeft = kept.savedBoundsLeft;
  params.savedBoundsTop = kept.savedBoundsTop;
  params.savedBoundsRight = kept.savedBoundsRight;
  params.savedBoundsBottom = kept.savedBoundsBottom;
  params.boundsSaved = kept.boundsSaved;
  // Written after the defaults so the chosen index survives them; ApplyPreset is then called with
  // this same value.
  params.presetIndex = index;
}

// An index with no row applies nothing.
void ApplyPreset(P& params, std::int32_t index) {
  // Negative or past-the-end indices return here and leave the record at its reset values; index
  // 0, Reset, passes but its row holds only default Settings.
  if (index < 0 || index >= static_cast<std::int32_t>(std::size(kPresets))) return;
  // All 13 places are walked, and settings apply in row order, so a field listed twice would keep
  // its later value. Example: index 9, Thinner, sets scaleX to 50, which ComputeRunConstants later
  // turns into sx = 0.5.
  for (const Setting& setting : kPresets[index].settings) setting.ApplyTo(params);
}

}  // namespace

// The span views the static kNames array, so it stays valid for as long as the program runs.
std::span<const char* const> PresetNames() { return kNames; }

void API_CALL OnPresetChosen(ItemRef item, NotifierRef notifier) noexcept {
  const DialogRecord at = RecordOf(item);
  // With no record the procedure returns before the default notify, so the popup gets no default
  // handling either.
  if (!at.params) return;
  P& params = *at.params;
  // The item's default handling runs before its value is read.
  shell::admItemSuite()->DefaultNotify(item, notifier);
  // The view centre is read before the reset that uses it.
  const RealPoint centre = CurrentViewCentre();
  // Reads the popup through its item row into the record; the next two lines take the result from
  // params.presetIndex.
  ReadItemValue(item, *FindItemRow(kPresetPopup), params);
  PresetReset(params, centre, params.presetIndex);
  ApplyPreset(params, params.presetIndex);
  // The full write pushes every field back into the dialog, since a preset may change fields shown
  // on any page.
  WriteDialog(at.dialog, params, WriteForm::kFull);
  // The page is refreshed only after the new values are in the dialog.
  RefreshPage(at.dialog, params);
}

}  // namespace shape
