// The colour rules shared by the paint steps and the sketch copies. Each acts on a colour of
// kind gray, four-colour or three-colour and leaves every other kind (patterns, gradients,
// spot colours, no paint) unchanged, drawing no number for it.
#pragma once

#include <cstdint>

#include "api/records.h"

namespace shape {

// Gray, four-colour or three-colour: the kinds whose components the rules change.
bool IsProcessColor(const ColorSpec& color);

// Components 1 to 3 (gray: component 1) take a draw each. The black of a four-colour colour
// is left alone.
void SetRandomColor(ColorSpec& color);
// Components 1 to 3 (gray: 1) move by up to 0.1 each way, then are held to 0..1.
void JitterColor(ColorSpec& color);
// Every component the kind carries times factor (four-colour: all four).
void ScaleColor(ColorSpec& color, float factor);
// Black and white as the sketch options set them, by kind.
void SetBlack(ColorSpec& color);
void SetWhite(ColorSpec& color);

// The swatch position a random swatch rule takes from a list of n swatches: 2 to n.
std::int32_t PickSwatchIndex(std::int32_t n);

// Copies the colour of the current document's swatch at a random position into color, all 68
// bytes. The list may end before the position drawn: then color stays as it is and the
// answer is false.
bool SetRandomSwatchColor(std::int32_t swatchCount, ColorSpec& color);

}  // namespace shape
