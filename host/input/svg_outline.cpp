#include "host/input/svg_outline.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "host/input/svg_diagnostics.h"
#include "host/input/svg_limits.h"

namespace host::svg {

namespace {

// Equal up to the rounding that relative coordinates pile up.
bool NearlySame(Vec2 a, Vec2 b) {
  const double scale = 1.0 + std::max({std::fabs(a.x), std::fabs(a.y)});
  return std::fabs(a.x - b.x) <= 1e-9 * scale && std::fabs(a.y - b.y) <= 1e-9 * scale;
}

// Both handles out and on one line through the anchor, pointing away from each other. The
// angle allowed (about 0.06 degrees) absorbs the float rounding of a file this host wrote.
bool IsSmooth(const CurvePoint& p) {
  const Vec2 arriving = p.anchor - p.in, leaving = p.out - p.anchor;
  const double a = geometry::Length(arriving), b = geometry::Length(leaving);
  if (a == 0.0 || b == 0.0) return false;
  const double cross = arriving.x * leaving.y - arriving.y * leaving.x;
  const double dot = arriving.x * leaving.x + arriving.y * leaving.y;
  return dot > 0.0 && std::fabs(cross) <= 1e-3 * a * b;
}

}  // namespace

void SegmentBudget::Spend() {
  if (left_ == 0)
    throw SvgError("the drawing has more than " + std::to_string(kMaxSegments) + " path segments");
  --left_;
}

void OutlineBuilder::MoveTo(Vec2 p) {
  EndSubpath();
  Add(p, p);
}

void OutlineBuilder::LineTo(Vec2 p) {
  if (open_.points.empty()) MoveTo(current_);
  Add(p, p);
}

void OutlineBuilder::CubicTo(Vec2 c1, Vec2 c2, Vec2 p) {
  if (open_.points.empty()) MoveTo(current_);
  open_.points.back().out = c1;
  Add(c2, p);
}

void OutlineBuilder::Close() {
  if (open_.points.empty()) return;
  std::vector<CurvePoint>& points = open_.points;
  if (points.size() > 1 && NearlySame(points.back().anchor, points.front().anchor)) {
    const CurvePoint& last = points.back();
    // A straight arrival stays straight, whatever the rounding between the two anchors.
    points.front().in = last.in == last.anchor ? points.front().anchor : last.in;
    points.pop_back();
  }
  open_.closed = true;
  current_ = points.front().anchor;
  EndSubpath();
}

Outline OutlineBuilder::Finish() {
  EndSubpath();
  for (Subpath& subpath : outline_)
    for (CurvePoint& point : subpath.points) point.smooth = IsSmooth(point);
  return std::move(outline_);
}

void OutlineBuilder::Add(Vec2 in, Vec2 anchor) {
  budget_.Spend();
  open_.points.push_back({in, anchor, anchor});
  current_ = anchor;
}

void OutlineBuilder::EndSubpath() {
  if (open_.points.size() > 1) outline_.push_back(std::move(open_));
  open_ = {};
}

}  // namespace host::svg
