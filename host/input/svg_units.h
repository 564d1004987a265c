// Lengths with units and the viewBox map. One user unit is one point: px and pt are the same
// length here, as in the host's own SVG, and an inch is 72 of them.
#pragma once

#include <optional>
#include <string_view>

#include "host/input/svg_transform.h"

namespace host::svg {

// The size of the viewport that percentages refer to, in user units.
struct Viewport {
  double width = 0.0, height = 0.0;
};

// What a percentage is a percentage of: the viewport's width, its height, or (for lengths
// with no direction, like a radius or a stroke width) its normalised diagonal.
enum class Axis { kX, kY, kOther };

// A length in user units: a number with no unit or px, pt, pc, in, mm, cm, or a percentage of
// the viewport (when one is given). nullopt when malformed or in a unit that depends on fonts
// (em, ex).
std::optional<double> ParseLength(std::string_view text, Axis axis,
                                  const std::optional<Viewport>& viewport);

struct ViewBox {
  double x = 0.0, y = 0.0, width = 0.0, height = 0.0;
};

// Four numbers with a positive width and height; nullopt otherwise.
std::optional<ViewBox> ParseViewBox(std::string_view text);

// The map of box onto a viewport of width x height at the origin, aligned and scaled as
// preserveAspectRatio says ("xMidYMid meet" when empty or malformed; "none" stretches).
Affine ViewBoxTransform(const ViewBox& box, double width, double height,
                        std::string_view preserveAspectRatio);

}  // namespace host::svg
