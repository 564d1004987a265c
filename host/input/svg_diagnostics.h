// What the SVG reader reports: an error that ends the import, and warnings about what it
// skipped or approximated.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace host {

// The file cannot be imported at all; what() names the problem and, where known, its line.
class SvgError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Something the document cannot hold, skipped or replaced by the nearest thing it can.
struct SvgWarning {
  std::string message;
  int line = 0;   // of the first element it concerns (1-based); 0 when not known
  int count = 1;  // elements it concerns
};

// "line 12: <text> skipped: text is not supported (3 times)".
std::string ToString(const SvgWarning& warning);

namespace svg {

// A number of points for a message: "612", "283.464567", "1000000000".
std::string PointsText(double value);

// Line numbers of byte offsets into a text.
class LineIndex {
 public:
  LineIndex() = default;  // of a text whose lines are not known: every line is 0
  explicit LineIndex(std::string_view text);
  // 1-based line of offset; 0 for a negative offset or when the lines are not known.
  int LineOf(std::ptrdiff_t offset) const;
  // 1-based column (in bytes) of offset on its line; 0 when LineOf is.
  int ColumnOf(std::ptrdiff_t offset) const;

 private:
  std::vector<std::size_t> starts_;  // offset of each line's first byte
};

// Warnings in the order they first happened, each distinct message once with its count.
class WarningLog {
 public:
  void Add(std::string message, int line);
  std::vector<SvgWarning> Take() { return std::move(warnings_); }

 private:
  std::vector<SvgWarning> warnings_;
  std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace svg
}  // namespace host
