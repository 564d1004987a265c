#include "warp/warp_params.h"

#include <array>

namespace warp {

namespace {
using shell::FieldKind;

constexpr auto kFields = std::to_array<shell::FieldInfo>({
    {"expandAppearance", 0, FieldKind::Boolean, 0},
    {"expandPattern", 4, FieldKind::Boolean, 0},
    {"expandGradient", 8, FieldKind::Boolean, 0},
    {"randomHorizontalDistort", 12, FieldKind::Boolean, 0},
    {"randomVerticalDistort", 16, FieldKind::Boolean, 0},
    {"randomBend", 20, FieldKind::Boolean, 0},
    {"preview", 24, FieldKind::Boolean, 1},
    {"horizontalWarp", 28, FieldKind::Boolean, 1},
    {"verticalWarp", 32, FieldKind::Boolean, 0},
    {"currentPage", 36, FieldKind::Integer, 1},
    {"presetIndex", 40, FieldKind::Integer, 0},
    {"repeatCount", 44, FieldKind::Integer, 1},
    {"warpStyle", 48, FieldKind::Integer, 0},
    {"viewZoom", 52, FieldKind::Real, 100.0},
    {"bend", 56, FieldKind::Real, 50.0},
    {"horizontalDistort", 60, FieldKind::Real, 0.0},
    {"verticalDistort", 64, FieldKind::Real, 0.0},
    {"fidelity", 68, FieldKind::Integer, 50},
    {"runFromGo", 72, FieldKind::Boolean, std::nullopt},
    {"previewActive", 76, FieldKind::Boolean, 0},
    {"savedBoundsLeft", 80, FieldKind::Integer, std::nullopt},
    {"savedBoundsTop", 84, FieldKind::Integer, std::nullopt},
    {"savedBoundsRight", 88, FieldKind::Integer, std::nullopt},
    {"savedBoundsBottom", 92, FieldKind::Integer, std::nullopt},
    {"boundsSaved", 96, FieldKind::Boolean, 0},
});
}  // namespace

std::span<const shell::FieldInfo> WarpParamsFields() { return kFields; }

void FillWarpDefaults(WarpParams& params) { shell::ApplyDefaults(&params, kFields); }

}  // namespace warp
