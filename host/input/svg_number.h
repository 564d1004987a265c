// Reading the numbers, flags, words and separators of SVG attribute values.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace host::svg {

// True for the white space of SVG attribute values (space, tab, line feed, carriage return).
constexpr bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// text without the white space around it.
std::string_view TrimSpace(std::string_view text);

// text with A to Z in lower case, for the keywords SVG compares without case.
std::string AsciiLower(std::string_view text);

// A cursor over an attribute value. Number() throws SvgError for a number beyond kMaxNumber
// or out of the range of a double: such a file is refused, not drawn.
class TextScanner {
 public:
  explicit TextScanner(std::string_view text) : text_(text) {}

  void SkipSpace();
  // White space with at most one comma in it.
  void SkipSeparator();
  bool AtEnd() {
    SkipSpace();
    return pos_ == text_.size();
  }
  // The next character after white space, '\0' at the end.
  char Peek() {
    SkipSpace();
    return pos_ < text_.size() ? text_[pos_] : '\0';
  }
  // Consumes c when it comes next after white space.
  bool Consume(char c);
  // A number ("-1.5e3", ".5", "7."), after white space; nullopt, consuming nothing, when none
  // starts here.
  std::optional<double> Number();
  // An arc flag: a single '0' or '1', after white space.
  std::optional<bool> Flag();
  // The identifier at the cursor (letters, '-', '_'), possibly empty.
  std::string_view Word();
  std::size_t Offset() const { return pos_; }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// The whole text as one number, white space around it allowed.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace host::svg
