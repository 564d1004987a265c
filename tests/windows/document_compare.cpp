/*
 * Walks two JSON trees side by side and records where they part. Numbers are compared within a
 * tolerance whenever either side is fractional; types, keys, array lengths, strings, booleans and
 * integer pairs must match exactly. One Comparer holds the tolerance and a reference to the
 * caller's Comparison, and it recurses through objects and arrays with a slash-separated path
 * naming each place. Every difference goes through Differ, which keeps only the first forty, while
 * the number counters keep counting the whole document.
 */
#include "document_compare.h"

#include <algorithm>
#include <cmath>

namespace platform_test {

namespace {

// Differences past this many are dropped without note.
constexpr std::size_t kMostDifferences = 40;

class Comparer {
 public:
  Comparer(Tolerance tolerance, Comparison& result) : tolerance_(tolerance), result_(result) {}

  void Compare(const nlohmann::json& a, const nlohmann::json& b, const std::string& path) {
    // An integer against a float takes the tolerant path: 612 vs 612.0004 differ by 0.0004, below
    // 1e-3 + 1e-5 * 612.0004 ≈ 0.0071 with the default tolerance.
    if (a.is_number() && b.is_number() && (a.is_number_float() || b.is_number_float()))
      return CompareNumbers(a.get<double>(), b.get<double>(), path);
    // Checked after the numeric case, so integer against float is never a type mismatch here. An
    // array against an object gives one difference and no descent.
    if (a.type() != b.type())
      return Differ(path, a.type_name() + std::string(" vs ") + b.type_name());
    if (a.is_object()) {
      for (const auto& [key, value] : a.items()) {
        if (!b.contains(key))
          Differ(path + "/" + key, "missing");
        else
          Compare(value, b.at(key), path + "/" + key);
      }
      // A renamed key counts twice: missing under its old name, and not expected under its new
      // one.
      for (const auto& [key, value] : b.items())
        if (!a.contains(key)) Differ(path + "/" + key, "not expected");
      return;
    }
    if (a.is_array()) {
      // A length mismatch is reported once, and no entries are compared.
      if (a.size() != b.size())
        return Differ(path,
                      std::to_string(a.size()) + " vs " + std::to_string(b.size()) + " entries");
      for (std::size_t i = 0; i < a.size(); ++i)
        Compare(a[i], b[i], path + "/" + std::to_string(i));
      return;
    }
    // Only integer pairs reach this point among numbers. They are counted but must be exactly
    // equal.
    if (a.is_number()) ++result_.numbersCompared;
    if (a != b) Differ(path, a.dump() + " vs " + b.dump());
  }

 private:
  void CompareNumbers(double a, double b, const std::string& path) {
    ++result_.numbersCompared;
    // Equal values count as compared but not as within tolerance. That counter and
    // largestDifference cover only values that are unequal but close.
    if (a == b) return;
    const double difference = std::fabs(a - b);
    if (difference >
        tolerance_.absolute + tolerance_.relative * std::max(std::fabs(a), std::fabs(b)))
      return Differ(path, std::to_string(a) + " vs " + std::to_string(b));
    ++result_.numbersWithinTolerance;
    result_.largestDifference = std::max(result_.largestDifference, difference);
  }
  // An empty path is the root, written as a slash.
  void Differ(const std::string& path, const std::string& what) {
    if (result_.differences.size() < kMostDifferences)
      result_.differences.push_back((path.empty() ? "/" : path) + ": " + what);
  }

  Tolerance tolerance_;
  Comparison& result_;
};

}  // namespace

Comparison CompareDocuments(const nlohmann::json& expected, const nlohmann::json& actual,
                            Tolerance tolerance) {
  Comparison result;
  Comparer(tolerance, result).Compare(expected, actual, "");
  return result;
}

}  // namespace platform_test
