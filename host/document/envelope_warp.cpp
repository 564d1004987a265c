#include "host/document/envelope_warp.h"

namespace host {

EnvelopeWarp WarpOf(const EnvelopeData& envelope) {
  return {geometry::WarpPatch(envelope.box, envelope.warp), envelope.options.fidelity};
}

geometry::MappedPath MapThrough(const WarpChain& chain, std::span<const PathSegment> segments,
                                bool closed) {
  geometry::MappedPath mapped{{segments.begin(), segments.end()}, closed};
  for (const EnvelopeWarp& warp : chain)
    mapped = geometry::ExpandPath(warp.patch, mapped.segments, closed, warp.fidelity);
  return mapped;
}

}  // namespace host
