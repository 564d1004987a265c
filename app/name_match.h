// Finding a name a person typed among the names a list offers: case-insensitively, whole or
// by a prefix that only one name starts with; when nothing matches, the nearest names.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct NameMatch {
  std::optional<std::size_t> index;  // the name matched
  std::string problem;               // otherwise why not, ending in the names it could mean
};

// Names are compared without their surrounding spaces. A whole-name match wins over prefixes
// (so "Star" is "Star", not "Star Burst"); several names sharing the prefix are listed; with
// no match, the three nearest names by edit distance are offered ("did you mean ...?").
// `what` names the kind of name in messages ("no preset 'Stra'; did you mean ...?").
NameMatch MatchName(std::span<const std::string> names, std::string_view typed, std::string_view what);

// The up to `count` names nearest to typed, nearest first.
std::vector<std::string> NearestNames(std::span<const std::string> names, std::string_view typed,
                                      std::size_t count = 3);

// "'a', 'b' or 'c'".
std::string ListOfChoices(std::span<const std::string> names);

}  // namespace app
