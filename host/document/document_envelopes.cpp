// Envelopes: wrapping art, giving it a warp, and expanding it into ordinary paths.
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

#include "host/document/art_bounds.h"
#include "host/document/document.h"
#include "host/document/envelope_warp.h"
#include "host/document/paint_order.h"
#include "host/document/record_checks.h"

namespace host {
namespace {

bool Overlap(const Art& a, const Art& b) { return IsWithin(a, b) || IsWithin(b, a); }

// Envelopes that art lies in.
int EnvelopesAround(const Art& art) {
  int n = 0;
  for (const Art* a = art.Parent(); a; a = a->Parent()) n += a->Envelope().has_value();
  return n;
}

// The deepest nesting of envelopes within art, art itself included.
int EnvelopesWithin(const Art& art) {
  int deepest = 0;
  for (const Art* member = art.Children().Bottom(); member; member = member->Above())
    deepest = std::max(deepest, EnvelopesWithin(*member));
  return deepest + (art.Envelope().has_value() ? 1 : 0);
}

// What Expand will do: every path's new segments, and the envelopes nested inside, innermost
// first, which give way to their members as well.
struct ExpandPlan {
  std::vector<std::pair<Art*, std::vector<PathSegment>>> paths;
  std::vector<Art*> nested;
  bool tooLong = false;
};

// warps: the envelopes art lies in, innermost first.
void Plan(Art& art, WarpChain& warps, ExpandPlan& plan) {
  if (plan.tooLong) return;  // Expand fails: nothing more to work out
  if (art.Type() == kArtPath) {
    std::optional<geometry::MappedPath> mapped = ExpandThrough(warps, art.Segments(), art.Closed());
    plan.tooLong = !mapped;
    if (mapped) plan.paths.emplace_back(&art, std::move(mapped->segments));
    return;
  }
  const bool warped = art.Envelope().has_value();
  if (warped) warps.insert(warps.begin(), WarpOf(*art.Envelope()));
  for (Art* member = art.Children().Bottom(); member; member = member->Above())
    Plan(*member, warps, plan);
  if (warped) {
    warps.erase(warps.begin());
    plan.nested.push_back(&art);
  }
}

}  // namespace

Status Document::MakeEnvelope(std::span<Art* const> art, Art& shape, const EnvelopeOptions& options,
                              Art** envelope) {
  if (art.empty() || !IsValidOptions(options) ||
      (shape.type_ != kArtPath && shape.type_ != kArtCompoundPath))
    return kStatusBadParameter;
  for (std::size_t i = 0; i < art.size(); ++i) {
    const Art* a = art[i];
    if (!a || Overlap(*a, shape)) return kStatusBadParameter;
    if (const Art* parent = a->Parent(); parent && parent->type_ == kArtCompoundPath)
      return kStatusBadParameter;
    for (std::size_t j = 0; j < i; ++j)
      if (Overlap(*a, *art[j])) return kStatusBadParameter;  // duplicates too
  }
  const std::optional<RealRect> box = ArtBounds(shape);
  if (!box) return kStatusBadParameter;

  std::vector<Art*> members(art.begin(), art.end());
  std::sort(members.begin(), members.end(),
            [&](const Art* a, const Art* b) { return PaintedBefore(*this, *a, *b); });
  Art& topmost = *members.back();
  int within = 0;
  for (const Art* member : members) within = std::max(within, EnvelopesWithin(*member));
  if (EnvelopesAround(topmost) + 1 + within > kMaxEnvelopeNesting) return kStatusBadParameter;
  return Atomically([&] {
    Art& made = CreateArt(kArtEnvelope);
    made.envelope_ = EnvelopeData{nullptr, *box, {}, options};
    Adopt(made, Place{topmost.home_, &topmost});
    Relink(shape, std::nullopt);
    // Journaled apart from the envelope's making, so that undoing it hands the shape back
    // before the envelope is destroyed.
    Assign(made.envelope_->shape, &shape);
    for (Art* member : members) Relink(*member, Place{&made.children_, made.children_.Top()});
    Assign(lastEnvelope_, &made);
    if (envelope) *envelope = &made;
    return kStatusOk;
  });
}

Status Document::SetEnvelopeWarp(Art& envelope, const geometry::WarpParams& warp) {
  if (!envelope.envelope_) return kStatusBadParameter;
  for (float value : {warp.bend, warp.horizontal, warp.vertical})
    if (!(value >= -1.0f && value <= 1.0f)) return kStatusBadParameter;  // NaN too
  return Atomically([&] {
    Assign(envelope.envelope_->warp, warp);
    return kStatusOk;
  });
}

Status Document::ExpandLastEnvelope(std::optional<int> fidelity) {
  Art* envelope = lastEnvelope_;
  if (!envelope || !InDocument(*envelope) || (fidelity && (*fidelity < 0 || *fidelity > 100)))
    return kStatusBadParameter;
  WarpChain warps{WarpOf(*envelope->envelope_)};
  if (fidelity) warps.front().fidelity = *fidelity;
  ExpandPlan plan;
  for (Art* member = envelope->children_.Bottom(); member; member = member->above_)
    Plan(*member, warps, plan);
  if (plan.tooLong) return kStatusTooManyPoints;

  return Atomically([&] {
    for (auto& [path, segments] : plan.paths) ReplaceSegments(*path, std::move(segments));
    for (Art* inner : plan.nested) Hoist(*inner);
    Hoist(*envelope);
    Assign(lastEnvelope_, nullptr);
    return kStatusOk;
  });
}

}  // namespace host
