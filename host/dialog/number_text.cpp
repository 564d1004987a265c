/*
 * Formats numbers with a fixed count of decimals by rounding the shortest decimal string of the
 * value, and parses them back with from_chars, which ignores the locale. RoundToDecimals runs both
 * in a row. RoundToInt32 and ToFloat narrow values for the suite getters.
 */
#include "host/dialog/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "host/dialog/trim.h"

namespace host::dialog {

namespace {

// Adds one unit in the last place of a string of decimal digits.
void IncrementDigits(std::string& digits) {
  // For example, "129" becomes "130", and "999" becomes "000" and then "1000" through the insert
  // at the front.
  auto i = digits.size();
  while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
  if (i == 0) {
    digits.insert(digits.begin(), '1');
  } else {
    ++digits[i - 1];
  }
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
  // The shortest fixed form of any double fits: at most 309 integer digits (DBL_MAX) or 326
  // characters for the smallest subnormal.
  char buffer[512];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  std::string_view shortest(buffer, static_cast<std::size_t>(result.ptr - buffer));

  const bool negative = shortest.front() == '-';
  if (negative) shortest.remove_prefix(1);
  const auto dot = shortest.find('.');
  const std::string_view fraction =
      dot == std::string_view::npos ? std::string_view() : shortest.substr(dot + 1);
  const auto places = static_cast<std::size_t>(decimals);
  const auto kept = std::min(places, fraction.size());

  std::string digits(shortest.substr(0, dot));
  digits.append(fraction.substr(0, kept));
  digits.append(places - kept, '0');
  // Rounds half away from zero on the decimal digits. For "1.005" with 2 places, digits become
  // "100", fraction[2] is '5', the digits become "101", and the text is "1.01".
  if (fraction.size() > places && fraction[places] >= '5') IncrementDigits(digits);

  const std::size_t integerDigits = digits.size() - places;
  // A negative value that rounds to all zeros, such as -0.001 with 2 decimals, drops its sign and
  // shows "0.00".
  std::string text = negative && digits.find_first_not_of('0') != std::string::npos ? "-" : "";
  text.append(digits, 0, integerDigits);
  if (decimals > 0) text.append(".").append(digits, integerDigits);
  return text;
}

std::optional<double> ParseNumber(std::string_view text) {
  text = TrimSpaces(text);
  // One '+' is stripped because from_chars does not accept it; "+-1" is refused so that a second
  // sign cannot follow it.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  double value = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

double RoundToDecimals(double value, int decimals) {
  // value must be finite, since the text of an infinity or NaN would not parse and the optional
  // would be empty.
  return *ParseNumber(FormatFixed(value, decimals));
}

std::int32_t RoundToInt32(double value) {
  if (std::isnan(value)) return 0;
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  const double rounded = std::round(value);
  // Compared as doubles, where both int32 limits are exact, so 3e9 saturates before the cast.
  if (rounded <= kMin) return kMin;
  if (rounded >= kMax) return kMax;
  return static_cast<std::int32_t>(rounded);
}

float ToFloat(double value) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

}  // namespace host::dialog
