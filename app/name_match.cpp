/*
 * Matches a typed name against a list. Both sides are first folded by trimming spaces and
 * lowercasing. MatchName accepts a whole match, then a prefix only one name starts with, and
 * otherwise builds a message. That message lists up to three names sharing the prefix, or when
 * none do, the nearest names. NearestNames ranks the names by several edit distances and by
 * whether the typed text is a subsequence.
 */
#include "app/name_match.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace app {

namespace {

// Only spaces are trimmed; text made only of spaces folds to the empty string.
std::string Folded(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  std::string folded(text);
  for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded;
}

// True when every character of a appears in b in the same order ("sed" in "seed").
bool IsSubsequence(const std::string& a, const std::string& b) {
  // One greedy pass over b; each character of a is matched at its first chance.
  std::size_t at = 0;
  for (char c : b)
    if (at < a.size() && a[at] == c) ++at;
  return at == a.size();
}

// Levenshtein distance, one row at a time.
std::size_t EditDistance(const std::string& a, const std::string& b) {
  // The row starts as the distances from the empty prefix of a; "sed" against "seed" ends at 1.
  std::vector<std::size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), std::size_t{0});
  for (std::size_t i = 1; i <= a.size(); ++i) {
    // diagonal keeps the previous row's value at j-1 before row[j] is overwritten.
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

std::string Trimmed(const std::string& name) {
  const auto first = name.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : name.substr(first, name.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::vector<std::string> NearestNames(std::span<const std::string> names, std::string_view typed,
                                      std::size_t count) {
  const std::string wanted = Folded(typed);
  std::vector<std::pair<std::size_t, std::size_t>> ranked;  // 2 x distance (+1 unless a subsequence), index
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string name = Folded(names[i]);
    // A typed word inside a longer name counts as close as its misspelt prefix would.
    std::size_t distance = EditDistance(wanted, name);
    // A contained word costs only the extra letters: "burst" in "star burst" gives 10 - 5 = 5.
    if (!wanted.empty() && name.find(wanted) != std::string::npos) distance = std::min(distance, name.size() - wanted.size());
    // Comparing with the name's prefix of the typed length costs one more: "stra" against "star"
    // gives 2 + 1 = 3.
    distance = std::min(distance, EditDistance(wanted, name.substr(0, wanted.size())) + 1);
    // Doubling makes the subsequence bit break ties without outweighing one edit.
    ranked.emplace_back(2 * distance + (IsSubsequence(wanted, name) ? 0 : 1), i);
  }
  // Stable, so names with equal keys keep the list's order.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> nearest;
  for (std::size_t i = 0; i < ranked.size() && i < count; ++i) nearest.push_back(Trimmed(names[ranked[i].second]));
  return nearest;
}

std::string ListOfChoices(std::span<const std::string> names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // ", " between items and " or " before the last: three names give 'a', 'b' or 'c'.
    if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
    text += "'" + names[i] + "'";
  }
  return text;
}

NameMatch MatchName(std::span<const std::string> names, std::string_view typed, std::string_view what) {
  const std::string wanted = Folded(typed);
  std::vector<std::size_t> prefixed;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string name = Folded(names[i]);
    // A whole match returns at once, even when earlier names only shared the prefix.
    if (name == wanted) return {i, {}};
    if (!wanted.empty() && name.starts_with(wanted)) prefixed.push_back(i);
  }
  if (prefixed.size() == 1) return {prefixed.front(), {}};
  const std::string quoted = "'" + std::string(typed) + "'";
  if (prefixed.size() > 1) {
    std::vector<std::string> shown;
    // At most three names are shown; the rest are only counted.
    for (std::size_t i = 0; i < prefixed.size() && i < 3; ++i) shown.push_back(Trimmed(names[prefixed[i]]));
    return {std::nullopt, std::string(what) + " " + quoted + " could be " + ListOfChoices(shown) +
                              (prefixed.size() > 3 ? " (and " + std::to_string(prefixed.size() - 3) + " more)" : "")};
  }
  // The message quotes the text as typed, not folded.
  return {std::nullopt, "no " + std::string(what) + " " + quoted + "; did you mean " + ListOfChoices(NearestNames(names, typed)) + "?"};
}

}  // namespace app
