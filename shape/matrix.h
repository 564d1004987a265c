// Affine matrices built as the engine builds them: one set-translation step, then steps that
// each apply after what the matrix already does. In 32-bit floats.
#pragma once

#include <cmath>

#include "api/records.h"

namespace shape {

class MatrixBuilder {
 public:
  // The pure translation by (tx, ty).
  static MatrixBuilder Translation(float tx, float ty) { return MatrixBuilder({1, 0, 0, 1, tx, ty}); }

  // Afterwards rotate about the origin by alpha radians, counter-clockwise with y up.
  MatrixBuilder& ThenRotate(float alpha) {
    const float c = std::cos(alpha), s = std::sin(alpha);
    m_ = {c * m_.m1 - s * m_.m2, s * m_.m1 + c * m_.m2, c * m_.m3 - s * m_.m4,
          s * m_.m3 + c * m_.m4, c * m_.tx - s * m_.ty, s * m_.tx + c * m_.ty};
    return *this;
  }
  // Afterwards scale about the origin.
  MatrixBuilder& ThenScale(float sx, float sy) {
    m_ = {sx * m_.m1, sy * m_.m2, sx * m_.m3, sy * m_.m4, sx * m_.tx, sy * m_.ty};
    return *this;
  }
  // Afterwards translate.
  MatrixBuilder& ThenTranslate(float tx, float ty) {
    m_.tx += tx;
    m_.ty += ty;
    return *this;
  }

  const RealMatrix& Matrix() const { return m_; }

 private:
  explicit MatrixBuilder(RealMatrix m) : m_(m) {}
  RealMatrix m_;
};

// Centre of a bounds rectangle (top above bottom).
inline RealPoint BoundsCentre(const RealRect& r) {
  return {r.left + (r.right - r.left) * 0.5f, r.bottom + (r.top - r.bottom) * 0.5f};
}

}  // namespace shape
