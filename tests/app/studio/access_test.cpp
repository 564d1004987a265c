// Who may use the studio: the Host header, the token and the cookie that carries it.
#include "app/studio/access.h"

#include <gtest/gtest.h>

#include <set>

namespace app::studio {
namespace {

TEST(AccessTest, TokensAre128RandomBitsInHex) {
  std::set<std::string> seen;
  for (int i = 0; i < 20; ++i) {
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

TEST(AccessTest, FindsTheCookieAmongOthers) {
  EXPECT_EQ(CookieValue("studio_token=abc", "studio_token"), "abc");
  EXPECT_EQ(CookieValue("a=1; studio_token=abc; b=2", "studio_token"), "abc");
  EXPECT_EQ(CookieValue("xstudio_token=abc", "studio_token"), "");
  EXPECT_EQ(CookieValue("a=1;b=2", "studio_token"), "");
  EXPECT_EQ(CookieValue("", "studio_token"), "");
  EXPECT_EQ(CookieValue(";;; =; studio_token=", "studio_token"), "");
}

TEST(AccessTest, TokensMatchOnlyWhole) {
  EXPECT_TRUE(SameToken("abcd", "abcd"));
  EXPECT_FALSE(SameToken("abce", "abcd"));
  EXPECT_FALSE(SameToken("abc", "abcd"));
  EXPECT_FALSE(SameToken("abcde", "abcd"));
  EXPECT_FALSE(SameToken("", ""));
}

}  // namespace
}  // namespace app::studio
