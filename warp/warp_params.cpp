/*
 * Describes each of the record's 25 words to the shell's generic record code: name, byte offset,
 * kind, new-record default and a last number. Where a field has a dialog item, that number is its
 * ID (35 for presetIndex). It is 0 for currentPage and the fields from runFromGo on.
 * FillWarpDefaults hands this table to the shell to fill a fresh record.
 */
#include "warp/warp_params.h"

#include <array>

namespace warp {

namespace {
using shell::FieldKind;

// These offsets must agree with the static_asserts in the header. std::nullopt marks the fields
// given no default: runFromGo and the four saved bounds.
constexpr auto kFields = std::to_array<shell::FieldInfo>({
    {"expandAppearance", 0, FieldKind::Boolean, 0, 75},
    {"expandPattern", 4, FieldKind::Boolean, 0, 76},
    {"expandGradient", 8, FieldKind::Boolean, 0, 77},
    {"randomHorizontalDistort", 12, FieldKind::Boolean, 0, 73},
    {"randomVerticalDistort", 16, FieldKind::Boolean, 0, 74},
    {"randomBend", 20, FieldKind::Boolean, 0, 72},
    {"preview", 24, FieldKind::Boolean, 1, 3},
    {"horizontalWarp", 28, FieldKind::Boolean, 1, 70},
    {"verticalWarp", 32, FieldKind::Boolean, 0, 71},
    {"currentPage", 36, FieldKind::Integer, 1, 0},
    {"presetIndex", 40, FieldKind::Integer, 0, 35},
    {"repeatCount", 44, FieldKind::Integer, 1, 4},
    {"warpStyle", 48, FieldKind::Integer, 0, 36},
    {"viewZoom", 52, FieldKind::Real, 100.0, 9},
    {"bend", 56, FieldKind::Real, 50.0, 5},
    {"horizontalDistort", 60, FieldKind::Real, 0.0, 6},
    {"verticalDistort", 64, FieldKind::Real, 0.0, 7},
    {"fidelity", 68, FieldKind::Integer, 50, 8},
    {"runFromGo", 72, FieldKind::Boolean, std::nullopt, 0},
    {"previewActive", 76, FieldKind::Boolean, 0, 0},
    {"savedBoundsLeft", 80, FieldKind::Integer, std::nullopt, 0},
    {"savedBoundsTop", 84, FieldKind::Integer, std::nullopt, 0},
    {"savedBoundsRight", 88, FieldKind::Integer, std::nullopt, 0},
    {"savedBoundsBottom", 92, FieldKind::Integer, std::nullopt, 0},
    {"boundsSaved", 96, FieldKind::Boolean, 0, 0},
});
}  // namespace

std::span<const shell::FieldInfo> WarpParamsFields() { return kFields; }

void FillWarpDefaults(WarpParams& params) { shell::ApplyDefaults(&params, kFields); }

}  // namespace warp
