/*
 * Places each shape and applies its fixed and random turns and scales. PlaceCentre picks the
 * centre from placementMode. ApplyBaseTransform and then ApplyRandomTransforms change the finished
 * path, and each step reads the path's bounds again, so it acts about the centre the previous step
 * left. Every random value comes from Rnd, so the order of the draws here is part of the result.
 */
#include "shape/placement.h"

#include "shape/matrix.h"
#include "shape/random_draws.h"
#include "shell/status.h"
#include "shell/suite_slots.h"

namespace shape {

namespace {

Status Transform(ArtHandle path, const MatrixBuilder& m) {
  return shell::transformArtSuite()->TransformArt(path, &m.Matrix(), 1.0f, kTransformObjects);
}

// When the bounds call fails its status is returned and centre is left as it was.
Status BoundsCentreOf(ArtHandle path, RealPoint& centre) {
  RealRect bounds{};
  VT27_TRY(shell::artSuite()->GetArtBounds(path, &bounds));
  centre = BoundsCentre(bounds);
  return kStatusOk;
}

// Scales the path by s about the centre of its bounds.
Status ScaleAboutCentre(ArtHandle path, float s) {
  RealPoint h{};
  VT27_TRY(BoundsCentreOf(path, h));
  return Transform(path, MatrixBuilder::Translation(-h.h, -h.v).ThenScale(s, s).ThenTranslate(h.h, h.v));
}

// A point on the page border: an edge with probability one quarter, then a place along it.
RealPoint FramePoint(float w, float h) {
  const float a = 20.0f * Rnd();
  const float b = 20.0f * Rnd();
  // Example: a = 14 and b = 3 give a side edge at x = w, and a third draw then places y along it.
  if (a > 10.0f) {
    const float x = b > 10.0f ? 0.0f : w;
    return {x, Rnd() * h};
  }
  const float y = b > 10.0f ? 0.0f : h;
  return {Rnd() * w, y};
}

RealPoint AnyCorner(float w, float h) {
  const float q = 20.0f * Rnd();
  // Example: a draw of 0.3 gives q = 6, which falls in the second band and returns (w, 0).
  if (q < 5.0f) return {0.0f, 0.0f};
  if (q < 10.0f) return {w, 0.0f};
  if (q < 15.0f) return {0.0f, h};
  return {w, h};
}

}  // namespace

RealPoint PlaceCentre(const ShapeParams& p, float w, float h) {
  switch (p.placementMode) {
    case 1:
      return {w * 0.5f, h * 0.5f};
    case 2:
      return RandomPagePoint(w, h);
    case 3:
      return {0.0f, 0.0f};
    case 4:
      return {Rnd() * w, p.centerY};
    case 5:
      return {p.centerX, Rnd() * h};
    case 6:
      return AnyCorner(w, h);
    case 7:
      return FramePoint(w, h);
    default:  // 0, and modes the dialog never writes: the user's centre
      return {p.centerX, p.centerY};
  }
}

Status ApplyBaseTransform(ArtHandle path, const RunConstants& c) {
  RealPoint h{};
  VT27_TRY(BoundsCentreOf(path, h));
  MatrixBuilder m = MatrixBuilder::Translation(-h.h, -h.v);
  // A zero rotation adds no turn; the scale comes after any turn, between the moves to and from
  // the bounds centre.
  if (c.baseAngle != 0.0f) m.ThenRotate(c.baseAngle);
  m.ThenScale(c.sx, c.sy).ThenTranslate(h.h, h.v);
  return Transform(path, m);
}

Status ApplyRandomTransforms(ArtHandle path, const ShapeParams& p) {
  if (p.randomAngle) {
    const float alpha = 10.0f * Rnd();
    RealPoint h{};
    VT27_TRY(BoundsCentreOf(path, h));
    VT27_TRY(Transform(path, MatrixBuilder::Translation(-h.h, -h.v).ThenRotate(alpha).ThenTranslate(h.h, h.v)));
  }
  // The 0.01 added keeps a draw of 0 from giving a zero scale.
  if (p.randomScaling) VT27_TRY(ScaleAboutCentre(path, Rnd() + 0.01f));
  if (p.randomJitterScaling) {
    // Example: draws 0.4 then 0.7 give d = 0.04, then 7 > 5 flips its sign, so the scale is 0.96.
    float d = 0.1f * Rnd();
    if (10.0f * Rnd() > 5.0f) d = -d;
    VT27_TRY(ScaleAboutCentre(path, d + 1.0f));
  }
  if (p.randomJitterCenter) {
    // Draws come as x sign, x size, y sign, y size; u and v are plus or minus one, so each offset
    // is the draw times 50 with a sign.
    const float u = DrawSignTimesTen();
    const float dx = Rnd() * u * 50.0f;
    const float v = DrawSignTimesTen();
    const float dy = Rnd() * v * 50.0f;
    VT27_TRY(Transform(path, MatrixBuilder::Translation(dx, dy)));
  }
  return kStatusOk;
}

}  // namespace shape
