/*
 * Builds one envelope's warp from its box, warp and fidelity, and carries a path through a chain
 * of such warps. ExpandThrough feeds each stage's output into the next stage. MapThrough falls
 * back to mapping anchors only when the expansion gives up.
 */
#include "host/document/envelope_warp.h"

namespace host {

EnvelopeWarp WarpOf(const EnvelopeData& envelope) {
  return {geometry::WarpPatch(envelope.box, envelope.warp), envelope.options.fidelity};
}

std::optional<geometry::MappedPath> ExpandThrough(const WarpChain& chain,
                                                  std::span<const PathSegment> segments,
                                                  bool closed) {
  std::optional<geometry::MappedPath> mapped =
      geometry::MappedPath{{segments.begin(), segments.end()}, closed};
  for (const EnvelopeWarp& warp : chain) {
    mapped = geometry::ExpandPathWithin(warp.patch, mapped->segments, closed, warp.fidelity,
                                        kMaxPathSegments);
    // A failed stage ends the chain at once; mapped is then empty and is returned as none, so no
    // later stage reads it.
    if (!mapped) break;
  }
  return mapped;
}

geometry::MappedPath MapThrough(const WarpChain& chain, std::span<const PathSegment> segments,
                                bool closed) {
  if (std::optional<geometry::MappedPath> expanded = ExpandThrough(chain, segments, closed))
    return std::move(*expanded);
  // The fallback starts again from the original segments, not from the output of any stage that
  // did expand.
  geometry::MappedPath mapped{{segments.begin(), segments.end()}, closed};
  for (const EnvelopeWarp& warp : chain)
    mapped = geometry::MapAnchors(warp.patch, mapped.segments, closed);
  return mapped;
}

}  // namespace host
