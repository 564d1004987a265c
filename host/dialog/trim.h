// Text without its leading and trailing spaces and tabs, as the toolkit compares what a user
// types or chooses.
#pragma once

#include <string_view>

namespace host::dialog {

inline std::string_view TrimSpaces(std::string_view text) {
  constexpr std::string_view kSpaces = " \t";
  const auto first = text.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

}  // namespace host::dialog
