// The warp an envelope applies to its members: a patch over the envelope's box, and the
// fidelity curves are mapped with. Art inside nested envelopes goes through a chain of them,
// innermost first.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "api/records.h"
#include "host/document/art.h"
#include "host/geometry/warp_expand.h"
#include "host/geometry/warp_patch.h"

namespace host {

struct EnvelopeWarp {
  geometry::WarpPatch patch;
  int fidelity = 0;
};

// The envelope's warp at its own fidelity.
EnvelopeWarp WarpOf(const EnvelopeData& envelope);

// Warps in the order they apply: innermost envelope first.
using WarpChain = std::vector<EnvelopeWarp>;

// The path mapped through every warp of the chain in turn (unchanged for an empty chain), as
// Expand would make it; none as soon as a stage would pass kMaxPathSegments, so the work is
// bounded by the chain's length times that limit.
std::optional<geometry::MappedPath> ExpandThrough(const WarpChain& chain,
                                                  std::span<const PathSegment> segments,
                                                  bool closed);

// The picture of a path inside the chain's envelopes: what ExpandThrough makes, or, when that
// would be too large to expand, each stage with one segment per segment (MapAnchors), so that
// envelopes nested any deep cost linear work.
geometry::MappedPath MapThrough(const WarpChain& chain, std::span<const PathSegment> segments,
                                bool closed);

}  // namespace host
