#include "shape/tracking_buttons.h"

#include <cstdint>
#include <optional>

#include "shape/current_view.h"
#include "shape/dialog_pages.h"
#include "shape/dialog_record.h"
#include "shell/suite_slots.h"

namespace shape {

namespace {

using P = ShapeParams;

// The value is `constant - x * factor` in single precision, x being the horizontal artwork
// coordinate under the mouse. The angles' constants are their spin edits' minimums, so x = 0
// gives the minimum and every 5 units of x add one degree; the radii take x itself.
struct ValueButton {
  std::int32_t button;
  std::int32_t spinEdit;
  float P::*field;
  float constant;
  float factor;
};

constexpr ValueButton kValueButtons[] = {
    {170, 4, &P::coreRadius, 0.0f, -1.0f},
    {171, 5, &P::outerRadius, 0.0f, -1.0f},
    {172, 8, &P::outerInHandleAngle, -90.0f, -0.2f},
    {173, 9, &P::outerOutHandleAngle, -90.0f, -0.2f},
    {174, 10, &P::corePointAngle, -180.0f, -0.2f},
    {175, 11, &P::coreHandleAngle, -89.0f, -0.2f},
    {176, 52, &P::coreInterpolation, -100.0f, -0.2f},
    {177, 51, &P::outerInterpolation, -100.0f, -0.2f},
};

// The horizontal artwork coordinate of the current event's mouse position in the current
// view; none when the host cannot tell it.
std::optional<float> ArtworkX() {
  IntPoint point = {0, 0};
  if (shell::admTrackerSuite()->GetPoint(nullptr, &point) != kStatusOk) return std::nullopt;
  const DocumentViewHandle view = CurrentView();
  RealPoint artwork = {0.0f, 0.0f};
  if (!view ||
      shell::documentViewSuite()->ViewPointToArtworkPoint(view, &point, &artwork) != kStatusOk)
    return std::nullopt;
  return artwork.h;
}

void TakeValue(const DialogRecord& at, ItemRef item, float x) {
  for (const ValueButton& row : kValueButtons) {
    if (item != ItemOf(at.dialog, row.button)) continue;
    const float value = row.constant - x * row.factor;
    at.params->*row.field = value;
    shell::admItemSuite()->SetFloatValue(ItemOf(at.dialog, row.spinEdit), value);
    return;
  }
}

}  // namespace

int32_t API_CALL OnValueButtonTrack(ItemRef item, TrackerRef tracker) noexcept {
  const DialogRecord at = RecordOf(item);
  if (!at.params) return 1;
  // The modifiers and the point are read from the current event; the tracker goes only to the
  // toolkit's default tracking.
  if (shell::admTrackerSuite()->GetModifiers(nullptr) & kModifierPickValue) {
    shell::admItemSuite()->DefaultTrack(item, tracker);
    if (const std::optional<float> x = ArtworkX()) TakeValue(at, item, *x);
  }
  RefreshPage(at.dialog, *at.params);
  return 1;
}

}  // namespace shape
