#include "shape/variation_buttons.h"

#include <cstdint>

#include "shape/dialog_pages.h"
#include "shape/dialog_record.h"
#include "shape/dialog_values.h"
#include "shape/random_draws.h"
#include "shell/suite_slots.h"

namespace shape {

namespace {

using P = ShapeParams;

// Passes when 100 r is strictly above the threshold: Chance(70) passes 30 times in 100.
bool Chance(float threshold) { return 100.0f * Rnd() > threshold; }

// The order of the draws is part of each button's algorithm, so a formula with two draws
// makes each in its own statement.

// a r1 - b r2, r1 drawn first.
float TwoDraws(float a, float b) {
  const float r1 = Rnd();
  const float r2 = Rnd();
  return a * r1 - b * r2;
}

// 100 + k r1 - k r2, r1 drawn first: a value in (100 - k, 100 + k), most often near 100.
float Spread(float k) {
  const float r1 = Rnd();
  const float r2 = Rnd();
  return 100.0f + k * r1 - k * r2;
}

constexpr float P::*kDirectionFactors[] = {
    &P::coreInDirection1,  &P::coreOutDirection1,  &P::coreInDirection2,  &P::coreOutDirection2,
    &P::coreInDirection3,  &P::coreOutDirection3,  &P::coreInDirection4,  &P::coreOutDirection4,
    &P::outerInDirection1, &P::outerOutDirection1, &P::outerInDirection2, &P::outerOutDirection2,
    &P::outerInDirection3, &P::outerOutDirection3, &P::outerInDirection4, &P::outerOutDirection4};

constexpr float P::*kRadiusScales[] = {
    &P::outerRadiusScale1, &P::outerRadiusScale2, &P::outerRadiusScale3, &P::outerRadiusScale4,
    &P::coreRadiusScale1,  &P::coreRadiusScale2,  &P::coreRadiusScale3,  &P::coreRadiusScale4};

// The "(R)" switches that Tumble sets anew; it leaves every other switch alone.
constexpr std::int32_t P::*kTumbledSwitches[] = {
    &P::randomCoreRadius,  &P::randomOuterRadius,  &P::randomAngle,
    &P::randomCreatePoints, &P::randomScaling,     &P::randomCorner,
    &P::randomWarp,        &P::randomJitterFill,   &P::randomJitterStroke,
    &P::randomJitterWeight, &P::randomJitterCenter, &P::randomJitterScaling};

void ResetGeometry(P& p) {
  p.coreRadius = 50.0f;
  p.outerRadius = 100.0f;
  p.outerInHandleAngle = 33.0f;
  p.outerOutHandleAngle = 33.0f;
  p.corePointAngle = 45.0f;
  p.coreHandleAngle = 25.0f;
  p.scaleX = p.scaleY = 100.0f;
  p.rotation = 0.0f;
  p.shapeCount = 1;
  for (const auto field : kDirectionFactors) p.*field = 100.0f;
  for (const auto field : kRadiusScales) p.*field = 100.0f;
  p.outerInterpolation = p.coreInterpolation = 0.0f;
  p.previewActive = 0;
  for (const auto field : kTumbledSwitches) p.*field = 0;
}

void DrawShape(P& p) {
  p.coreRadius = 200.0f * Rnd();
  p.outerRadius = 400.0f * Rnd();
  p.outerInHandleAngle = 90.0f * Rnd();
  if (Chance(70.0f)) p.outerInHandleAngle = -90.0f * Rnd();
  p.outerOutHandleAngle = 90.0f * Rnd();
  if (Chance(70.0f)) p.outerOutHandleAngle = -90.0f * Rnd();
  if (Chance(60.0f)) p.corePointAngle = TwoDraws(200.0f, 100.0f);
  if (Chance(60.0f)) p.coreHandleAngle = TwoDraws(100.0f, 100.0f);
  if (Chance(60.0f)) {
    p.scaleX = Spread(20.0f);
    p.scaleY = Spread(20.0f);
  }
  if (Chance(80.0f)) p.rotation = 360.0f * Rnd();
  if (Chance(80.0f)) p.shapeCount = 1 + static_cast<std::int32_t>(20.0f * Rnd());
  if (Chance(70.0f))
    for (const auto field : kDirectionFactors) p.*field = Spread(40.0f);
  if (Chance(70.0f))
    for (const auto field : kRadiusScales) p.*field = Spread(40.0f);
  for (const auto field : kTumbledSwitches) p.*field = Chance(90.0f) ? 1 : 0;
  if (Chance(80.0f)) {
    p.outerInterpolation = TwoDraws(200.0f, 100.0f);
    p.coreInterpolation = TwoDraws(200.0f, 100.0f);
  }
}

// The six values that Tweak, Jitter and Boost change: Jitter moves each by up to `step` and
// Boost adds `step`; all three then hold each to its bounds.
struct Varied {
  float P::*field;
  float step;
  float lower, upper;
};

constexpr Varied kVaried[] = {
    {&P::coreRadius, 3.0f, -50.0f, 200.0f},
    {&P::outerRadius, 3.0f, -50.0f, 200.0f},
    {&P::outerInHandleAngle, 1.0f, -90.0f, 90.0f},
    {&P::outerOutHandleAngle, 1.0f, -90.0f, 90.0f},
    {&P::corePointAngle, 1.0f, 0.0f, 90.0f},
    {&P::coreHandleAngle, 1.0f, 0.0f, 89.0f},
};

enum : std::int32_t { kTweak = 62, kJitter = 63, kBoost = 64 };

void Tweak(P& p) {
  p.coreRadius = 200.0f * Rnd() - 20.0f;
  p.outerRadius = 200.0f * Rnd() - 20.0f;
}

void Jitter(P& p) {
  for (const Varied& varied : kVaried) {
    const float sign = DrawSign();
    p.*varied.field += varied.step * sign * Rnd();
  }
}

void Boost(P& p) {
  for (const Varied& varied : kVaried) p.*varied.field += varied.step;
}

// All lower bounds first, then all upper bounds.
void HoldToBounds(P& p) {
  for (const Varied& varied : kVaried)
    if (p.*varied.field < varied.lower) p.*varied.field = varied.lower;
  for (const Varied& varied : kVaried)
    if (p.*varied.field > varied.upper) p.*varied.field = varied.upper;
}

}  // namespace

// Without the host's generator (a host may lack the suite) the buttons do nothing.
void API_CALL OnTumble(ItemRef item, NotifierRef notifier) noexcept {
  const DialogRecord at = RecordOf(item);
  if (!at.params || !shell::randomSuite()) return;
  shell::admItemSuite()->DefaultNotify(item, notifier);
  ResetGeometry(*at.params);
  DrawShape(*at.params);
  WriteDialog(at.dialog, *at.params, WriteForm::kFull);
  RefreshPage(at.dialog, *at.params);
}

void API_CALL OnTweakJitterBoost(ItemRef item, NotifierRef notifier) noexcept {
  const DialogRecord at = RecordOf(item);
  if (!at.params || !shell::randomSuite()) return;
  P& params = *at.params;
  shell::admItemSuite()->DefaultNotify(item, notifier);
  if (item == ItemOf(at.dialog, kTweak)) {
    Tweak(params);
  } else if (item == ItemOf(at.dialog, kJitter)) {
    Jitter(params);
  } else if (item == ItemOf(at.dialog, kBoost)) {
    Boost(params);
  }
  HoldToBounds(params);
  WriteDialog(at.dialog, params, WriteForm::kShort);
  RefreshPage(at.dialog, params);
}

}  // namespace shape
