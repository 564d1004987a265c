// Names a person types, matched against the names a list offers.
#include "app/name_match.h"

#include <gtest/gtest.h>

namespace app {
namespace {

// The leading spaces belong to the names as the list offers them. Matching ignores them, since
// typing "Star" finds index 2.
const std::vector<std::string> kNames = {" Star Jewel", " Star Burst", " Star", " Streamlined",
                                         " Infinity (...set even-odd fill rule)", " Speaker"};

TEST(NameMatchTest, WholeNamesWinThenUniquePrefixesIgnoringCase) {
  struct Case {
    const char* typed;
    std::optional<std::size_t> index;
    const char* problem;
  };
  // "st" is a prefix of four names, so the message lists the first three and adds "(and 1 more)".
  // "Stra" is a prefix of none, so up to three nearest names are suggested. An empty name matches
  // nothing and still gets suggestions.
  const Case cases[] = {
      {"Star", 2, ""},
      {"star", 2, ""},
      {"  STAR burst ", 1, ""},
      {"inf", 4, ""},
      {"st", std::nullopt, "preset 'st' could be 'Star Jewel', 'Star Burst' or 'Star' (and 1 more)"},
      {"Star B", 1, ""},
      {"Stra", std::nullopt, "no preset 'Stra'; did you mean 'Streamlined', 'Star' or 'Star Jewel'?"},
      {"", std::nullopt, "did you mean"},
  };
  for (const Case& c : cases) {
    const NameMatch match = MatchName(kNames, c.typed, "preset");
    EXPECT_EQ(match.index, c.index) << c.typed;
    EXPECT_NE(match.problem.find(c.problem), std::string::npos) << c.typed << ": " << match.problem;
  }
}

TEST(NameMatchTest, NearestNamesPreferTheOnesHoldingEveryTypedLetter) {
  const std::vector<std::string> options = {"--set", "--seed", "--select", "--record"};
  // "--sed" is one insertion away from "--seed", so that name comes first. The third argument caps
  // the list, so "--recrod" yields only "--record".
  EXPECT_EQ(NearestNames(options, "--sed").front(), "--seed");
  EXPECT_EQ(NearestNames(options, "--recrod", 1), std::vector<std::string>{"--record"});
}

}  // namespace
}  // namespace app
