// The warp dialog as tables: its items in the order of creation, the record field each one
// shows, its pages and the entries of its two popup lists.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "api/dialog_suites.h"
#include "shell/item_values.h"
#include "warp/warp_params.h"

namespace warp {

enum WarpItemId : std::int32_t {
  kOkButton = kDialogOkItem,
  kCancelButton = kDialogCancelItem,
  kPreviewBox = 3,
  kRepeatEdit = 4,
  kBendEdit = 5,
  kHorizontalDistortEdit = 6,
  kVerticalDistortEdit = 7,
  kFidelityEdit = 8,
  kZoomEdit = 9,
  kShuffleButton = 30,
  kTumbleButton = 31,
  kTweakButton = 32,
  kJitterButton = 33,
  kBoostButton = 34,
  kPresetPopup = 35,
  kStylePopup = 36,
  kRepeatLabel = 40,
  kBendLabel = 41,
  kHorizontalDistortLabel = 42,
  kVerticalDistortLabel = 43,
  kFidelityLabel = 45,
  kWarpPageButton = 60,
  kOptionsPageButton = 61,
  kSettingsPageButton = 62,
  kWarpPageLabel = 63,
  kOptionsPageLabel = 64,
  kSettingsPageLabel = 65,
  kHorizontalWarpRadio = 70,
  kVerticalWarpRadio = 71,
  kRandomBendBox = 72,
  kRandomHorizontalDistortBox = 73,
  kRandomVerticalDistortBox = 74,
  kExpandAppearanceBox = 75,
  kExpandPatternBox = 76,
  kExpandGradientBox = 77,
  kPickRepeatButton = 90,
  kPickBendButton = 91,
  kPickHorizontalDistortButton = 92,
  kPickVerticalDistortButton = 93,
};

// How an item shows its record field. A popup list selects the entry at the field's index
// and gives back the ID of its active entry.
using ValueKind = shell::ItemValue;

struct FieldBinding {
  ValueKind kind = ValueKind::None;
  std::int32_t WarpParams::*word = nullptr;  // Boolean, Integer, PopupEntry
  float WarpParams::*real = nullptr;         // Real
};

// Units, range and decimals of a spin edit. Integer edits get an integer range and no
// decimals. The zoom edit takes its value after its format, every other one before it.
struct SpinFormat {
  bool real;
  float min;
  float max;
  std::int32_t decimals;
  bool valueLast;
};

struct ItemRow {
  std::int32_t id;
  const char* type;
  IntRect rect;
  FieldBinding value = {};
  std::optional<SpinFormat> spin = std::nullopt;
  NotifyProc notify = nullptr;
  TrackProc track = nullptr;
  const char* text = nullptr;
  bool shown = true;
  std::span<const char* const> entries = {};  // popup lists; each entry's ID is its index
};

// A page, the button that shows it, the label that turns bold with it and its items.
// firstNotified is the item whose notification re-reads the dialog when the page is
// refreshed.
struct PageRow {
  std::int32_t page;
  std::int32_t button;
  std::int32_t label;
  std::int32_t firstNotified;
  std::span<const std::int32_t> items;
};

std::span<const ItemRow> WarpItemRows();
// The row of an item of the table; null for any other ID.
const ItemRow* FindWarpItemRow(std::int32_t id);

std::span<const PageRow> WarpPages();

// The items ReadWarpDialog reads and WriteWarpDialog writes, each in its own order.
std::span<const std::int32_t> WarpReadOrder();
std::span<const std::int32_t> WarpWriteOrder();

}  // namespace warp
