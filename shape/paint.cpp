/*
 * Applies the random paint options in a fixed order, each enabled by its own flag. Each option is
 * a separate read and write of the path style, so later edits see the earlier ones. The art style
 * is applied last.
 */
#include "shape/paint.h"

#include "shape/colors.h"
#include "shape/random_draws.h"
#include "shell/status.h"
#include "shell/suite_slots.h"

namespace shape {

namespace {

// Reads the path's style, lets change edit it, writes it back.
template <typename Change>
void EditStyle(ArtHandle path, Change&& change) {
  // The style starts zeroed, and the status of the read is not checked.
  PathStyle style{};
  shell::pathStyleSuite()->GetPathStyle(path, &style);
  change(style);
  shell::pathStyleSuite()->SetPathStyle(path, &style);
}

// As a random colour, and a four-colour stroke loses its black.
void RandomStroke(ColorSpec& color) {
  SetRandomColor(color);
  if (color.kind == kColorFour) color.c[3] = 0.0f;
}

Status ApplyRandomArtStyle(ArtHandle path, std::int32_t styleCount) {
  std::int32_t i = static_cast<std::int32_t>(Rnd() * static_cast<float>(styleCount));
  // Index 0 is bumped to 1 when any style exists: with 5 styles, a 0.1 draw gives 0 and then 1.
  if (i == 0 && styleCount >= 1) i = 1;
  ArtStyleHandle style = nullptr;
  VT27_TRY(shell::artStyleSuite()->GetNthNamedArtStyle(i, &style));
  return shell::artStyleSuite()->SetArtStyle(path, style);
}

}  // namespace

Status PaintShape(ArtHandle path, const ShapeParams& p, const Palette& palette) {
  if (p.randomFill) EditStyle(path, [](PathStyle& s) { SetRandomColor(s.fillColor); });
  if (p.randomFillSwatch)
    EditStyle(path, [&](PathStyle& s) {
      // The fill paint flag is set only when a swatch colour was set.
      if (SetRandomSwatchColor(palette.swatchCount, s.fillColor)) s.fillPaint = 1;
    });
  if (p.randomStroke) EditStyle(path, [](PathStyle& s) { RandomStroke(s.strokeColor); });
  if (p.randomWeight) EditStyle(path, [](PathStyle& s) { s.strokeWidth = Rnd() * s.strokeWidth; });
  // Opacity is set through the blend suite; the path style is written back unchanged.
  if (p.randomOpacity)
    EditStyle(path, [&](PathStyle&) { shell::blendStyleSuite()->SetOpacity(path, Rnd()); });
  if (p.randomJitterFill) EditStyle(path, [](PathStyle& s) { JitterColor(s.fillColor); });
  if (p.randomJitterStroke) EditStyle(path, [](PathStyle& s) { JitterColor(s.strokeColor); });
  if (p.randomJitterWeight)
    EditStyle(path, [](PathStyle& s) {
      float d = 3.0f * Rnd();
      // Changes the width by up to 3 in either direction and clamps it at 0.
      if (10.0f * Rnd() > 5.0f) d = -d;
      s.strokeWidth += d;
      if (s.strokeWidth < 0.0f) s.strokeWidth = 0.0f;
    });
  if (p.randomStyle) VT27_TRY(ApplyRandomArtStyle(path, palette.styleCount));
  return kStatusOk;
}

}  // namespace shape
