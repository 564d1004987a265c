/*
 * Implements the undo, random-number and user (number-to-text) suites that plug-ins call through
 * function tables. Each entry point runs its work inside Guarded or GuardedValue under its own
 * name and reaches the host only through Session::Current().
 */
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/session.h"
#include "host/suites/host_suites.h"

namespace host {
namespace {

// An engine run starts by undoing the previous one: its draws restart at the run seed.
Status API_CALL UndoChanges() noexcept {
  return Guarded("UndoChanges", [] {
    Session::Current().Random().BeginRun();
    Session::Current().Doc().UndoJournal().UndoCommand();
    return kStatusOk;
  });
}

float API_CALL FloatRnd() noexcept {
  return GuardedValue("FloatRnd", 0.0f, [] { return Session::Current().Random().Next(); });
}

Status API_CALL RealToString(float value, std::int16_t decimals, unsigned char* counted) noexcept {
  return Guarded("RealToString", [&] {
    // Capping decimals at 10 keeps the text within the 64-byte buffer. The largest finite float
    // needs 39 integer digits, and with a sign, a point and 10 decimals that makes 51 characters.
    if (!counted || !std::isfinite(value) || decimals < 0 || decimals > 10)
      return kStatusBadParameter;
    char text[64];
    const int n = std::snprintf(text, sizeof text, "%.*f", int(decimals), double(value));
    // "-0" is written as "0".
    const bool negativeZero = std::strspn(text, "-0.") == std::size_t(n) && text[0] == '-';
    const char* start = negativeZero ? text + 1 : text;
    const std::size_t length = std::strlen(start);
    // The answer is length-prefixed, with no terminator written. The caller's buffer must hold
    // length + 1 bytes, which is at most 52.
    counted[0] = static_cast<unsigned char>(length);
    std::memcpy(counted + 1, start, length);
    return kStatusOk;
  });
}

Status API_CALL StringToReal(const unsigned char* counted, float* value) noexcept {
  return Guarded("StringToReal", [&] {
    if (!counted || !value) return kStatusBadParameter;
    // The first byte gives the length, so up to 255 bytes are read. Copying them into a
    // std::string gives strtof the terminator it needs.
    const std::string text(reinterpret_cast<const char*>(counted + 1), counted[0]);
    const char* begin = text.c_str();
    char* end = nullptr;
    const float parsed = std::strtof(begin, &end);
    if (end == begin) return kStatusBadParameter;
    while (*end == ' ') ++end;
    if (*end != '\0' || !std::isfinite(parsed)) return kStatusBadParameter;
    *value = parsed;
    return kStatusOk;
  });
}

constexpr UndoSuite kUndo = {UndoChanges};
constexpr RandomSuite kRandom = {FloatRnd};
constexpr UserSuite kUser = {RealToString, StringToReal};

}  // namespace

const UndoSuite* UndoSuiteTable() { return &kUndo; }
const RandomSuite* RandomSuiteTable() { return &kRandom; }
const UserSuite* UserSuiteTable() { return &kUser; }

}  // namespace host
