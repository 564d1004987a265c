// Bounds on JSON that the studio checks before parsing it: nesting depth (found by one flat
// scan, so no recursion ever meets a deeply nested body) and short excerpts of what was sent
// for error messages.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace app::studio {

// Deepest nesting of arrays and objects in a request's JSON; records and commands need 3.
inline constexpr int kMaxJsonDepth = 16;

// True when no array or object in the text lies deeper than maxDepth (brackets inside strings
// do not count). Says nothing else about the text's validity.
bool JsonDepthAtMost(std::string_view text, int maxDepth);

// At most `limit` bytes of the text, cut at a character boundary, with "..." when cut.
std::string Excerpt(std::string_view text, std::size_t limit = 40);

}  // namespace app::studio
