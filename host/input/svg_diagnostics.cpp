/*
 * Formats diagnostics. It turns warnings and point values into text, maps byte offsets to line and
 * column through a sorted table of line starts, and merges repeated warnings.
 */
#include "host/input/svg_diagnostics.h"

#include <algorithm>

namespace host {

std::string ToString(const SvgWarning& warning) {
  std::string text;
  if (warning.line > 0) text = "line " + std::to_string(warning.line) + ": ";
  text += warning.message;
  if (warning.count > 1) text += " (" + std::to_string(warning.count) + " times)";
  return text;
}

namespace svg {

std::string PointsText(double value) {
  std::string text = std::to_string(value);
  // std::to_string prints six decimals, so 612 becomes "612.000000", then "612." after the zeros
  // are stripped, then "612".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

LineIndex::LineIndex(std::string_view text) {
  starts_.push_back(0);
  // starts_ stays ascending: it holds 0, then the offset after each '\n'.
  for (std::size_t i = text.find('\n'); i != std::string_view::npos; i = text.find('\n', i + 1))
    starts_.push_back(i + 1);
}

int LineIndex::LineOf(std::ptrdiff_t offset) const {
  if (offset < 0) return 0;
  const auto after =
      std::upper_bound(starts_.begin(), starts_.end(), static_cast<std::size_t>(offset));
  return static_cast<int>(after - starts_.begin());
}

int LineIndex::ColumnOf(std::ptrdiff_t offset) const {
  const int line = LineOf(offset);
  return line == 0 ? 0 : static_cast<int>(static_cast<std::size_t>(offset) - starts_[line - 1]) + 1;
}

void WarningLog::Add(std::string message, int line) {
  // try_emplace keeps the first message's line; a repeat only raises its count.
  const auto [it, added] = index_.try_emplace(message, warnings_.size());
  if (added)
    warnings_.push_back({std::move(message), line, 1});
  else
    ++warnings_[it->second].count;
}

}  // namespace svg
}  // namespace host
