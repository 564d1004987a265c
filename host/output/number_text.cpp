#include "host/output/number_text.h"

#include <charconv>
#include <cmath>

namespace host::output {

void WriteFloat(std::ostream& out, float value) {
  if (!std::isfinite(value)) {
    out << "null";
    return;
  }
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  out.write(text, result.ptr - text);
}

void WriteInteger(std::ostream& out, std::int64_t value) {
  char text[24];
  const auto result = std::to_chars(text, text + sizeof text, value);
  out.write(text, result.ptr - text);
}

}  // namespace host::output
