// Compares two documents written as JSON by different builds. Structure, keys, texts, flags
// and integers must be equal; numbers may differ within a tolerance, because each platform's
// C library rounds sin, cos, tan, atan2, pow and hypot differently in the last bit for a few
// arguments in a hundred, and those differences travel through the geometry.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace platform_test {

// |a - b| <= absolute + relative * max(|a|, |b|). Document numbers are mostly coordinates in
// points: a thousandth of a point is far below anything a screen or a printer shows.
struct Tolerance {
  double absolute = 1e-3;
  double relative = 1e-5;
};

struct Comparison {
  std::vector<std::string> differences;  // "path: what differs", at most a few dozen
  int numbersCompared = 0;
  int numbersWithinTolerance = 0;  // unequal, but within it
  double largestDifference = 0;
};

Comparison CompareDocuments(const nlohmann::json& expected, const nlohmann::json& actual,
                            Tolerance tolerance = {});

}  // namespace platform_test
