// The studio's request decoding: any bytes as a command body, and as the Cookie and Host
// headers a page could send. Decoding either gives a command within the documented limits or
// says why not; it never throws.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/studio/access.h"
#include "app/studio/command.h"

namespace {

using app::studio::Command;

bool WithinLimits(const Command& command) {
  switch (command.kind) {
    case Command::Kind::Type:
      return command.text.size() <= app::studio::kMaxTypedText;
    case Command::Kind::Select:
      return command.ids.size() <= app::studio::kMaxSelectIds;
    case Command::Kind::Track:
      return std::isfinite(command.x) && std::isfinite(command.y);
    case Command::Kind::NewDocument:
      return command.width > 0 && command.width <= app::studio::kMaxPageSize &&
             command.height > 0 && command.height <= app::studio::kMaxPageSize;
    default:
      return true;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const app::studio::Decoded decoded = app::studio::DecodeCommand(bytes);
  if (decoded.command.has_value() == !decoded.error.empty()) std::abort();
  if (decoded.command && !WithinLimits(*decoded.command)) std::abort();

  const std::string token = app::studio::CookieValue(bytes, app::studio::kTokenCookie);
  if (token.size() > bytes.size()) std::abort();
  (void)app::studio::IsOwnHost(bytes, 8080);
  (void)app::studio::SameToken(bytes, "0123456789abcdef0123456789abcdef");
  return 0;
}
