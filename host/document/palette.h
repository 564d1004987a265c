// The document's named colours (swatches) and named art styles, and the paint a new path
// gets: the small palette every new document starts with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "api/records.h"

namespace host {

struct Swatch {
  std::uint64_t id = 0;
  std::string name;
  ColorSpec color{};
};

struct NamedArtStyle {
  std::uint64_t id = 0;
  std::string name;
};

// A colour of `kind` with its four components and no further data.
ColorSpec MakeColor(std::int32_t kind, float c0 = 0.0f, float c1 = 0.0f, float c2 = 0.0f,
                    float c3 = 0.0f);

// The swatches of a new document (ids left 0). The first two are "[None]" and
// "[Registration]", then white and black, then colours of every kind. Pattern and gradient
// swatches hold in components 0 to 2 the red, green and blue of the flat colour that stands
// for them wherever one colour is needed.
std::vector<Swatch> DefaultSwatches();

// The named art styles of a new document (ids left 0); the first is the default style.
std::vector<NamedArtStyle> DefaultArtStyles();

// Paint of new art: filled white and stroked black at 1 point, in the colour kind of the
// document's colour model (kColorModelGray, kColorModelRGB or kColorModelCMYK).
PathStyle DefaultPathStyle(int colorModel);

}  // namespace host
