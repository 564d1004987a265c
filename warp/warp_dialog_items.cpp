/*
 * Describes the warp dialog as constant tables. Each ItemRow gives an item's ID, type and
 * rectangle, the WarpParams field it shows (through a member pointer), an optional spin format,
 * its notification or track procedure, its text and whether it starts visible; set-up creates the
 * rows in table order. PageRow groups item IDs into three pages, and two order lists fix which
 * fields reading and writing the dialog touch, and in what sequence. The exported functions only
 * hand out spans over these tables or search them, so the data lives for the whole program.
 */
#include "warp/warp_dialog_items.h"

#include <algorithm>
#include <array>

#include "warp/warp_dialog_handlers.h"
#include "warp/warp_presets_and_variations.h"
#include "warp/warp_value_buttons.h"

namespace warp {
namespace {

// Each helper fills the one member pointer that matches its kind and leaves the other null. Real
// is the only one that uses the float pointer, and a popup binds the int32 index of its selected
// entry.
constexpr FieldBinding Boolean(std::int32_t WarpParams::*word) {
  return {ValueKind::Boolean, word, nullptr};
}
constexpr FieldBinding Integer(std::int32_t WarpParams::*word) {
  return {ValueKind::Integer, word, nullptr};
}
constexpr FieldBinding Real(float WarpParams::*real) { return {ValueKind::Real, nullptr, real}; }
constexpr FieldBinding PopupEntry(std::int32_t WarpParams::*word) {
  return {ValueKind::PopupEntry, word, nullptr};
}

// The fields are real, min, max, decimals and valueLast. Repeat counts run from 1 to 10 as
// integers, and the three distortion edits run from -100 to 100 with two decimals.
constexpr SpinFormat kRepeatFormat = {false, 1, 10, 0, false};
constexpr SpinFormat kPercentFormat = {true, -100, 100, 2, false};
// Fidelity is an integer from 0 to 100; its edit starts hidden on the Options page.
constexpr SpinFormat kFidelityFormat = {false, 0, 100, 0, false};
// Zoom is the only format with valueLast, so set-up writes viewZoom after setting the 1 to 500
// range and precision rather than before.
constexpr SpinFormat kZoomFormat = {true, 1, 500, 2, true};

// Entry IDs are the warp style numbers given to the host.
constexpr std::array<const char*, 16> kStyleNames = {
    "Random warp", "Arc",         "Arc lower", "Arc upper", "Arch", "Bulge",
    "Shell lower", "Shell upper", "Flag",      "Wave",      "Fish", "Rise",
    "Fish eye",    "Inflate",     "Squeeze",   "Twist"};

// FillPopup gives each entry its index as ID, so presetIndex 0 selects Reset and 2 selects
// MultiArc; choosing an entry runs OnWarpPresetChosen rather than the value handler.
constexpr std::array<const char*, 3> kPresetNames = {"Reset", "Multiwarp", "MultiArc"};

using P = WarpParams;

// In the order of creation.
// clang-format off
const std::array kItems = std::to_array<ItemRow>({
    {.id = kRepeatEdit, .type = kItemSpinEdit, .rect = {150, 60, 210, 80},
     .value = Integer(&P::repeatCount), .spin = kRepeatFormat, .notify = OnWarpValueChanged},
    {.id = kBendEdit, .type = kItemSpinEdit, .rect = {150, 82, 210, 102},
     .value = Real(&P::bend), .spin = kPercentFormat, .notify = OnWarpValueChanged},
    {.id = kHorizontalDistortEdit, .type = kItemSpinEdit, .rect = {150, 104, 210, 124},
     .value = Real(&P::horizontalDistort), .spin = kPercentFormat, .notify = OnWarpValueChanged},
    {.id = kVerticalDistortEdit, .type = kItemSpinEdit, .rect = {150, 126, 210, 146},
     .value = Real(&P::verticalDistort), .spin = kPercentFormat, .notify = OnWarpValueChanged},
    {.id = kZoomEdit, .type = kItemSpinEdit, .rect = {280, 275, 340, 295},
     .value = Real(&P::viewZoom), .spin = kZoomFormat, .notify = OnWarpZoomChanged},
    {.id = kFidelityEdit, .type = kItemSpinEdit, .rect = {150, 115, 210, 135},
     .value = Integer(&P::fidelity), .spin = kFidelityFormat, .notify = OnWarpValueChanged,
     .shown = false},
    {.id = kRepeatLabel, .type = kItemTextStatic, .rect = {10, 60, 140, 80},
     .text = "Repeat warps"},
    {.id = kBendLabel, .type = kItemTextStatic, .rect = {10, 82, 140, 102},
     .text = "Bend"},
    {.id = kHorizontalDistortLabel, .type = kItemTextStatic, .rect = {10, 104, 140, 124},
     .text = "Horizontal distort"},
    {.id = kVerticalDistortLabel, .type = kItemTextStatic, .rect = {10, 126, 140, 146},
     .text = "Vertical distort"},
    {.id = kFidelityLabel, .type = kItemTextStatic, .rect = {10, 115, 140, 135},
     .text = "Warp fidelity", .shown = false},
    {.id = kPresetPopup, .type = kItemPopupList, .rect = {260, 240, 340, 260},
     .value = PopupEntry(&P::presetIndex), .notify = OnWarpPresetChosen,
     .entries = kPresetNames},
    {.id = kStylePopup, .type = kItemPopupList, .rect = {10, 160, 160, 180},
     .value = PopupEntry(&P::warpStyle), .notify = OnWarpValueChanged,
     .entries = kStyleNames},
    {.id = kOkButton, .type = kItemTextPushButton, .rect = {260, 10, 340, 30},
     .notify = OnWarpOk, .text = "OK"},
    {.id = kCancelButton, .type = kItemTextPushButton, .rect = {260, 40, 340, 60},
     .text = "Cancel"},
    {.id = kShuffleButton, .type = kItemTextPushButton, .rect = {260, 70, 340, 90},
     .notify = OnWarpValueChanged, .text = "Shuffle"},
    {.id = kTumbleButton, .type = kItemTextPushButton, .rect = {260, 100, 340, 120},
     .notify = OnWarpTumble, .text = "Tumble"},
    {.id = kTweakButton, .type = kItemTextPushButton, .rect = {260, 130, 340, 150},
     .notify = OnWarpTweakJitterBoost, .text = "Tweak"},
    {.id = kJitterButton, .type = kItemTextPushButton, .rect = {260, 160, 340, 180},
     .notify = OnWarpTweakJitterBoost, .text = "Jitter"},
    {.id = kBoostButton, .type = kItemTextPushButton, .rect = {260, 190, 340, 210},
     .notify = OnWarpTweakJitterBoost, .text = "Boost"},
    {.id = kPreviewBox, .type = kItemTextCheckBox, .rect = {260, 220, 340, 234},
     .value = Boolean(&P::preview), .notify = OnWarpValueChanged, .text = "Preview"},
    {.id = kHorizontalWarpRadio, .type = kItemTextRadioButton, .rect = {10, 70, 220, 90},
     .value = Boolean(&P::horizontalWarp), .notify = OnWarpValueChanged,
     .text = "Horizontal warp", .shown = false},
    {.id = kVerticalWarpRadio, .type = kItemTextRadioButton, .rect = {10, 91, 220, 111},
     .value = Boolean(&P::verticalWarp), .notify = OnWarpValueChanged,
     .text = "Vertical warp", .shown = false},
    {.id = kExpandAppearanceBox, .type = kItemTextCheckBox, .rect = {10, 140, 220, 154},
     .value = Boolean(&P::expandAppearance), .notify = OnWarpValueChanged,
     .text = "Expand appearance", .shown = false},
    {.id = kExpandPatternBox, .type = kItemTextCheckBox, .rect = {10, 157, 220, 171},
     .value = Boolean(&P::expandPattern), .notify = OnWarpValueChanged,
     .text = "Expand pattern", .shown = false},
    {.id = kExpandGradientBox, .type = kItemTextCheckBox, .rect = {10, 174, 220, 188},
     .value = Boolean(&P::expandGradient), .notify = OnWarpValueChanged,
     .text = "Expand gradient", .shown = false},
    {.id = kRandomBendBox, .type = kItemTextCheckBox, .rect = {10, 60, 220, 74},
     .value = Boolean(&P::randomBend), .notify = OnWarpValueChanged,
     .text = "Bend(R)", .shown = false},
    {.id = kRandomHorizontalDistortBox, .type = kItemTextCheckBox, .rect = {10, 77, 220, 91},
     .value = Boolean(&P::randomHorizontalDistort), .notify = OnWarpValueChanged,
     .text = "Horizontal distort(R)", .shown = false},
    {.id = kRandomVerticalDistortBox, .type = kItemTextCheckBox, .rect = {10, 94, 220, 108},
     .value = Boolean(&P::randomVerticalDistort), .notify = OnWarpValueChanged,
     .text = "Vertical distort(R)", .shown = false},
    {.id = kWarpPageButton, .type = kItemPicturePushButton, .rect = {10, 5, 60, 35},
     .notify = OnWarpPageButton},
    {.id = kOptionsPageButton, .type = kItemPicturePushButton, .rect = {80, 5, 130, 35},
     .notify = OnWarpPageButton},
    {.id = kSettingsPageButton, .type = kItemPicturePushButton, .rect = {150, 5, 200, 35},
     .notify = OnWarpPageButton},
    {.id = kWarpPageLabel, .type = kItemTextStatic, .rect = {10, 40, 79, 55},
     .text = "Warp"},
    {.id = kOptionsPageLabel, .type = kItemTextStatic, .rect = {80, 40, 149, 55},
     .text = "Options"},
    {.id = kSettingsPageLabel, .type = kItemTextStatic, .rect = {150, 40, 220, 55},
     .text = "Settings"},
    {.id = kPickRepeatButton, .type = kItemPicturePushButton, .rect = {220, 60, 240, 80},
     .track = OnWarpValueButtonTrack},
    {.id = kPickBendButton, .type = kItemPicturePushButton, .rect = {220, 82, 240, 102},
     .track = OnWarpValueButtonTrack},
    {.id = kPickHorizontalDistortButton, .type = kItemPicturePushButton,
     .rect = {220, 104, 240, 124}, .track = OnWarpValueButtonTrack},
    {.id = kPickVerticalDistortButton, .type = kItemPicturePushButton,
     .rect = {220, 126, 240, 146}, .track = OnWarpValueButtonTrack},
});

// Page 1 items. OnWarpPageButton shows the items of the current page and hides those of the other
// two. Items listed on no page, such as Preview, the zoom edit and the Shuffle to Boost buttons,
// are never touched by page switching.
constexpr std::array<std::int32_t, 13> kWarpPageItems = {
    kRepeatEdit, kBendEdit, kHorizontalDistortEdit, kVerticalDistortEdit, kStylePopup,
    kRepeatLabel, kBendLabel, kHorizontalDistortLabel, kVerticalDistortLabel,
    kPickRepeatButton, kPickBendButton, kPickHorizontalDistortButton, kPickVerticalDistortButton};
// Page 2 items. Their rows all set shown = false, so only page 1 is visible before the first
// refresh.
constexpr std::array<std::int32_t, 7> kOptionsPageItems = {
    kHorizontalWarpRadio, kVerticalWarpRadio, kFidelityEdit, kFidelityLabel,
    kExpandAppearanceBox, kExpandPatternBox, kExpandGradientBox};
// Page 3 items, likewise created hidden.
constexpr std::array<std::int32_t, 3> kSettingsPageItems = {
    kRandomBendBox, kRandomHorizontalDistortBox, kRandomVerticalDistortBox};

// Rows hold page, button, label, firstNotified and items. RefreshWarpPage notifies firstNotified
// and then the button, so on page 2 the Horizontal warp radio's handler re-reads the dialog before
// the page is shown. Every firstNotified item uses OnWarpValueChanged.
constexpr std::array<PageRow, 3> kPages = {{
    {1, kWarpPageButton, kWarpPageLabel, kRepeatEdit, kWarpPageItems},
    {2, kOptionsPageButton, kOptionsPageLabel, kHorizontalWarpRadio, kOptionsPageItems},
    {3, kSettingsPageButton, kSettingsPageLabel, kRandomBendBox, kSettingsPageItems},
}};

// Fifteen bound items are read back into the record. The zoom edit and the preset popup are left
// out, so ReadWarpDialog never overwrites viewZoom or presetIndex.
constexpr std::array<std::int32_t, 15> kReadOrder = {
    kStylePopup, kPreviewBox, kRepeatEdit, kBendEdit, kHorizontalDistortEdit,
    kVerticalDistortEdit, kHorizontalWarpRadio, kVerticalWarpRadio, kFidelityEdit,
    kRandomBendBox, kRandomHorizontalDistortBox, kRandomVerticalDistortBox,
    kExpandAppearanceBox, kExpandPatternBox, kExpandGradientBox};

// As the read order, but the expand switches before the random ones.
constexpr std::array<std::int32_t, 15> kWriteOrder = {
    kStylePopup, kPreviewBox, kRepeatEdit, kBendEdit, kHorizontalDistortEdit,
    kVerticalDistortEdit, kHorizontalWarpRadio, kVerticalWarpRadio, kFidelityEdit,
    kExpandAppearanceBox, kExpandPatternBox, kExpandGradientBox,
    kRandomBendBox, kRandomHorizontalDistortBox, kRandomVerticalDistortBox};
// clang-format on

}  // namespace

// A span over the static table, in creation order and valid for the whole program.
std::span<const ItemRow> WarpItemRows() { return kItems; }

// Linear search over the rows. For example, 35 finds the preset popup row and 40 the Repeat label,
// while an ID such as 44, which is absent from the table, gives null.
const ItemRow* FindWarpItemRow(std::int32_t id) {
  const auto it =
      std::find_if(kItems.begin(), kItems.end(), [id](const ItemRow& row) { return row.id == id; });
  return it == kItems.end() ? nullptr : &*it;
}

// The three pages in order 1, 2, 3; PageFor falls back to the first of them.
std::span<const PageRow> WarpPages() { return kPages; }

// ReadWarpDialog walks this list. IDs without a row in kItems would be skipped, but every listed
// ID has one.
std::span<const std::int32_t> WarpReadOrder() { return kReadOrder; }
std::span<const std::int32_t> WarpWriteOrder() { return kWriteOrder; }

}  // namespace warp
