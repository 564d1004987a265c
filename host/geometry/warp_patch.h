// The host's envelope warp: a tensor Bézier patch over a small control net (or, for Wave, Fish
// Eye and Twist, a closed-form map) built from a style, a bend, an orientation and two
// distortions, and the map Phi it defines on document coordinates (y up), with its Jacobian.
// In the box frame (origin at the box's top-left, y down, s = X / W, t = Y / H) the patch is
// Q(s, t) = sum_j sum_i B^n_j(t) B^m_i(s) C[j][i] with Bernstein polynomials B; back in the
// document, x' = L + Q_X and y' = T - Q_Y.
#pragma once

#include <array>
#include <cstdint>

#include "api/records.h"
#include "host/geometry/warp_closed_form.h"
#include "host/geometry/vec2.h"
#include "host/geometry/warp_taper.h"

namespace host::geometry {

// The style numbers of SetEnvelopeWarp. Any other number means no warp.
enum WarpStyle : int32_t {
  kWarpNone = 0,
  kWarpArc = 1,
  kWarpArcLower = 2,
  kWarpArcUpper = 3,
  kWarpArch = 4,
  kWarpBulge = 5,
  kWarpShellLower = 6,
  kWarpShellUpper = 7,
  kWarpFlag = 8,
  kWarpWave = 9,
  kWarpFish = 10,
  kWarpRise = 11,
  kWarpFishEye = 12,
  kWarpInflate = 13,
  kWarpSqueeze = 14,
  kWarpTwist = 15
};

// The values of SetEnvelopeWarp. bend, horizontal and vertical are nominally in [-1, 1]:
// a larger magnitude (infinities included) counts as -1 or 1, NaN counts as 0.
struct WarpParams {
  int32_t style = kWarpNone;
  float bend = 0.0f;
  float horizontal = 0.0f;  // h: > 0 shortens the left edge, lengthens the right one
  float vertical = 0.0f;    // v': > 0 narrows the top edge, widens the bottom one
  bool verticalOrientation = false;
};

// Control net in the box frame: origin at the box's top-left corner, y down, units of the
// document. rows = n + 1 (top to bottom) and cols = m + 1 (left to right), each 2 to 4;
// c[j][i] is row j, column i. Entries beyond rows and cols are unused.
struct ControlNet {
  int rows = 2;
  int cols = 2;
  std::array<std::array<Vec2, 4>, 4> c{};

  friend bool operator==(const ControlNet&, const ControlNet&) = default;
};

// The identity net C[j][i] = (i W / m, j H / n) of the given size.
ControlNet UniformNet(int rows, int cols, double width, double height);

// The style's net for a box of this width and height (both > 0), in the orientation asked
// for. Style 0 or out of range, and the styles written in closed form (Wave, Fish Eye and
// Twist), give the 2 x 2 uniform net. Vertical orientation builds the
// style for the box with width and height exchanged and then swaps X and Y and transposes the
// net, so the style's top edge acts on the left edge; Twist ignores it. The distortions are
// not part of the net: the patch tapers its result afterwards (Taper).
ControlNet BuildControlNet(double width, double height, const WarpParams& params);

// d(x', y') / d(x, y): x' changes by xx dx + xy dy, y' by yx dx + yy dy.
struct Jacobian {
  double xx = 1.0, xy = 0.0, yx = 0.0, yy = 1.0;

  Vec2 operator*(Vec2 d) const { return {xx * d.x + xy * d.y, yx * d.x + yy * d.y}; }
};

using PatchSummer = PatchSums (*)(const ControlNet& net, double s, double t);

struct MappedPoint {
  Vec2 point;
  Jacobian jacobian;
};

// Phi for one envelope box: the style's patch, then the taper of the two distortions
// (never exchanged by the orientation). Immutable after construction; cheap to copy.
//
// The box is normalised first (left/right and top/bottom taken in order), so a box given
// upside down does not mirror the art. A box with no height (or no width), the box of a
// horizontal (vertical) line, becomes the square of its width (height) centred on it, so flat
// art follows the warp. The warp is the identity, returning every point exactly, when the box
// is degenerate (neither side above 1e-6 times max(1, largest |coordinate| of the box), or a
// coordinate not finite), when the style is 0 or outside 1 to 15, or when bend and both
// distortions are 0. Points outside the box extrapolate. Non-finite input points give
// non-finite results, never a fault.
//
// Inside the box no style folds (the Jacobian's determinant is never negative) for any bend
// and any distortions with |h|, |v'| < 1: styles whose plain construction would fold keep
// their bend within what the box allows, and the taper's determinant is always positive.
class WarpPatch {
 public:
  WarpPatch() = default;  // the identity
  WarpPatch(const RealRect& box, const WarpParams& params);

  bool IsIdentity() const { return identity_; }
  // D = max(W, H) of the normalised box (0 for the default patch).
  double Extent() const;
  // The style's net in the box frame, before the taper (the uniform 2 x 2 net of the box when
  // the warp is the identity or the style is written in closed form).
  const ControlNet& Net() const { return net_; }

  Vec2 Map(Vec2 p) const;
  Jacobian JacobianAt(Vec2 p) const;
  MappedPoint MapWithJacobian(Vec2 p) const;

 private:
  double left_ = 0.0, top_ = 0.0, width_ = 0.0, height_ = 0.0;
  ControlNet net_;
  PatchSums SumClosedForm(double s, double t) const;

  PatchSummer sum_ = nullptr;  // the sums for net_'s size
  ClosedFormStyle closedForm_;  // set for the styles written in closed form, instead of net_
  bool swapped_ = false;        // the closed form is built for the transposed box
  Taper taper_;
  bool identity_ = true;
};

}  // namespace host::geometry
