/*
 * Tests the records plug-ins hand over, component by component with std::isfinite, and checks the
 * allowed ranges of colour kinds, style fields and envelope options.
 */
#include "host/document/record_checks.h"

#include <cmath>
#include <initializer_list>

namespace host {

bool IsFinite(const RealPoint& p) { return std::isfinite(p.h) && std::isfinite(p.v); }

bool IsFinite(const PathSegment& s) {
  return IsFinite(s.anchor) && IsFinite(s.in) && IsFinite(s.out);
}

bool IsFinite(const RealMatrix& m) {
  for (float v : {m.m1, m.m2, m.m3, m.m4, m.tx, m.ty})
    if (!std::isfinite(v)) return false;
  return true;
}

bool IsValidColor(const ColorSpec& color) {
  // Relies on the colour kinds running without gaps from kColorGray up to kColorNone.
  if (color.kind < kColorGray || color.kind > kColorNone) return false;
  for (float c : color.c)
    if (!std::isfinite(c)) return false;
  return true;
}

bool IsValidStyle(const PathStyle& style) {
  // Caps and joins accept only the values 0, 1 and 2.
  const auto inRange = [](int value) { return value >= 0 && value <= 2; };
  return IsValidColor(style.fillColor) && IsValidColor(style.strokeColor) &&
         std::isfinite(style.strokeWidth) && style.strokeWidth >= 0.0f && inRange(style.lineCap) &&
         inRange(style.lineJoin) && std::isfinite(style.miterLimit) && style.miterLimit >= 1.0f;
}

bool IsValidOptions(const EnvelopeOptions& options) {
  // Any flag bit above the low three refuses the whole options record.
  return (options.flags & ~7) == 0 && options.fidelity >= 0 && options.fidelity <= 100;
}

}  // namespace host
