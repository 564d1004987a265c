/*
 * Builds the fixed starting palette of a new document, sixteen swatches and five named art styles,
 * all with ids of 0. It also builds the default fill and stroke for new paths in the document's
 * colour model. Every colour is built with MakeColor.
 */
#include "host/document/palette.h"

namespace host {

ColorSpec MakeColor(std::int32_t kind, float c0, float c1, float c2, float c3) {
  // Value-initialised first, so every field not set below, including components past those given,
  // is zero.
  ColorSpec color{};
  color.kind = kind;
  color.c[0] = c0;
  color.c[1] = c1;
  color.c[2] = c2;
  color.c[3] = c3;
  return color;
}

std::vector<Swatch> DefaultSwatches() {
  // The first two entries, [None] and [Registration], keep the order the header promises, so
  // callers can rely on their positions.
  return {
      {0, "[None]", MakeColor(kColorNone)},
      {0, "[Registration]", MakeColor(kColorSpot, 1.0f, 1.0f, 1.0f, 1.0f)},
      {0, "White", MakeColor(kColorThree, 1.0f, 1.0f, 1.0f)},
      {0, "Black", MakeColor(kColorThree, 0.0f, 0.0f, 0.0f)},
      {0, "RGB Red", MakeColor(kColorThree, 1.0f, 0.0f, 0.0f)},
      {0, "RGB Yellow", MakeColor(kColorThree, 1.0f, 1.0f, 0.0f)},
      {0, "RGB Green", MakeColor(kColorThree, 0.0f, 1.0f, 0.0f)},
      {0, "RGB Cyan", MakeColor(kColorThree, 0.0f, 1.0f, 1.0f)},
      {0, "RGB Blue", MakeColor(kColorThree, 0.0f, 0.0f, 1.0f)},
      {0, "RGB Magenta", MakeColor(kColorThree, 1.0f, 0.0f, 1.0f)},
      {0, "CMYK Orange", MakeColor(kColorFour, 0.0f, 0.5f, 1.0f, 0.0f)},
      {0, "CMYK Violet", MakeColor(kColorFour, 0.5f, 0.75f, 0.0f, 0.0f)},
      {0, "Gray 40%", MakeColor(kColorGray, 0.4f)},
      {0, "Spot Teal", MakeColor(kColorSpot, 0.8f, 0.0f, 0.4f, 0.1f)},
      {0, "White to Black", MakeColor(kColorGradient, 0.5f, 0.5f, 0.5f)},
      {0, "Blue Stripes", MakeColor(kColorPattern, 0.55f, 0.65f, 0.9f)},
  };
}

std::vector<NamedArtStyle> DefaultArtStyles() {
  return {{0, "[Default]"},
          {0, "Drop Shadow"},
          {0, "Soft Edge"},
          {0, "Rounded Corners"},
          {0, "Rough Outline"}};
}

PathStyle DefaultPathStyle(int colorModel) {
  PathStyle style{};
  style.fillPaint = 1;
  style.strokePaint = 1;
  switch (colorModel) {
    // In the gray model 0 means no ink, so a fill of 0 is white and a stroke of 1 is full black.
    case kColorModelGray:  // gray values are ink: 0 is white
      style.fillColor = MakeColor(kColorGray, 0.0f);
      style.strokeColor = MakeColor(kColorGray, 1.0f);
      break;
    case kColorModelCMYK:
      // CMYK white is all four components at 0; the stroke puts its black in the fourth component
      // alone.
      style.fillColor = MakeColor(kColorFour, 0.0f, 0.0f, 0.0f, 0.0f);
      style.strokeColor = MakeColor(kColorFour, 0.0f, 0.0f, 0.0f, 1.0f);
      break;
    // RGB and any unrecognised model value both get RGB white fill and black stroke.
    default:
      style.fillColor = MakeColor(kColorThree, 1.0f, 1.0f, 1.0f);
      style.strokeColor = MakeColor(kColorThree, 0.0f, 0.0f, 0.0f);
      break;
  }
  // A width of 1 and a miter limit of 4 both fall inside the ranges IsValidStyle accepts.
  style.strokeWidth = 1.0f;
  style.miterLimit = 4.0f;
  return style;
}

}  // namespace host
