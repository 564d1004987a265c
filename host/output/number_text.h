// Numbers as the writers print them: a float in the shortest text that reads back as the
// same float, so that every value of the document survives a round trip exactly; or, when the
// user asks for smaller files, a length in points rounded to a number of decimals.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace host::output {

// The most decimals a rounded length may keep (a float holds about seven significant digits,
// so more would only repeat the exact value at greater length).
inline constexpr int kMaxDecimals = 9;

// How a writer prints lengths in points: exactly (no decimals given) or rounded.
struct NumberFormat {
  std::optional<int> decimals;  // 0 to kMaxDecimals
};

// Room that any number's text needs (a rounded FLT_MAX with kMaxDecimals decimals is longest).
inline constexpr std::size_t kNumberTextSize = 64;

// Writes the shortest round-trip text of value ("1", "0.1", "-2.5e-08"; "null" for a non-finite
// value, which the document never holds) at `at`, which has room for kNumberTextSize characters,
// and returns its end.
char* FloatText(char* at, float value);
// A length: as FloatText, or rounded to the format's decimals with trailing zeros dropped
// ("12.5", "3", never "-0").
char* LengthText(char* at, float value, const NumberFormat& format);

void WriteFloat(std::ostream& out, float value);
void WriteLength(std::ostream& out, float value, const NumberFormat& format);
// The same texts, appended (for long runs of numbers built before one write).
void AppendFloat(std::string& text, float value);
void AppendLength(std::string& text, float value, const NumberFormat& format);
void AppendInteger(std::string& text, std::int64_t value);

}  // namespace host::output
