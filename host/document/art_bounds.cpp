/*
 * Computes shown bounds by walking an art's tree and carrying the warps of the envelopes it passes
 * through. It unites the tight bounds of each path, mapped through those warps when there are any.
 */
#include "host/document/art_bounds.h"

#include <algorithm>

#include "host/document/envelope_warp.h"
#include "host/geometry/bezier.h"

namespace host {
namespace {

// An empty part leaves the total alone, and the first part found becomes the total.
void Unite(std::optional<RealRect>& total, const std::optional<RealRect>& part) {
  if (!part) return;
  if (!total) {
    total = part;
    return;
  }
  total->left = std::min(total->left, part->left);
  total->bottom = std::min(total->bottom, part->bottom);
  total->right = std::max(total->right, part->right);
  total->top = std::max(total->top, part->top);
}

// warps: the envelopes art lies in, innermost first.
void Accumulate(const Art& art, WarpChain& warps, std::optional<RealRect>& total) {
  if (art.Type() == kArtPath) {
    if (warps.empty()) {
      Unite(total, geometry::TightBounds(art.Segments(), art.Closed()));
    } else {
      const geometry::MappedPath shown = MapThrough(warps, art.Segments(), art.Closed());
      Unite(total, geometry::TightBounds(shown.segments, shown.closed));
    }
    return;
  }
  const bool warped = art.Envelope().has_value();
  // The warp is pushed at the front so the innermost envelope comes first. It is popped after the
  // members, so that siblings see the chain unchanged.
  if (warped) warps.insert(warps.begin(), WarpOf(*art.Envelope()));
  for (const Art* member = art.Children().Bottom(); member; member = member->Above())
    Accumulate(*member, warps, total);
  if (warped) warps.erase(warps.begin());
}

}  // namespace

std::optional<RealRect> ArtBounds(const Art& art) {
  WarpChain warps;
  std::optional<RealRect> total;
  Accumulate(art, warps, total);
  return total;
}

}  // namespace host
