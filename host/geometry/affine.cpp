/*
 * Composes, inverts and measures affine maps in SVG's six-coefficient form.
 */
#include "host/geometry/affine.h"

#include <cmath>

namespace host::geometry {

// A uniform scale by 2 has a d - b c = 4, giving 2; fabs lets mirrored maps count too.
double Affine::LengthScale() const { return std::sqrt(std::fabs(a * d - b * c)); }

Affine operator*(const Affine& o, const Affine& i) {
  return {o.a * i.a + o.c * i.b, o.b * i.a + o.d * i.b,       o.a * i.c + o.c * i.d,
          o.b * i.c + o.d * i.d, o.a * i.e + o.c * i.f + o.e, o.b * i.e + o.d * i.f + o.f};
}

Affine Inverse(const Affine& m) {
  const double det = m.a * m.d - m.b * m.c;
  // Flat or non-finite maps give the identity instead of dividing by det.
  if (det == 0.0 || !std::isfinite(det)) return {};
  return {m.d / det,
          -m.b / det,
          -m.c / det,
          m.a / det,
          (m.c * m.f - m.d * m.e) / det,
          (m.b * m.e - m.a * m.f) / det};
}

}  // namespace host::geometry
