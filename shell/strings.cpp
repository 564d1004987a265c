/*
 * Converts texts in place between zero-terminated and counted form, and turns error codes into
 * texts and back. Numeric codes pass through the host's user suite as counted strings.
 * Four-character codes are packed one byte at a time, the first character in the highest byte.
 */
#include "shell/strings.h"

#include <cmath>
#include <cstring>

#include "shell/suite_slots.h"

namespace shell {

char* ToCountedString(char* buffer) {
  const std::size_t length = std::strlen(buffer);
  if (length >= 256) return nullptr;
  // The buffer must hold length plus one bytes; the last character moves onto the old terminator.
  std::memmove(buffer + 1, buffer, length);
  buffer[0] = static_cast<char>(length);
  return buffer;
}

char* ToZeroTerminatedString(char* buffer) {
  const std::size_t length = static_cast<unsigned char>(buffer[0]);
  std::memmove(buffer, buffer + 1, length);
  buffer[length] = '\0';
  return buffer;
}

Status CodeTextToNumber(const char* text) {
  // strncpy copies at most 255 characters and leaves bytes 255 and 256 zero, so the text is always
  // terminated and short enough to count.
  char counted[257] = {};
  std::strncpy(counted, text, 255);
  float value = 0.0f;
  if (!ToCountedString(counted) || !userSuite()) return 0;
  userSuite()->StringToReal(reinterpret_cast<const unsigned char*>(counted), &value);
  // Truncate toward zero, keep the low 16 bits as a signed number. Out-of-range reals are
  // brought into range first so that the conversion itself stays defined.
  const double truncated = std::isfinite(value) ? std::fmod(std::trunc(double(value)), 65536.0) : 0.0;
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::int32_t>(truncated)));
}

Status FourCharToCode(const char* text) {
  std::uint32_t code = 0;
  for (int i = 0; i < 4; ++i) {
    // Stops reading at the terminator and pads with zero bytes, so "ab" gives 0x61620000.
    const unsigned char c = text[0] ? static_cast<unsigned char>(*text++) : 0;
    code = (code << 8) | c;
  }
  return static_cast<Status>(code);
}

void NumberToCodeText(Status code, char* text) {
  text[0] = '\0';
  if (!userSuite()) return;
  userSuite()->RealToString(static_cast<float>(code), 0, reinterpret_cast<unsigned char*>(text));
  ToZeroTerminatedString(text);
}

void CodeToFourChar(Status code, char* text) {
  const auto bits = static_cast<std::uint32_t>(code);
  // A zero byte inside the code ends the text early.
  for (int i = 0; i < 4; ++i) text[i] = static_cast<char>(bits >> (24 - 8 * i));
  text[4] = '\0';
}

}  // namespace shell
