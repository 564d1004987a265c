// Numbers as a spin edit shows and reads them: a fixed number of decimals, rounded half away
// from zero on the shortest decimal form of the value (so that "1.005" typed with two
// decimals shows "1.01", as the user wrote it, not "1.00" as its binary value would round),
// whatever the C locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace host::dialog {

// The most decimals a spin edit shows; a double carries no more than this.
inline constexpr int kMaxPrecision = 15;

// A finite value with exactly `decimals` decimals (0 to kMaxPrecision); zero never shows a
// minus sign.
std::string FormatFixed(double value, int decimals);

// The number in text. Surrounding spaces and one leading '+' are allowed; anything else that
// is not a decimal number, infinities, NaN and numbers beyond the double range give nullopt.
std::optional<double> ParseNumber(std::string_view text);

// The value that FormatFixed(value, decimals) shows.
double RoundToDecimals(double value, int decimals);

// The nearest integer, halves away from zero, saturated to the int32 range; 0 for NaN.
std::int32_t RoundToInt32(double value);

// The value as a float; beyond the float range, the largest finite float of its sign.
float ToFloat(double value);

}  // namespace host::dialog
