/*
 * Reads the pieces of SVG attribute values: TrimSpace and AsciiLower prepare whole values, and
 * TextScanner moves one cursor through a value, each read first skipping white space. Number
 * checks the token's shape itself (sign, digits, optional point and fraction, exponent only with
 * digits) and only then gives it to from_chars, so the parser sees a complete token. Values beyond
 * a double or kMaxNumber throw SvgError instead of returning nullopt. ParseNumber accepts a value
 * only when one number fills it.
 */
#include "host/input/svg_number.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "host/input/svg_diagnostics.h"
#include "host/input/svg_limits.h"

namespace host::svg {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number's text in an error message, cut short when long.
std::string Quote(std::string_view number) {
  constexpr std::size_t kShown = 32;
  return "'" + std::string(number.substr(0, kShown)) + (number.size() > kShown ? "...'" : "'");
}

}  // namespace

std::string_view TrimSpace(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

void TextScanner::SkipSpace() {
  while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
}

void TextScanner::SkipSeparator() {
  SkipSpace();
  if (pos_ < text_.size() && text_[pos_] == ',') {
    ++pos_;
    SkipSpace();
  }
}

bool TextScanner::Consume(char c) {
  if (Peek() != c) return false;
  ++pos_;
  return true;
}

// Scans with the local index i and sets pos_ only at the end, so a failed read leaves the cursor
// just after the white space it skipped.
std::optional<double> TextScanner::Number() {
  SkipSpace();
  const std::size_t start = pos_;
  std::size_t i = pos_;
  const auto digits = [&] {
    const std::size_t from = i;
    while (i < text_.size() && IsDigit(text_[i])) ++i;
    return i > from;
  };
  if (i < text_.size() && (text_[i] == '+' || text_[i] == '-')) ++i;
  bool mantissa = digits();
  if (i < text_.size() && text_[i] == '.') {
    ++i;
    // Digits on either side of the point make a mantissa, so "7." and ".5" are numbers while a
    // lone "." or "-" is not.
    mantissa = digits() || mantissa;
  }
  if (!mantissa) return std::nullopt;
  // An exponent only when digits follow: "1em" is the number 1 and the unit "em".
  if (i < text_.size() && (text_[i] == 'e' || text_[i] == 'E')) {
    std::size_t e = i + 1;
    if (e < text_.size() && (text_[e] == '+' || text_[e] == '-')) ++e;
    if (e < text_.size() && IsDigit(text_[e])) {
      i = e;
      digits();
    }
  }
  const std::string_view token = text_.substr(start, i - start);
  // from_chars takes no '+'.
  const std::string_view unsigned_ = token.front() == '+' ? token.substr(1) : token;
  double value = 0.0;
  const auto [end, error] =
      std::from_chars(unsigned_.data(), unsigned_.data() + unsigned_.size(), value);
  // Tested before the parse check, so "1e999" refuses the file instead of reading as no number.
  if (error == std::errc::result_out_of_range || !std::isfinite(value))
    throw SvgError("number out of range: " + Quote(token));
  if (error != std::errc() || end != unsigned_.data() + unsigned_.size()) return std::nullopt;
  // For example "2e15" fits a double but exceeds kMaxNumber (1e15), so it throws.
  if (std::fabs(value) > kMaxNumber) throw SvgError("number too large: " + Quote(token));
  pos_ = i;
  return value;
}

// One character only, so arc flags may run together: "11" reads as two flags.
std::optional<bool> TextScanner::Flag() {
  const char c = Peek();
  if (c != '0' && c != '1') return std::nullopt;
  ++pos_;
  return c == '1';
}

std::string_view TextScanner::Word() {
  SkipSpace();
  const std::size_t start = pos_;
  while (pos_ < text_.size()) {
    const char c = text_[pos_];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_')) break;
    ++pos_;
  }
  return text_.substr(start, pos_ - start);
}

std::optional<double> ParseNumber(std::string_view text) {
  TextScanner scanner(text);
  const std::optional<double> value = scanner.Number();
  // For example " 3 " gives 3, but "3 4" gives nullopt, because the scanner is not at the end
  // after the first number.
  return value && scanner.AtEnd() ? value : std::nullopt;
}

}  // namespace host::svg
