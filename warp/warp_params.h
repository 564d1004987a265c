// The settings record of the warp filter, kept by the host as 100 raw bytes between
// invocations: 25 little-endian 32-bit words (reals, integers and booleans), no padding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "shell/record_fields.h"

namespace warp {

// The field order and types fix the bytes the host stores, so adding, moving or retyping a field
// changes every saved record. The static_asserts and the field table must change with it. Booleans
// are int32 words, nonzero meaning on.
struct WarpParams {
  std::int32_t expandAppearance;
  std::int32_t expandPattern;
  std::int32_t expandGradient;
  std::int32_t randomHorizontalDistort;
  std::int32_t randomVerticalDistort;
  std::int32_t randomBend;
  std::int32_t preview;
  std::int32_t horizontalWarp;
  std::int32_t verticalWarp;
  std::int32_t currentPage;
  std::int32_t presetIndex;
  // Passes per object; the variation buttons hold it to 1..20.
  std::int32_t repeatCount;
  // 0 draws a random style for every envelope. A warp is set only for 1 to 15, so a random draw of
  // 0 keeps the box's shape.
  std::int32_t warpStyle;
  float viewZoom;
  // Percentages, scaled by 0.01 for the envelope: bend 50 becomes 0.5.
  float bend;
  float horizontalDistort;
  float verticalDistort;
  std::int32_t fidelity;
  // Its offset is given to the shell; 1 marks the Go pass, 0 a preview.
  std::int32_t runFromGo;
  // When Go runs with this set, ApplyWarp keeps the last preview as the result and clears the
  // flag.
  std::int32_t previewActive;
  std::int32_t savedBoundsLeft;
  std::int32_t savedBoundsTop;
  std::int32_t savedBoundsRight;
  std::int32_t savedBoundsBottom;
  std::int32_t boundsSaved;
};

static_assert(sizeof(WarpParams) == 100);
static_assert(offsetof(WarpParams, expandAppearance) == 0);
static_assert(offsetof(WarpParams, expandPattern) == 4);
static_assert(offsetof(WarpParams, expandGradient) == 8);
static_assert(offsetof(WarpParams, randomHorizontalDistort) == 12);
static_assert(offsetof(WarpParams, randomVerticalDistort) == 16);
static_assert(offsetof(WarpParams, randomBend) == 20);
static_assert(offsetof(WarpParams, preview) == 24);
static_assert(offsetof(WarpParams, horizontalWarp) == 28);
static_assert(offsetof(WarpParams, verticalWarp) == 32);
static_assert(offsetof(WarpParams, currentPage) == 36);
static_assert(offsetof(WarpParams, presetIndex) == 40);
static_assert(offsetof(WarpParams, repeatCount) == 44);
static_assert(offsetof(WarpParams, warpStyle) == 48);
static_assert(offsetof(WarpParams, viewZoom) == 52);
static_assert(offsetof(WarpParams, bend) == 56);
static_assert(offsetof(WarpParams, horizontalDistort) == 60);
static_assert(offsetof(WarpParams, verticalDistort) == 64);
static_assert(offsetof(WarpParams, fidelity) == 68);
static_assert(offsetof(WarpParams, runFromGo) == 72);
static_assert(offsetof(WarpParams, previewActive) == 76);
static_assert(offsetof(WarpParams, savedBoundsLeft) == 80);
static_assert(offsetof(WarpParams, savedBoundsTop) == 84);
static_assert(offsetof(WarpParams, savedBoundsRight) == 88);
static_assert(offsetof(WarpParams, savedBoundsBottom) == 92);
static_assert(offsetof(WarpParams, boundsSaved) == 96);

// Every field with its offset, kind and new-record default.
std::span<const shell::FieldInfo> WarpParamsFields();

void FillWarpDefaults(WarpParams& params);

}  // namespace warp
