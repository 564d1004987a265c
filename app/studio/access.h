// Who may use the studio, and what a request may bring: pure functions over a request's head
// (its line and headers), tested and fuzzed without a server.
//
// The API takes the run's token from a custom header only: a page elsewhere cannot send that
// header without a CORS preflight, which the studio never grants, and no cookie carries it (a
// cookie would go to every server on the loopback address, whatever its port). Requests that a
// browser marks as coming from another origin or another port of the same site are refused
// even with the token. The page's static files need only the Host check.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app::studio {

// 128 random bits from the system's generator, as 32 hex digits.
std::string NewToken();

// True when the Host header names this server: 127.0.0.1:PORT or localhost:PORT.
bool IsOwnHost(std::string_view host, int port);

// True when an Origin header names this server: http://127.0.0.1:PORT or http://localhost:PORT.
bool IsOwnOrigin(std::string_view origin, int port);

// True when a Content-Type header names the media type (any parameters, any letter case).
bool IsMediaType(std::string_view contentType, std::string_view type);

// Compares in time independent of where the texts differ.
bool SameToken(std::string_view given, std::string_view token);

inline constexpr std::string_view kTokenHeader = "X-Studio-Token";

// What the server needs from a request before it reads its body.
struct RequestHead {
  std::string_view method, path;  // path without the query
  std::string_view host, origin, fetchSite, token, contentType;
};

struct Refusal {
  int status;
  std::string message;
};

// Why the request is refused, or nothing when it may go on to its handler (which bounds the
// body's size as it reads it).
std::optional<Refusal> Screen(const RequestHead& head, int port, std::string_view token);

}  // namespace app::studio
