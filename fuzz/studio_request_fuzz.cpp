// The studio's request handling without a server: any bytes as a whole request (a request
// line, header lines, a blank line, the body). Screening either lets it on with this server's
// Host and token or refuses it with a status; a body either decodes into a command within the
// documented limits or is refused with a short reason. Nothing throws, recurses on the
// body's nesting or quotes more than an excerpt of it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/studio/access.h"
#include "app/studio/command.h"
#include "app/studio/json_limits.h"

namespace {

using app::studio::Command;

constexpr int kPort = 8080;
constexpr std::string_view kToken = "0123456789abcdef0123456789abcdef";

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

// The next line (without its CR LF) taken off the front of text.
std::string_view TakeLine(std::string_view& text) {
  const std::size_t end = text.find('\n');
  std::string_view line = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  app::studio::RequestHead head;
  const std::string_view requestLine = TakeLine(rest);
  head.method = requestLine.substr(0, requestLine.find(' '));
  head.path = requestLine.substr(std::min(requestLine.size(), head.method.size() + 1));
  head.path = head.path.substr(0, head.path.find(' '));
  for (std::string_view line; !(line = TakeLine(rest)).empty();) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string_view name = line.substr(0, colon);
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    if (name == "Host") head.host = value;
    if (name == "Origin") head.origin = value;
    if (name == "Sec-Fetch-Site") head.fetchSite = value;
    if (name == "X-Studio-Token") head.token = value;
    if (name == "Content-Type") head.contentType = value;
  }
  const std::string_view body = rest;

  const auto refusal = app::studio::Screen(head, kPort, kToken);
  if (!refusal && !app::studio::IsOwnHost(head.host, kPort)) std::abort();
  if (!refusal && head.path.substr(0, 5) == "/api/" &&
      (!app::studio::SameToken(head.token, kToken) ||
       (!head.origin.empty() && !app::studio::IsOwnOrigin(head.origin, kPort))))
    std::abort();
  if (refusal && (refusal->status < 400 || refusal->status > 499 || refusal->message.size() > 100))
    std::abort();

  const app::studio::Decoded decoded = app::studio::DecodeCommand(body);
  if (decoded.command.has_value() == !decoded.error.empty()) std::abort();
  if (decoded.command && !WithinLimits(*decoded.command)) std::abort();
  if (decoded.command && !app::studio::JsonDepthAtMost(body, app::studio::kMaxJsonDepth)) std::abort();
  if (!decoded.command && (decoded.error.size() > 120 || (decoded.status != 400 && decoded.status != 413)))
    std::abort();
  if (app::studio::Excerpt(body).size() > 43) std::abort();
  return 0;
}
