/*
 * Builds one drop shadow for a finished shape. A copy placed just below the path takes the path's
 * style, recoloured for the document's colour model, then is moved and, when asked, given a random
 * opacity and height. Random draws come in the order offset x sign, x size, y sign, y size,
 * opacity, height, each only when its switch is on.
 */
#include "shape/shadow.h"

#include "shape/colors.h"
#include "shape/matrix.h"
#include "shape/random_draws.h"
#include "shell/status.h"
#include "shell/suite_slots.h"

namespace shape {

namespace {

// Sets the kind and its components; at half strength, halves the components the colour
// already holds under its new kind.
void ApplyShadowColor(ColorSpec& color, std::int16_t model, bool half) {
  switch (model) {
    case kColorModelGray:
      color.kind = kColorGray;
      if (half) ScaleColor(color, 0.5f); else color.c[0] = 0.0f;
      break;
    case kColorModelRGB:
      color.kind = kColorThree;
      if (half) ScaleColor(color, 0.5f); else color.c[0] = color.c[1] = color.c[2] = 0.0f;
      break;
    case kColorModelCMYK:
      color.kind = kColorFour;
      if (half) ScaleColor(color, 0.5f); else color.c[0] = color.c[1] = color.c[2] = color.c[3] = 1.0f;
      break;
    default:
      break;
  }
}

}  // namespace

Status MakeDropShadow(ArtHandle path, const ShapeParams& p) {
  ArtHandle shadow = nullptr;
  // When the duplicate fails its status is returned and no shadow exists.
  VT27_TRY(shell::artSuite()->DuplicateArt(path, kPlaceBelow, path, &shadow));
  PathStyle style{};
  shell::pathStyleSuite()->GetPathStyle(path, &style);
  std::int16_t model = -1;  // an unknown model leaves the colours alone
  shell::documentSuite()->GetDocumentColorModel(&model);
  ApplyShadowColor(style.strokeColor, model, p.halfShadow != 0);
  ApplyShadowColor(style.fillColor, model, p.halfShadow != 0);
  shell::pathStyleSuite()->SetPathStyle(shadow, &style);

  float dx = 20.0f, dy = -20.0f;
  if (p.randomShadowAngle) {
    const float u = DrawSign();
    // Example: draws 0.3 and 0.5 give u = +1 and dx = 10; the -20 factor on dy makes a + sign move
    // y the opposite way to dx.
    dx = Rnd() * u * 20.0f;
    const float v = DrawSign();
    dy = Rnd() * v * -20.0f;
  }
  if (p.randomShadowOpacity) shell::blendStyleSuite()->SetOpacity(shadow, Rnd());
  const MatrixBuilder offset = MatrixBuilder::Translation(dx, dy);
  VT27_TRY(shell::transformArtSuite()->TransformArt(shadow, &offset.Matrix(), 1.0f, kTransformObjects));

  if (p.randomShadowScale) {
    RealRect bounds{};
    VT27_TRY(shell::artSuite()->GetArtBounds(shadow, &bounds));
    // Bounds are read after the offset, so the squeeze keeps the moved shadow's bounds.bottom line
    // and horizontal centre fixed.
    const float hx = BoundsCentre(bounds).h, b = bounds.bottom;
    const MatrixBuilder squeeze =
        MatrixBuilder::Translation(-hx, -b).ThenScale(1.0f, Rnd()).ThenTranslate(hx, b);
    VT27_TRY(shell::transformArtSuite()->TransformArt(shadow, &squeeze.Matrix(), 1.0f, kTransformObjects));
  }
  return kStatusOk;
}

}  // namespace shape
