/*
 * Checks an incoming request's head against the studio's rules. Screen applies the Host test to
 * every path. For /api/ paths it also applies the origin, fetch-site, token, method and body-type
 * tests, in that order, and returns the first refusal. NewToken makes the per-run secret that the
 * token test compares against.
 */
#include "app/studio/access.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <stdexcept>

namespace app::studio {

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return lower;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The uploads and the media type each takes.
struct Upload {
  std::string_view path, type;
};
constexpr Upload kUploads[] = {
    {"/api/command", "application/json"},
    {"/api/record", "application/json"},
    {"/api/open", "image/svg+xml"},
};

}  // namespace

std::string NewToken() {
  unsigned char bytes[16];
  std::ifstream random("/dev/urandom", std::ios::binary);
  // Failing to read all 16 bytes throws instead of going on with unfilled bytes.
  if (!random.read(reinterpret_cast<char*>(bytes), sizeof bytes))
    throw std::runtime_error("cannot read /dev/urandom for the studio's token");
  static constexpr char kHex[] = "0123456789abcdef";
  std::string token;
  for (const unsigned char b : bytes) {
    // High nibble first: byte 0x3c becomes '3' then 'c'.
    token += kHex[b >> 4];
    token += kHex[b & 15];
  }
  return token;
}

bool IsOwnHost(std::string_view host, int port) {
  const std::string suffix = ":" + std::to_string(port);
  // The port must match exactly at the end and a name must precede it, so ':8080' or
  // 'localhost:80800' fail for port 8080; the name is lowercased, so LOCALHOST:8080 passes.
  if (host.size() <= suffix.size() || host.substr(host.size() - suffix.size()) != suffix)
    return false;
  const std::string name = Lower(host.substr(0, host.size() - suffix.size()));
  return name == "127.0.0.1" || name == "localhost";
}

bool IsOwnOrigin(std::string_view origin, int port) {
  constexpr std::string_view kScheme = "http://";
  return Lower(origin.substr(0, kScheme.size())) == kScheme &&
         IsOwnHost(origin.substr(std::min(kScheme.size(), origin.size())), port);
}

bool IsMediaType(std::string_view contentType, std::string_view type) {
  // Only text before the first ';' counts, trimmed and lowercased: 'Application/JSON;
  // charset=utf-8' matches application/json.
  return Lower(Trim(contentType.substr(0, contentType.find(';')))) == type;
}

bool SameToken(std::string_view given, std::string_view token) {
  if (given.size() != token.size() || token.empty()) return false;
  unsigned char difference = 0;
  // Every byte is compared whichever differs first; an empty expected token matches nothing.
  for (std::size_t i = 0; i < token.size(); ++i) difference |= given[i] ^ token[i];
  return difference == 0;
}

std::optional<Refusal> Screen(const RequestHead& head, int port, std::string_view token) {
  if (!IsOwnHost(head.host, port)) return Refusal{403, "this studio answers only its own page"};
  // Paths outside /api/ serve the static page and need only the Host test.
  if (head.path.substr(0, 5) != "/api/") return std::nullopt;
  if (!head.origin.empty() && !IsOwnOrigin(head.origin, port))
    return Refusal{403, "requests from other pages are refused"};
  const std::string site = Lower(head.fetchSite);
  if (site == "cross-site" || site == "same-site")
    return Refusal{403, "requests from other pages are refused"};
  if (!SameToken(head.token, token))
    return Refusal{403, "this studio answers only its own page"};
  if (head.method == "GET" || head.method == "HEAD") return std::nullopt;
  const auto upload = std::find_if(std::begin(kUploads), std::end(kUploads),
                                   [&](const Upload& u) { return u.path == head.path; });
  if (head.method != "POST" || upload == std::end(kUploads))
    return Refusal{405, "this address takes no " + std::string(head.method.substr(0, 16))};
  if (!IsMediaType(head.contentType, upload->type))
    return Refusal{415, "the body must be sent as " + std::string(upload->type)};
  return std::nullopt;
}

}  // namespace app::studio
