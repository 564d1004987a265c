// The items of the shape dialog as a table: one row per item, in the order in which the
// set-up creates them, with the record field each one shows and the procedure it gets.
#pragma once

#include <cstdint>
#include <span>

#include "api/records.h"
#include "shape/shape_params.h"

namespace shape {

enum class ItemKind : std::uint8_t {
  kRealSpin,   // "ADM Spin Edit Type" with a real value, two decimals
  kWholeSpin,  // "ADM Spin Edit Type" with an integer value
  kLabel,      // "ADM Text Static Type"
  kPopup,      // "ADM Popup List Type"
  kButton,     // "ADM Text Push Button Type"
  kCheck,      // "ADM Text Check Box Type"
  kPicture,    // "ADM Picture Push Button Type", with no picture
};

// The procedure an item gets when it is created.
enum class Handler : std::uint8_t {
  kNone,        // the toolkit's default behaviour
  kCommon,      // OnValueChanged
  kZoom,        // OnZoomChanged
  kOk,          // OnOk
  kPreset,      // OnPresetChosen
  kTumble,      // OnTumble
  kVariation,   // OnTweakJitterBoost
  kPageSwitch,  // OnPageChosen
  kValueTrack,  // OnValueButtonTrack, a track procedure
};

// What the dialog's shared routines do with the item's value once the dialog is open.
enum class Sync : std::uint8_t {
  kNone,        // no value, or shown at open only (the zoom and the preset popup)
  kPreview,     // the Preview check box: written by both forms of WriteDialog, read on its own
  kEveryWrite,  // read by ReadDialog, written by both forms of WriteDialog
  kFullWrite,   // read by ReadDialog, written by the full form of WriteDialog only
};

// A real spin edit normally gets its range before its value; a few get the value first.
enum class SpinOrder : std::uint8_t { kRangeFirst, kValueFirst };

struct ItemRow {
  std::int32_t id = 0;
  ItemKind kind = ItemKind::kLabel;
  IntRect rect = {0, 0, 0, 0};                // left, top, right, bottom in dialog pixels
  float ShapeParams::*real = nullptr;          // field of a real spin edit
  std::int32_t ShapeParams::*whole = nullptr;  // field of an integer spin edit, check box or popup
  float min = 0.0f, max = 0.0f;                // range of a spin edit
  const char* text = nullptr;                  // labels, buttons and check boxes
  Handler handler = Handler::kNone;
  Sync sync = Sync::kNone;
  SpinOrder order = SpinOrder::kRangeFirst;
};

std::span<const ItemRow> DialogItems();

// The row of the item with this ID; null when the dialog has no such item.
const ItemRow* FindItemRow(std::int32_t id);

// A popup list's entries, filled by the set-up in the order of the popup table. Each entry's
// ID is its position.
struct PopupRow {
  std::int32_t id;
  std::span<const char* const> entries;
  bool commonNotifyWhenFilled;  // the popup gets OnValueChanged only once its list is filled
};

std::span<const PopupRow> DialogPopups();

}  // namespace shape
