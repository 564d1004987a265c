// Who may use the studio: the Host header, the origin, the token header and the body's type and size.
#include "app/studio/access.h"

#include <gtest/gtest.h>

#include <set>

namespace app::studio {
namespace {

TEST(AccessTest, TokensAre128RandomBitsInHex) {
  std::set<std::string> seen;
  for (int i = 0; i < 20; ++i) {
    // 32 lowercase hex digits carry 128 bits. Twenty draws must all differ.
    const std::string token = NewToken();
    EXPECT_EQ(token.size(), 32u);
    EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos);
    seen.insert(token);
  }
  EXPECT_EQ(seen.size(), 20u);
}

TEST(AccessTest, OnlyTheLoopbackNameAndOwnPortAreOwnHosts) {
  struct Case {
    const char* host;
    bool own;
  };
  const Case cases[] = {
      {"127.0.0.1:8080", true},      {"localhost:8080", true},  {"LocalHost:8080", true},
      {"127.0.0.1:8081", false},     {"127.0.0.1", false},      {"evil.com:8080", false},
      {"127.0.0.1.evil.com:8080", false}, {"localhost.:8080", false}, {"", false},
      {":8080", false},              {"[::1]:8080", false},     {"127.0.0.2:8080", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsOwnHost(c.host, 8080), c.own) << c.host;
}

TEST(AccessTest, OnlyThisServersAddressIsItsOrigin) {
  struct Case {
    const char* origin;
    bool own;
  };
  // The scheme must be http (in any case), with the server's own host and port exactly. https,
  // "null", a bare scheme and a trailing slash are all refused.
  const Case cases[] = {
      {"http://127.0.0.1:8080", true},  {"http://localhost:8080", true},
      {"HTTP://LOCALHOST:8080", true},  {"http://127.0.0.1:8081", false},
      {"https://127.0.0.1:8080", false}, {"http://evil.com:8080", false},
      {"null", false},                  {"http://", false},
      {"", false},                      {"http://127.0.0.1:8080/", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsOwnOrigin(c.origin, 8080), c.own) << c.origin;
}

TEST(AccessTest, MediaTypesMatchWithoutTheirParameters) {
  // The part before ';' is compared without regard to case. A longer name such as
  // application/jsonx does not match.
  EXPECT_TRUE(IsMediaType("application/json", "application/json"));
  EXPECT_TRUE(IsMediaType("Application/JSON; charset=utf-8", "application/json"));
  EXPECT_FALSE(IsMediaType("text/plain", "application/json"));
  EXPECT_FALSE(IsMediaType("application/jsonx", "application/json"));
  EXPECT_FALSE(IsMediaType("", "application/json"));
}

// Every way another page could reach the API, and what the studio's own page sends.
TEST(AccessTest, ScreensRequestsBeforeTheirBodies) {
  const std::string token = "0123456789abcdef0123456789abcdef";
  // page is what the studio's own page sends. Each case copies it through `with` and changes one
  // or two fields.
  const RequestHead page{"POST", "/api/command", "127.0.0.1:8080", "http://127.0.0.1:8080",
                         "same-origin", token, "application/json"};
  struct Case {
    const char* what;
    RequestHead head;
    int status;  // 0: goes on to its handler
  };
  const auto with = [&](auto change) {
    RequestHead head = page;
    change(head);
    return head;
  };
  const Case cases[] = {
      {"the page's command", page, 0},
      {"no Origin (same-origin GET)", with([](RequestHead& h) { h.method = "GET"; h.origin = {}; }), 0},
      {"an older browser without Sec-Fetch-Site", with([](RequestHead& h) { h.fetchSite = {}; }), 0},
      {"the page's files without a token", with([&](RequestHead& h) {
         h.method = "GET", h.path = "/web/main.js", h.token = {}, h.origin = {};
       }), 0},
      {"the page's files for another Host", with([](RequestHead& h) {
         h.method = "GET", h.path = "/", h.host = "evil.example:8080";
       }), 403},
      {"DNS rebinding", with([](RequestHead& h) { h.host = "evil.example:8080"; }), 403},
      {"another port's page", with([](RequestHead& h) { h.origin = "http://127.0.0.1:9000"; }), 403},
      {"another site", with([](RequestHead& h) { h.origin = "https://evil.example"; }), 403},
      {"an opaque origin", with([](RequestHead& h) { h.origin = "null"; }), 403},
      {"same-site fetch", with([](RequestHead& h) { h.fetchSite = "same-site"; }), 403},
      {"cross-site fetch", with([](RequestHead& h) { h.fetchSite = "cross-site"; }), 403},
      {"no token", with([](RequestHead& h) { h.token = {}; }), 403},
      {"another token", with([](RequestHead& h) { h.token = "0123456789abcdef0123456789abcdee"; }), 403},
      {"a form's text/plain", with([](RequestHead& h) { h.contentType = "text/plain"; }), 415},
      {"a drawing sent as JSON", with([](RequestHead& h) { h.path = "/api/open"; }), 415},
      {"a drawing", with([](RequestHead& h) { h.path = "/api/open", h.contentType = "image/svg+xml"; }), 0},
      {"a record", with([](RequestHead& h) { h.path = "/api/record"; }), 0},
      {"another method", with([](RequestHead& h) { h.method = "DELETE"; }), 405},
      {"a preflight", with([](RequestHead& h) { h.method = "OPTIONS"; }), 405},
      {"a post to a reading address", with([](RequestHead& h) { h.path = "/api/state"; }), 405},
  };
  // Screen returns nothing when the request may go on. Otherwise it returns 403 for a wrong host,
  // origin, fetch site or token, 415 for a body type the path does not take, or 405 for a method
  // or path it does not serve. Page files under GET need no token but still need the own Host.
  for (const Case& c : cases) {
    const std::optional<Refusal> refusal = Screen(c.head, 8080, token);
    EXPECT_EQ(refusal ? refusal->status : 0, c.status) << c.what;
  }
}

TEST(AccessTest, TokensMatchOnlyWhole) {
  // Tokens match only when length and content are both equal. Two empty strings do not match, so
  // an empty expected token lets nothing through.
  EXPECT_TRUE(SameToken("abcd", "abcd"));
  EXPECT_FALSE(SameToken("abce", "abcd"));
  EXPECT_FALSE(SameToken("abc", "abcd"));
  EXPECT_FALSE(SameToken("abcde", "abcd"));
  EXPECT_FALSE(SameToken("", ""));
}

}  // namespace
}  // namespace app::studio
