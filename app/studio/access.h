// Who may use the studio: requests that name the server by its loopback address and carry
// the run's random token. Pure functions, tested without a server.
#pragma once

#include <string>
#include <string_view>

namespace app::studio {

// 128 random bits from the system's generator, as 32 hex digits.
std::string NewToken();

// True when the Host header names this server: 127.0.0.1:PORT or localhost:PORT.
bool IsOwnHost(std::string_view host, int port);

// The value of the cookie `name` in a Cookie header, or empty.
std::string CookieValue(std::string_view header, std::string_view name);

// Compares in time independent of where the texts differ.
bool SameToken(std::string_view given, std::string_view token);

inline constexpr std::string_view kTokenCookie = "studio_token";
inline constexpr std::string_view kTokenHeader = "X-Studio-Token";

}  // namespace app::studio
