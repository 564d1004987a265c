#include "host/output/number_text.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace host::output {

namespace {

// Fills chars with the text of value and returns its length.
std::size_t FloatText(char (&chars)[32], float value) {
  if (!std::isfinite(value)) {
    std::memcpy(chars, "null", 4);
    return 4;
  }
  return static_cast<std::size_t>(std::to_chars(chars, chars + sizeof chars, value).ptr - chars);
}

}  // namespace

void WriteFloat(std::ostream& out, float value) {
  char chars[32];
  out.write(chars, static_cast<std::streamsize>(FloatText(chars, value)));
}

void AppendFloat(std::string& text, float value) {
  char chars[32];
  text.append(chars, FloatText(chars, value));
}

void WriteInteger(std::ostream& out, std::int64_t value) {
  char text[24];
  const auto result = std::to_chars(text, text + sizeof text, value);
  out.write(text, result.ptr - text);
}

}  // namespace host::output
