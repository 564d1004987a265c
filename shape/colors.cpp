/*
 * Implements the colour rules, drawing numbers from Rnd and reading swatches through the swatch
 * list suite. SetRandomColor, JitterColor and ScaleColor return at once for any kind
 * IsProcessColor refuses, so no number is drawn for them. SetBlack and SetWhite test each kind
 * themselves, and PickSwatchIndex and SetRandomSwatchColor pick a swatch whatever the colour's
 * kind.
 */
#include "shape/colors.h"

#include "shape/random_draws.h"
#include "shell/suite_slots.h"

namespace shape {

namespace {

// Number of components the rules treat as "components 1 to 3": gray has one.
int HueComponents(const ColorSpec& color) { return color.kind == kColorGray ? 1 : 3; }

}  // namespace

bool IsProcessColor(const ColorSpec& color) {
  return color.kind == kColorGray || color.kind == kColorFour || color.kind == kColorThree;
}

void SetRandomColor(ColorSpec& color) {
  if (!IsProcessColor(color)) return;
  // One draw per component, so a gray colour takes one number and the other kinds take three.
  for (int i = 0; i < HueComponents(color); ++i) color.c[i] = Rnd();
}

void JitterColor(ColorSpec& color) {
  if (!IsProcessColor(color)) return;
  const int n = HueComponents(color);
  // Each component takes two draws, one for the size (0 to 0.1) and one for the sign, which is
  // negative when 10 times the draw exceeds 5; draws 0.4 then 0.7 move a component by -0.04.
  for (int i = 0; i < n; ++i) {
    float d = 0.1f * Rnd();
    if (10.0f * Rnd() > 5.0f) d = -d;
    color.c[i] += d;
  }
  // Clamping comes only after every component has moved, so 0.97 + 0.06 ends at 1.0 and 0.02 -
  // 0.05 ends at 0.0.
  for (int i = 0; i < n; ++i)
    if (color.c[i] < 0.0f) color.c[i] = 0.0f;
  for (int i = 0; i < n; ++i)
    if (color.c[i] > 1.0f) color.c[i] = 1.0f;
}

void ScaleColor(ColorSpec& color, float factor) {
  if (!IsProcessColor(color)) return;
  // Unlike HueComponents, this counts all four components of a four-colour colour, the fourth
  // included.
  const int n = color.kind == kColorFour ? 4 : color.kind == kColorThree ? 3 : 1;
  for (int i = 0; i < n; ++i) color.c[i] *= factor;
}

void SetBlack(ColorSpec& color) {
  // Black is 1 in every component for gray and four-colour but 0 for three-colour; SetWhite sets
  // the opposite values.
  if (color.kind == kColorGray) color.c[0] = 1.0f;
  if (color.kind == kColorFour) color.c[0] = color.c[1] = color.c[2] = color.c[3] = 1.0f;
  if (color.kind == kColorThree) color.c[0] = color.c[1] = color.c[2] = 0.0f;
}

void SetWhite(ColorSpec& color) {
  if (color.kind == kColorGray) color.c[0] = 0.0f;
  if (color.kind == kColorFour) color.c[0] = color.c[1] = color.c[2] = color.c[3] = 0.0f;
  if (color.kind == kColorThree) color.c[0] = color.c[1] = color.c[2] = 1.0f;
}

std::int32_t PickSwatchIndex(std::int32_t n) {
  // r < 1, so the product lies strictly inside the int32 range for every count.
  std::int32_t i = static_cast<std::int32_t>(Rnd() * static_cast<float>(n)) + 1;
  // With n = 5, a draw of 0.9 gives 4 + 1 = 5, and a draw of 0.1 gives 1, which the next steps
  // raise to 2.
  if (i > n) i = n;
  if (i < 0) i = 0;
  // Positions 0 and 1 are never returned, so even n = 0 or n = 1 yields 2: for n = 0 the product
  // is 0, i starts at 1, is cut to 0 and then set to 2.
  if (i == 1 || i == 0) i = 2;
  return i;
}

bool SetRandomSwatchColor(std::int32_t swatchCount, ColorSpec& color) {
  const std::int32_t i = PickSwatchIndex(swatchCount);
  const SwatchHandle swatch = shell::swatchListSuite()->GetNthSwatch(nullptr, i);
  // A position past the end of the list gives no swatch, and color is left untouched.
  if (!swatch) return false;
  // The copy starts out equal to color, so whatever GetSwatchColor leaves unwritten keeps its old
  // value; the call's status is not looked at.
  ColorSpec buffer = color;
  shell::swatchListSuite()->GetSwatchColor(swatch, &buffer);
  color = buffer;
  return true;
}

}  // namespace shape
