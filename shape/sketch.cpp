#include "shape/sketch.h"

#include <optional>

#include "shape/colors.h"
#include "shape/random_draws.h"
#include "shell/status.h"
#include "shell/suite_slots.h"

namespace shape {

namespace {

// What step 3 added to the coordinates of the copy's last segment, as option 7 reads it.
struct LastShift {
  float outY, anchorY, inX;
};

// Moves every coordinate of the copy by its axis' shift, each coordinate by its own random
// part of it under randomSketchShift; reports what the last segment received.
Status ShiftCopy(ArtHandle copy, const ShapeParams& p, float jx, float jy,
                 std::optional<LastShift>& last) {
  std::int16_t count = 0;
  VT27_TRY(shell::pathSuite()->GetPathSegmentCount(copy, &count));
  for (std::int16_t i = 0; i < count; ++i) {
    PathSegment s{};
    VT27_TRY(shell::pathSuite()->GetPathSegments(copy, i, 1, &s));
    float* coordinates[6] = {&s.anchor.h, &s.anchor.v, &s.in.h, &s.in.v, &s.out.h, &s.out.v};
    float added[6];
    for (int k = 0; k < 6; ++k) {
      const float shift = k % 2 == 0 ? jx : jy;
      float w = 1.0f, q = 1.0f;
      if (p.randomSketchShift) {
        if (Rnd() > 0.5f) w = -1.0f;
        q = Rnd();
      }
      added[k] = w * shift * q;
      *coordinates[k] += added[k];
    }
    VT27_TRY(shell::pathSuite()->SetPathSegments(copy, i, 1, &s));
    last = LastShift{added[5], added[1], added[2]};
  }
  return kStatusOk;
}

// Option 7: the last segment's shifts, relative to the largest shift, as colour components.
// Without a shifted segment (or without a shift at all) the copy is black.
void ShiftColor(ColorSpec& color, const ShapeParams& p, const std::optional<LastShift>& last) {
  if (p.sketchShift == 0.0f || !last) {
    SetBlack(color);
    return;
  }
  if (color.kind == kColorFour || color.kind == kColorThree) {
    color.c[0] = last->outY / p.sketchShift;
    color.c[1] = last->anchorY / p.sketchShift;
    color.c[2] = last->inX / p.sketchShift;
  } else if (color.kind == kColorGray) {
    color.c[0] = last->outY / p.sketchShift;
  }
}

void SetOpacity(ArtHandle copy, float opacity) { shell::blendStyleSuite()->SetOpacity(copy, opacity); }

// The stroke colour (and for some options the opacity) of a copy by sketchColorMode. Rules
// on a colour of another kind than gray, four- or three-colour change it not and draw nothing
// for it; the opacity options still draw their opacity.
void ApplySketchColor(ArtHandle copy, ColorSpec& color, const ShapeParams& p,
                      std::int32_t swatchCount, const std::optional<LastShift>& last) {
  const bool process = IsProcessColor(color);
  switch (p.sketchColorMode) {
    case 0:
      SetBlack(color);
      break;
    case 2:
      SetRandomColor(color);
      break;
    case 3:
      if (process) SetRandomSwatchColor(swatchCount, color);
      break;
    case 4:
      ScaleColor(color, 0.8f);
      break;
    case 5:
      if (process && Rnd() > 0.5f) ScaleColor(color, 0.8f);
      break;
    case 6:
      if (!process) break;
      if (Rnd() > 0.5f)
        SetBlack(color);
      else
        SetRandomColor(color);
      break;
    case 7:
      ShiftColor(color, p, last);
      break;
    case 8:
      SetOpacity(copy, Rnd());
      SetBlack(color);
      break;
    case 9:
      SetOpacity(copy, Rnd());
      SetRandomColor(color);
      break;
    case 10:
      SetOpacity(copy, shell::blendStyleSuite()->GetOpacity(copy) * 0.8f);
      break;
    case 11:
      SetOpacity(copy, Rnd());
      SetWhite(color);
      break;
    default:  // 1 ("same colour") and modes the dialog never writes
      break;
  }
}

}  // namespace

Status MakeSketchCopies(ArtHandle path, const ShapeParams& p, std::int32_t swatchCount) {
  const float sw = p.sketchWeight / 10.0f;
  for (std::int32_t n = 0; n < p.sketchRepeats; ++n) {
    ArtHandle copy = nullptr;
    VT27_TRY(shell::artSuite()->DuplicateArt(path, kPlaceAboveAll, path, &copy));
    const float u = DrawSign();
    const float jx = Rnd() * p.sketchShift * u;
    const float v = DrawSign();
    const float jy = Rnd() * p.sketchShift * v;
    std::optional<LastShift> last;
    if (jx != 0.0f || jy != 0.0f) VT27_TRY(ShiftCopy(copy, p, jx, jy, last));

    PathStyle style{};
    shell::pathStyleSuite()->GetPathStyle(copy, &style);
    style.strokePaint = 1;
    ApplySketchColor(copy, style.strokeColor, p, swatchCount, last);
    style.fillPaint = 0;
    style.strokeWidth = p.randomSketchWeight ? Rnd() * sw : sw;
    shell::pathStyleSuite()->SetPathStyle(copy, &style);
  }
  return kStatusOk;
}

}  // namespace shape
