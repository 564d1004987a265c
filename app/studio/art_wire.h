// The document's drawable art in the compact binary form the studio's page draws from
// (GET /api/art). All numbers little-endian; the layout, in order:
//
//   header   "VTA1", u32 artVersion, f32 page width, f32 page height, u32 path count,
//            u32 segment count                                               (24 bytes)
//   paths    per path, in paint order (bottom first):                        (32 bytes)
//              u32 object  id of the top-level art it belongs to (what the page selects;
//                          0 when the id does not fit in 32 bits)
//              u32 first   index of its first segment
//              u32 count   its segments
//              u32 flags   kClosed | kFilled | kStroked | kJoinsPrevious | kEvenOdd
//              u8[4] fill RGBA, u8[4] stroke RGBA (sRGB, alpha 255)
//              f32 stroke width (points), f32 opacity (the product of its containers')
//   segments per segment 6 f32: anchor x, y, in x, y, out x, y, in points, y up (24 bytes)
//
// A compound path is sent as its member paths, the first carrying the compound's paint and
// the next ones kJoinsPrevious, so the page fills them as one shape. Hidden art is left out;
// envelopes are sent warped, as the SVG output draws them.
#pragma once

#include <cstdint>
#include <string>

#include "host/document/document.h"

namespace app::studio {

inline constexpr std::uint32_t kClosed = 1, kFilled = 2, kStroked = 4, kJoinsPrevious = 8,
                               kEvenOdd = 16;
inline constexpr std::size_t kArtHeaderBytes = 24, kArtPathBytes = 32, kArtSegmentBytes = 24;

// Appends the encoding of the document to out (cleared first), so a caller can reuse it.
void EncodeArt(const host::Document& document, std::uint32_t artVersion, std::string& out);

}  // namespace app::studio
