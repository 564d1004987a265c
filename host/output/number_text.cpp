/*
 * Turns floats and integers into text with std::to_chars: FloatText gives the shortest form that
 * reads back exactly, and LengthText gives a fixed number of decimals with trailing zeros trimmed.
 * The Write and Append wrappers format into a stack buffer of kNumberTextSize characters and copy
 * the result out.
 */
#include "host/output/number_text.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace host::output {

char* FloatText(char* at, float value) {
  // JSON has no spelling for NaN or infinity, so a non-finite value is written as null.
  if (!std::isfinite(value)) {
    std::memcpy(at, "null", 4);
    return at + 4;
  }
  return std::to_chars(at, at + kNumberTextSize, value).ptr;
}

char* LengthText(char* at, float value, const NumberFormat& format) {
  if (!format.decimals || !std::isfinite(value)) return FloatText(at, value);
  char* end =
      std::to_chars(at, at + kNumberTextSize, value, std::chars_format::fixed, *format.decimals).ptr;
  if (*format.decimals > 0) {
    while (end[-1] == '0') --end;
    if (end[-1] == '.') --end;
  }
  // A small negative value rounds to "-0": zero has no sign worth the byte.
  if (end - at == 2 && at[0] == '-' && at[1] == '0') {
    at[0] = '0';
    return at + 1;
  }
  return end;
}

void WriteFloat(std::ostream& out, float value) {
  char chars[kNumberTextSize];
  out.write(chars, FloatText(chars, value) - chars);
}

void WriteLength(std::ostream& out, float value, const NumberFormat& format) {
  char chars[kNumberTextSize];
  out.write(chars, LengthText(chars, value, format) - chars);
}

void AppendFloat(std::string& text, float value) {
  char chars[kNumberTextSize];
  text.append(chars, FloatText(chars, value));
}

void AppendLength(std::string& text, float value, const NumberFormat& format) {
  char chars[kNumberTextSize];
  text.append(chars, LengthText(chars, value, format));
}

void AppendInteger(std::string& text, std::int64_t value) {
  // 24 characters hold any int64, including the 20 characters of the smallest one with its sign.
  char chars[24];
  text.append(chars, std::to_chars(chars, chars + sizeof chars, value).ptr);
}

}  // namespace host::output
