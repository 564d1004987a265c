// Bounds on what one SVG file may ask of the reader, so that a hostile file ends with a clear
// error instead of exhausting memory, the stack or time.
#pragma once

#include <cstddef>

namespace host::svg {

inline constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;
inline constexpr std::size_t kMaxElements = 1'000'000;
inline constexpr int kMaxDepth = 256;  // levels of element nesting, the root being level 1
// Anchors of all paths together (a path's anchors bound its segments).
inline constexpr std::size_t kMaxSegments = 1'000'000;
// Any number written in the file. Below it, every product the geometry forms (up to fourth
// powers in the arc conversion) stays far inside the range of a double.
inline constexpr double kMaxNumber = 1e15;
// Any coordinate, page size or stroke width in the document, in points.
inline constexpr double kMaxCoordinate = 1e9;

// Style sheets: selectors of all the sheets together, compound selectors in one selector, and
// the steps of matching one selector against one element (a chain of descendant combinators
// tried against a deep file could otherwise take exponential time).
inline constexpr std::size_t kMaxStyleRules = 10'000;
inline constexpr std::size_t kMaxSelectorParts = 32;
inline constexpr std::size_t kMaxMatchSteps = 100'000;
// Steps of matching all selectors against all elements of a file, so that many rules against
// many elements cannot take minutes either.
inline constexpr std::size_t kMaxStyleMatchSteps = 2'000'000;

}  // namespace host::svg
