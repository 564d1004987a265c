/*
 * Flattens a document's visible art into fixed-size path records and a flat array of segment
 * floats, then writes both after a 24-byte header into one byte string. ArtEncoder walks each
 * layer's top-level art bottom first. It carries three things down into groups and compound paths:
 * the top-level id, the product of opacities and a chain of envelope warps. EncodeArt then copies
 * the two arrays out exactly as they sit in memory.
 */
#include "app/studio/art_wire.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "host/document/envelope_warp.h"
#include "host/output/srgb.h"

namespace app::studio {

// Records and floats are copied byte for byte, so the wire is little-endian only on such a
// machine.
static_assert(std::endian::native == std::endian::little, "the wire is written as in memory");

namespace {

struct PathRecord {
  std::uint32_t object, first, count, flags;
  std::uint8_t fill[4], stroke[4];
  float strokeWidth, opacity;
};
static_assert(sizeof(PathRecord) == kArtPathBytes);

// Expects rgb to hold a value. Each channel in 0..1 is scaled and rounded, so 0.5 becomes
// lround(127.5) = 128; alpha is always 255.
void ToRgba(const std::optional<host::output::Srgb>& rgb, std::uint8_t* rgba) {
  for (int i = 0; i < 3; ++i) rgba[i] = std::uint8_t(std::lround((*rgb)[i] * 255.0f));
  rgba[3] = 255;
}

class ArtEncoder {
 public:
  void Encode(const host::Document& document) {
    for (const auto& layer : document.Layers())
      for (const host::Art* art = layer->Contents().Bottom(); art; art = art->Above()) {
        // Set once per top-level art, so every path nested inside it reports that id. An id above
        // 2^32-1 is sent as 0.
        object_ = art->Id() <= std::numeric_limits<std::uint32_t>::max() ? std::uint32_t(art->Id()) : 0;
        Walk(*art, 1.0f);
      }
  }

  std::vector<PathRecord> paths;
  std::vector<float> segments;

 private:
  void Walk(const host::Art& art, float opacity) {
    if (art.Attributes() & kArtHidden) return;
    // Opacity multiplies down the tree: a path at 0.5 inside a group at 0.5 is sent at 0.25.
    opacity *= art.Opacity();
    if (art.Type() == kArtPath) {
      AddPath(art, art.Style(), opacity, false);
    } else if (art.Type() == kArtCompoundPath) {
      // Stays false until a member actually adds a path. The first drawn member therefore goes
      // without kJoinsPrevious and each later one carries it, while empty members do not flip it.
      bool joins = false;
      for (const host::Art* m = art.Children().Bottom(); m; m = m->Above())
        if (m->Type() == kArtPath) joins |= AddPath(*m, art.Style(), opacity, joins);
    } else {
      const bool warped = art.Envelope().has_value();
      // Inserted at the front to keep the chain innermost first, and erased after the children so
      // that sibling art is not warped.
      if (warped) warps_.insert(warps_.begin(), host::WarpOf(*art.Envelope()));
      for (const host::Art* m = art.Children().Bottom(); m; m = m->Above()) Walk(*m, opacity);
      if (warped) warps_.erase(warps_.begin());
    }
  }

  // Adds the path with this paint; false when it has nothing to draw.
  bool AddPath(const host::Art& path, const PathStyle& style, float opacity, bool joins) {
    if (path.Segments().empty()) return false;
    PathRecord record{};
    record.object = object_;
    record.first = std::uint32_t(segments.size() / 6);
    bool closed = path.Closed();
    if (warps_.empty()) {
      AddSegments(path.Segments());
    } else {
      const auto shown = host::MapThrough(warps_, path.Segments(), closed);
      AddSegments(shown.segments);
      // Warping can change whether the path is closed, so the mapped result decides the flag.
      closed = shown.closed;
    }
    record.count = std::uint32_t(segments.size() / 6) - record.first;
    const auto fill = style.fillPaint ? host::output::ToSrgb(style.fillColor) : std::nullopt;
    // A stroke counts only with a positive width; otherwise its color and width stay zero, as
    // record{} left them.
    const auto stroke = style.strokePaint && style.strokeWidth > 0.0f
                            ? host::output::ToSrgb(style.strokeColor)
                            : std::nullopt;
    record.flags = (closed ? kClosed : 0) | (joins ? kJoinsPrevious : 0) |
                   (style.evenOddFill ? kEvenOdd : 0) | (fill ? kFilled : 0) |
                   (stroke ? kStroked : 0);
    if (fill) ToRgba(fill, record.fill);
    if (stroke) ToRgba(stroke, record.stroke);
    record.strokeWidth = stroke ? style.strokeWidth : 0.0f;
    record.opacity = opacity;
    paths.push_back(record);
    return true;
  }

  void AddSegments(const std::vector<PathSegment>& from) {
    const std::size_t at = segments.size();
    segments.resize(at + from.size() * 6);
    float* out = segments.data() + at;
    for (const PathSegment& s : from) {
      *out++ = s.anchor.h, *out++ = s.anchor.v;
      *out++ = s.in.h, *out++ = s.in.v;
      *out++ = s.out.h, *out++ = s.out.v;
    }
  }

  std::uint32_t object_ = 0;
  host::WarpChain warps_;  // of the envelopes being walked, innermost first
};

template <typename T>
void Put(char*& at, const T& value) {
  std::memcpy(at, &value, sizeof value);
  at += sizeof value;
}

}  // namespace

void EncodeArt(const host::Document& document, std::uint32_t artVersion, std::string& out) {
  ArtEncoder encoder;
  encoder.Encode(document);
  const std::size_t pathBytes = encoder.paths.size() * kArtPathBytes;
  const std::size_t segmentBytes = encoder.segments.size() * sizeof(float);
  // Sized exactly, so any earlier contents are overwritten. For example, two paths holding ten
  // segments in all give 24 + 2*32 + 10*24 = 328 bytes.
  out.resize(kArtHeaderBytes + pathBytes + segmentBytes);
  char* at = out.data();
  std::memcpy(at, "VTA1", 4);
  at += 4;
  Put(at, artVersion);
  Put(at, document.PageWidth());
  Put(at, document.PageHeight());
  Put(at, std::uint32_t(encoder.paths.size()));
  Put(at, std::uint32_t(encoder.segments.size() / 6));
  if (pathBytes) std::memcpy(at, encoder.paths.data(), pathBytes);
  if (segmentBytes) std::memcpy(at + pathBytes, encoder.segments.data(), segmentBytes);
}

}  // namespace app::studio
