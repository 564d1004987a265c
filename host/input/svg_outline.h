// Outlines in user units, as path data and the basic shapes draw them: subpaths of anchors
// with absolute handles, made of moves, lines, cubic curves and closes.
#pragma once

#include <cstddef>
#include <vector>

#include "host/geometry/vec2.h"

namespace host::svg {

using geometry::Vec2;

// An anchor with its handles; a handle on its anchor is retracted (a straight side).
struct CurvePoint {
  Vec2 in, anchor, out;
  bool smooth = false;  // both handles out and pointing the same way through the anchor
};

struct Subpath {
  std::vector<CurvePoint> points;
  bool closed = false;
};

using Outline = std::vector<Subpath>;

// The anchors the whole import may still make; Spend throws SvgError past kMaxSegments.
class SegmentBudget {
 public:
  explicit SegmentBudget(std::size_t limit) : left_(limit) {}
  void Spend();

 private:
  std::size_t left_;
};

// Draws an outline pen-wise. A subpath of a single anchor draws nothing and is dropped. A
// close whose last anchor lies on the first (within rounding) merges the two, so that "L back
// to the start, Z" and a curve ending at the start give the closing segment the document
// expects instead of a zero-length one.
class OutlineBuilder {
 public:
  explicit OutlineBuilder(SegmentBudget& budget) : budget_(budget) {}

  void MoveTo(Vec2 p);
  // Drawing after a close starts a new subpath at the closed one's start.
  void LineTo(Vec2 p);
  void CubicTo(Vec2 c1, Vec2 c2, Vec2 p);
  void Close();
  // The pen: the last anchor drawn, or the start of the subpath just closed.
  Vec2 Current() const { return current_; }
  // The outline drawn, with the smooth flag of every anchor set.
  Outline Finish();

 private:
  void Add(Vec2 in, Vec2 anchor);
  void EndSubpath();

  SegmentBudget& budget_;
  Outline outline_;
  Subpath open_;  // the subpath being drawn; empty when there is none
  Vec2 current_;
};

}  // namespace host::svg
