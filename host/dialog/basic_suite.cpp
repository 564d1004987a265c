/*
 * Implements the basic suite's two calls and hands them out as one static table, built on first
 * use. Each body runs inside Run under the operation's name, and bad arguments are thrown as
 * Rejected.
 */
#include <algorithm>
#include <cstring>

#include "host/dialog/suite_access.h"
#include "host/dialog/suites.h"

namespace host::dialog {

namespace {

using namespace suite;

Status API_CALL GetIndexString(PluginRef plugin, int32_t listId, int32_t index, char* buffer,
                               int32_t maxLength) noexcept {
  return Run("GetIndexString", [&] {
    if (!buffer) throw Rejected{"null buffer"};
    if (maxLength < 1) throw Rejected{"maxLength below 1"};
    // The sum is taken in 64 bits, so a listId plus index outside the 32-bit range cannot
    // overflow.
    const std::string* text = Serving().IndexString(plugin, std::int64_t{listId} + index);
    // At most maxLength - 1 bytes are copied, which leaves room for the terminator: with maxLength
    // 4 and text "hello" the buffer gets "hel". A missing string leaves the buffer empty and gives
    // kStatusNoResource.
    const std::size_t length =
        text ? std::min(text->size(), static_cast<std::size_t>(maxLength - 1)) : 0;
    if (length > 0) std::memcpy(buffer, text->data(), length);
    buffer[length] = '\0';
    return text ? kStatusOk : kStatusNoResource;
  });
}

void API_CALL ErrorAlert(const char* text) noexcept {
  Run("ErrorAlert", [&] {
    Serving().Alert(TextOf(text));
    return kStatusOk;
  });
}

}  // namespace

const AdmBasicSuite* BasicSuite() {
  static const AdmBasicSuite table = {
      .GetIndexString = GetIndexString,
      .ErrorAlert = ErrorAlert,
  };
  return &table;
}

}  // namespace host::dialog
