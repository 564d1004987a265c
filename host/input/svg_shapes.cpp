#include "host/input/svg_shapes.h"

#include <algorithm>
#include <cstring>
#include <numbers>
#include <vector>

#include "host/input/svg_arc.h"
#include "host/input/svg_number.h"
#include "host/input/svg_path_data.h"

namespace host::svg {

namespace {

constexpr double kPi = std::numbers::pi;

// Reads the geometry attributes of one element, noting the first that is not a length.
class Attributes {
 public:
  Attributes(const pugi::xml_node& element, const Viewport& viewport)
      : element_(element), viewport_(viewport) {}

  // The attribute as a length, or fallback when it is absent (or, with a problem noted,
  // malformed).
  double Length(const char* name, Axis axis, double fallback = 0.0) {
    const pugi::xml_attribute attribute = element_.attribute(name);
    if (!attribute) return fallback;
    if (const std::optional<double> length = ParseLength(attribute.value(), axis, viewport_))
      return *length;
    if (problem.empty())
      problem = std::string(name) + " '" + attribute.value() + "' is not a length";
    return fallback;
  }

  // A radius or size that must not be negative: negative ones are noted.
  double Extent(const char* name, Axis axis) {
    const double value = Length(name, axis);
    if (value < 0.0 && problem.empty()) problem = std::string("negative ") + name;
    return value;
  }

  // rx or ry of a rect or an ellipse: "auto", absent or negative mean "as the other one";
  // nullopt then.
  std::optional<double> Radius(const char* name, Axis axis) {
    const pugi::xml_attribute attribute = element_.attribute(name);
    if (!attribute || std::strcmp(attribute.value(), "auto") == 0) return std::nullopt;
    const double value = Length(name, axis);
    return value >= 0.0 ? std::optional(value) : std::nullopt;
  }

  std::string problem;

 private:
  pugi::xml_node element_;
  Viewport viewport_;
};

// Both radii of a rect or an ellipse, each standing in for the other when missing.
std::pair<double, double> Radii(Attributes& read) {
  const std::optional<double> rx = read.Radius("rx", Axis::kX);
  const std::optional<double> ry = read.Radius("ry", Axis::kY);
  return {rx.value_or(ry.value_or(0.0)), ry.value_or(rx.value_or(0.0))};
}

void Rect(Attributes& read, OutlineBuilder& pen) {
  const double x = read.Length("x", Axis::kX), y = read.Length("y", Axis::kY);
  const double w = read.Extent("width", Axis::kX), h = read.Extent("height", Axis::kY);
  auto [rx, ry] = Radii(read);
  if (!read.problem.empty() || w <= 0.0 || h <= 0.0) return;
  rx = std::min(rx, w / 2.0);
  ry = std::min(ry, h / 2.0);
  if (rx <= 0.0 || ry <= 0.0) {
    pen.MoveTo({x, y});
    pen.LineTo({x + w, y});
    pen.LineTo({x + w, y + h});
    pen.LineTo({x, y + h});
    pen.Close();
    return;
  }
  // Clockwise on the page from the top side's start. A side is drawn only where the corners
  // leave some of it: top and bottom come before the first and third corners, the right and
  // left sides before the second and fourth.
  struct Corner {
    Vec2 centre;
    double start;  // angle where its arc begins
    Vec2 from, to;
  };
  const Corner corners[] = {
      {{x + w - rx, y + ry}, -kPi / 2, {x + w - rx, y}, {x + w, y + ry}},
      {{x + w - rx, y + h - ry}, 0.0, {x + w, y + h - ry}, {x + w - rx, y + h}},
      {{x + rx, y + h - ry}, kPi / 2, {x + rx, y + h}, {x, y + h - ry}},
      {{x + rx, y + ry}, kPi, {x, y + ry}, {x + rx, y}},
  };
  const bool sides[] = {rx < w / 2, ry < h / 2};
  pen.MoveTo({x + rx, y});
  for (int i = 0; i < 4; ++i) {
    const Corner& corner = corners[i];
    if (sides[i % 2]) pen.LineTo(corner.from);
    EllipseArc(pen, corner.centre, {rx, ry}, 0.0, corner.start, kPi / 2, corner.to);
  }
  pen.Close();
}

void Ellipse(Vec2 centre, double rx, double ry, OutlineBuilder& pen) {
  if (rx <= 0.0 || ry <= 0.0) return;
  const Vec2 start{centre.x + rx, centre.y};
  pen.MoveTo(start);
  EllipseArc(pen, centre, {rx, ry}, 0.0, 0.0, 2.0 * kPi, start);
  pen.Close();
}

// The points of a polyline or polygon; an odd coordinate at the end is left out, as SVG does.
void Points(const pugi::xml_node& element, bool closed, OutlineBuilder& pen, std::string& problem) {
  TextScanner scan(element.attribute("points").value());
  bool first = true;
  while (!scan.AtEnd()) {
    const std::optional<double> x = scan.Number();
    scan.SkipSeparator();
    const std::optional<double> y = x ? scan.Number() : std::nullopt;
    if (!y) {
      problem = "points: expected a pair of numbers at offset " + std::to_string(scan.Offset());
      break;
    }
    if (first)
      pen.MoveTo({*x, *y});
    else
      pen.LineTo({*x, *y});
    first = false;
    scan.SkipSeparator();
  }
  if (closed) pen.Close();
}

}  // namespace

std::optional<ShapeOutline> ReadShape(const pugi::xml_node& element, const Viewport& viewport,
                                      SegmentBudget& budget) {
  const std::string_view name = element.name();
  if (name == "path") {
    PathData data = ReadPathData(element.attribute("d").value(), budget);
    return ShapeOutline{std::move(data.outline), std::move(data.error)};
  }
  OutlineBuilder pen(budget);
  Attributes read(element, viewport);
  if (name == "rect") {
    Rect(read, pen);
  } else if (name == "circle") {
    const Vec2 centre{read.Length("cx", Axis::kX), read.Length("cy", Axis::kY)};
    const double r = read.Extent("r", Axis::kOther);
    if (read.problem.empty()) Ellipse(centre, r, r, pen);
  } else if (name == "ellipse") {
    const Vec2 centre{read.Length("cx", Axis::kX), read.Length("cy", Axis::kY)};
    const auto [rx, ry] = Radii(read);
    if (read.problem.empty()) Ellipse(centre, rx, ry, pen);
  } else if (name == "line") {
    const Vec2 from{read.Length("x1", Axis::kX), read.Length("y1", Axis::kY)};
    const Vec2 to{read.Length("x2", Axis::kX), read.Length("y2", Axis::kY)};
    if (read.problem.empty()) {
      pen.MoveTo(from);
      pen.LineTo(to);
    }
    return ShapeOutline{pen.Finish(), std::move(read.problem), false};
  } else if (name == "polyline" || name == "polygon") {
    Points(element, name == "polygon", pen, read.problem);
  } else {
    return std::nullopt;
  }
  return ShapeOutline{pen.Finish(), std::move(read.problem)};
}

}  // namespace host::svg
