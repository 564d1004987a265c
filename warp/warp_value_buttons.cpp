#include "warp/warp_value_buttons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "shell/suite_slots.h"
#include "warp/warp_dialog_items.h"
#include "warp/warp_dialog_values.h"

namespace warp {
namespace {

// A value button and the value item beside it: the item's record field becomes
// offset + scale x (one coordinate of the artwork point under the mouse), with no limits.
struct PickRow {
  std::int32_t button;
  std::int32_t target;
  bool fromY;
  double scale;
  double offset;
};
constexpr std::array<PickRow, 4> kPickRows = {{
    {kPickRepeatButton, kRepeatEdit, false, 0.05, 0.0},
    {kPickBendButton, kBendEdit, false, 0.2, -100.0},
    {kPickHorizontalDistortButton, kHorizontalDistortEdit, false, 0.2, -100.0},
    {kPickVerticalDistortButton, kVerticalDistortEdit, true, 0.2, -100.0},
}};

// The integer part, held to the int32 range so that a far-away point cannot make the
// conversion undefined.
std::int32_t IntegerPart(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<std::int32_t>(std::clamp(std::trunc(value), -2147483648.0, 2147483647.0));
}

// The artwork point under the mouse of the current tracking event, through the front view.
std::optional<RealPoint> ArtworkPointUnderMouse() {
  IntPoint viewPoint{};
  if (shell::admTrackerSuite()->GetPoint(nullptr, &viewPoint) != kStatusOk) return std::nullopt;
  const DocumentViewSuite* views = shell::documentViewSuite();
  DocumentViewHandle view = nullptr;
  RealPoint artworkPoint{};
  if (!views || views->GetNthDocumentView(0, &view) != kStatusOk ||
      views->ViewPointToArtworkPoint(view, &viewPoint, &artworkPoint) != kStatusOk)
    return std::nullopt;
  return artworkPoint;
}

void Pick(const WarpDialog& at, const PickRow& row, RealPoint point) {
  const ItemRow* target = FindWarpItemRow(row.target);
  const double value = row.offset + row.scale * (row.fromY ? point.v : point.h);
  if (target->value.kind == ValueKind::Integer)
    at.params->*target->value.word = IntegerPart(value);
  else
    at.params->*target->value.real = static_cast<float>(value);
  WriteItemValue(ItemOf(at.dialog, row.target), target->value, *at.params);
}

}  // namespace

// The toolkit calls this for every tracking event on the button; only events with the pick
// modifier take a value, but every event refreshes the page (and so previews again).
int32_t API_CALL OnWarpValueButtonTrack(ItemRef item, TrackerRef tracker) noexcept {
  const WarpDialog at = WarpDialogOf(item);
  if (!at.params) return 1;
  if (shell::admTrackerSuite()->GetModifiers(nullptr) & kModifierPickValue) {
    shell::admItemSuite()->DefaultTrack(item, tracker);
    if (const std::optional<RealPoint> point = ArtworkPointUnderMouse()) {
      for (const PickRow& row : kPickRows) {
        if (item == ItemOf(at.dialog, row.button)) Pick(at, row, *point);
      }
    }
  }
  RefreshWarpPage(at.dialog, *at.params);
  return 1;
}

}  // namespace warp
