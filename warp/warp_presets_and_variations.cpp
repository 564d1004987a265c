#include "warp/warp_presets_and_variations.h"

#include <algorithm>
#include <array>

#include "shell/suite_slots.h"
#include "warp/warp_dialog_items.h"
#include "warp/warp_dialog_values.h"

namespace warp {
namespace {

// What a preset sets on top of the reset values, by entry ID of popup 35.
struct Preset {
  std::int32_t repeatCount;
  std::int32_t warpStyle;  // 0 = a random style for every pass
};
constexpr std::array<Preset, 3> kPresets = {{
    {1, 0},   // "Reset"
    {10, 0},  // "Multiwarp"
    {5, 1},   // "MultiArc": "Arc"
}};

// The three percentages that Tweak, Jitter and Boost vary, in the order of their draws.
constexpr std::array<float WarpParams::*, 3> kPercentages = {
    &WarpParams::bend, &WarpParams::horizontalDistort, &WarpParams::verticalDistort};

constexpr std::int32_t kMaxVariedRepeatCount = 20;
constexpr std::int32_t kMaxWarpStyle = 15;

float Rnd() { return shell::randomSuite()->FloatRnd(); }

// The expand switches, currentPage and viewZoom keep their values.
void ResetWarpSettings(WarpParams& params) {
  params.preview = 1;
  params.previewActive = 0;
  params.repeatCount = 1;
  params.bend = 50;
  params.horizontalDistort = 0;
  params.verticalDistort = 0;
  params.warpStyle = 0;
  params.fidelity = 50;
  params.horizontalWarp = 1;
  params.verticalWarp = 0;
  params.randomBend = 0;
  params.randomHorizontalDistort = 0;
  params.randomVerticalDistort = 0;
}

// scale r, or with a second draw above 70 (of 100) -scale r from a third draw.
float DrawMostlyPositive(float scale) {
  float value = scale * Rnd();
  if (100.0f * Rnd() > 70.0f) value = -scale * Rnd();
  return value;
}

// -1 for a draw above 0.5, else +1.
std::int32_t DrawSign() { return Rnd() > 0.5f ? -1 : 1; }

void Tweak(WarpParams& params) {
  for (float WarpParams::*field : kPercentages) params.*field = -100.0f + 200.0f * Rnd();
}

// Each value draws its sign and then its magnitude.
void Jitter(WarpParams& params) {
  const std::int32_t countSign = DrawSign();
  params.repeatCount += countSign * static_cast<std::int32_t>(2.0f * Rnd());
  for (float WarpParams::*field : kPercentages) {
    const auto sign = static_cast<float>(DrawSign());
    params.*field += sign * (4.0f * Rnd());
  }
}

void Boost(WarpParams& params) {
  params.bend += 2;
  params.horizontalDistort += 2;
  params.repeatCount += 1;
  params.verticalDistort += 2;
}

// The variations go past the items' limits: repeatCount up to 20.
void ClampVariedValues(WarpParams& params) {
  params.repeatCount = std::max(params.repeatCount, 1);
  for (float WarpParams::*field : kPercentages) params.*field = std::max(params.*field, -100.0f);
  params.repeatCount = std::min(params.repeatCount, kMaxVariedRepeatCount);
  for (float WarpParams::*field : kPercentages) params.*field = std::min(params.*field, 100.0f);
  params.warpStyle = std::min(params.warpStyle, kMaxWarpStyle);
}

struct VariationButton {
  std::int32_t id;
  void (*vary)(WarpParams&);
};
constexpr std::array<VariationButton, 3> kVariationButtons = {{
    {kTweakButton, Tweak},
    {kJitterButton, Jitter},
    {kBoostButton, Boost},
}};

void ShowChangedRecord(const WarpDialog& at) {
  WriteWarpDialog(at.dialog, *at.params);
  RefreshWarpPage(at.dialog, *at.params);
}

}  // namespace

void API_CALL OnWarpPresetChosen(ItemRef item, NotifierRef notifier) noexcept {
  shell::admItemSuite()->DefaultNotify(item, notifier);
  const WarpDialog at = WarpDialogOf(item);
  if (!at.params) return;
  const EntryRef chosen =
      shell::admListSuite()->GetActiveEntry(shell::admItemSuite()->GetList(item));
  if (!chosen) return;
  WarpParams& params = *at.params;
  params.presetIndex = shell::admEntrySuite()->GetID(chosen);
  ResetWarpSettings(params);
  if (params.presetIndex >= 0 && params.presetIndex < std::int32_t{kPresets.size()}) {
    const Preset& preset = kPresets[static_cast<std::size_t>(params.presetIndex)];
    params.repeatCount = preset.repeatCount;
    params.warpStyle = preset.warpStyle;
  }
  ShowChangedRecord(at);
}

// Without the host's random numbers (a suite acquired silently when absent) the variation
// buttons change nothing.
void API_CALL OnWarpTumble(ItemRef item, NotifierRef notifier) noexcept {
  shell::admItemSuite()->DefaultNotify(item, notifier);
  const WarpDialog at = WarpDialogOf(item);
  if (!at.params || !shell::randomSuite()) return;
  WarpParams& params = *at.params;
  // From the reset values, of which the draws replace all but the style ("Random warp" unless
  // a style is drawn).
  params.previewActive = 0;
  params.warpStyle = 0;
  params.repeatCount = 1 + static_cast<std::int32_t>(8.0f * Rnd());
  params.bend = DrawMostlyPositive(90.0f);
  params.horizontalDistort = DrawMostlyPositive(100.0f);
  params.verticalDistort = DrawMostlyPositive(100.0f);
  if (100.0f * Rnd() > 60.0f) {
    // 17 possible draws for 16 entries: a 16 becomes "Random warp".
    const auto style = static_cast<std::int32_t>(17.0f * Rnd());
    params.warpStyle = style > kMaxWarpStyle ? 0 : style;
  }
  ShowChangedRecord(at);
}

void API_CALL OnWarpTweakJitterBoost(ItemRef item, NotifierRef notifier) noexcept {
  shell::admItemSuite()->DefaultNotify(item, notifier);
  const WarpDialog at = WarpDialogOf(item);
  if (!at.params || !shell::randomSuite()) return;
  for (const VariationButton& button : kVariationButtons) {
    if (item == ItemOf(at.dialog, button.id)) {
      button.vary(*at.params);
      break;
    }
  }
  ClampVariedValues(*at.params);
  ShowChangedRecord(at);
}

}  // namespace warp
