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

}  // namespace host::svg
