// Colours of every kind as sRGB.
#include "host/output/srgb.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/document/palette.h"

namespace host::output {
namespace {

// Gray is read as ink, so 0.4 gives 255 × 0.6 = 153, which is #99. In CMYK, black darkens the
// other inks, so magenta at half black gives #800080. Spot, pattern and gradient colours are
// judged by their flat components. Clamping turns 2 into 1, and turns -1 and NaN into 0, which
// gives #ff0000.
TEST(Srgb, EveryKindOfColourHasASensibleScreenColour) {
  const struct {
    const char* what;
    ColorSpec color;
    const char* hex;  // nullptr: no paint
  } cases[] = {
      {"gray is ink: 0 white", MakeColor(kColorGray, 0.0f), "#ffffff"},
      {"gray 1 black", MakeColor(kColorGray, 1.0f), "#000000"},
      {"gray 40%", MakeColor(kColorGray, 0.4f), "#999999"},
      {"rgb", MakeColor(kColorThree, 1.0f, 0.5f, 0.0f), "#ff8000"},
      {"cmyk cyan", MakeColor(kColorFour, 1.0f, 0.0f, 0.0f, 0.0f), "#00ffff"},
      {"cmyk black", MakeColor(kColorFour, 0.0f, 0.0f, 0.0f, 1.0f), "#000000"},
      {"cmyk half black under magenta", MakeColor(kColorFour, 0.0f, 1.0f, 0.0f, 0.5f), "#800080"},
      {"spot by its inks", MakeColor(kColorSpot, 0.0f, 0.0f, 1.0f, 0.0f), "#ffff00"},
      {"pattern by its flat colour", MakeColor(kColorPattern, 0.0f, 0.0f, 1.0f), "#0000ff"},
      {"gradient by its flat colour", MakeColor(kColorGradient, 0.5f, 0.5f, 0.5f), "#808080"},
      {"components clamped", MakeColor(kColorThree, 2.0f, -1.0f, NAN), "#ff0000"},
      {"none", MakeColor(kColorNone, 1.0f, 1.0f, 1.0f), nullptr},
      {"unknown kind", MakeColor(42, 1.0f), nullptr},
  };
  // A null hex means ToSrgb must give no value at all; the ASSERT ends the test on a mismatch, so
  // HexColor is only reached for a present value.
  for (const auto& c : cases) {
    const auto rgb = ToSrgb(c.color);
    ASSERT_EQ(rgb.has_value(), c.hex != nullptr) << c.what;
    if (rgb) {
      EXPECT_EQ(HexColor(*rgb), c.hex) << c.what;
    }
  }
}

}  // namespace
}  // namespace host::output
