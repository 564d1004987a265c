// Compound paths: joining paths into one shape and splitting it again.
#include <algorithm>
#include <vector>

#include "host/document/document.h"
#include "host/document/paint_order.h"

namespace host {
namespace {

bool InsideEnvelope(const Art& art) {
  // Walks every ancestor, not just the parent, so art nested deep in a group under an envelope
  // counts as inside.
  for (const Art* a = art.Parent(); a; a = a->Parent())
    if (a->Envelope()) return true;
  return false;
}

bool MemberOfCompound(const Art& art) {
  // Only the direct parent matters, because compound paths hold paths and nothing else.
  const Art* parent = art.Parent();
  return parent && parent->Type() == kArtCompoundPath;
}

}  // namespace

Status Document::MakeCompoundPath(std::span<Art* const> paths, Art** compound) {
  if (paths.empty()) return kStatusBadParameter;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    const Art* a = paths[i];
    if (!a || (a->type_ != kArtPath && a->type_ != kArtCompoundPath) || !InDocument(*a) ||
        MemberOfCompound(*a) || InsideEnvelope(*a))
      return kStatusBadParameter;
    // Compares each entry with the ones before it, so a second copy of the same art is refused.
    if (std::find(paths.begin(), paths.begin() + i, a) != paths.begin() + i) return kStatusBadParameter;
  }
  std::vector<Art*> joined(paths.begin(), paths.end());
  // Back to front: front() is the back-most, whose paint every member takes, and back() is the
  // topmost, whose place the new compound path takes.
  std::sort(joined.begin(), joined.end(),
            [&](const Art* a, const Art* b) { return PaintedBefore(*this, *a, *b); });
  const std::shared_ptr<const PathStyle> paint = joined.front()->style_;
  const bool selected = std::any_of(joined.begin(), joined.end(),
                                    [](const Art* a) { return a->attributes_ & kArtSelected; });
  Art& topmost = *joined.back();
  return Atomically([&] {
    Art& made = CreateArt(kArtCompoundPath);
    made.style_ = paint;
    if (selected) made.attributes_ = kArtSelected;
    // Adopted just above topmost while topmost still sits in that list, so the place stays valid
    // after the members move.
    Adopt(made, Place{topmost.home_, &topmost});
    const auto join = [&](Art& path) {
      // Each joins at the top of the new list, so joining back to front keeps the original paint
      // order.
      Relink(path, Place{&made.children_, made.children_.Top()});
      Assign(path.style_, paint);
    };
    for (Art* art : joined) {
      if (art->type_ == kArtPath) {
        join(*art);
        continue;
      }
      while (Art* member = art->children_.Bottom()) join(*member);
      Relink(*art, std::nullopt);
    }
    if (compound) *compound = &made;
    return kStatusOk;
  });
}

Status Document::ReleaseCompoundPath(Art& compound) {
  if (compound.type_ != kArtCompoundPath || !InDocument(compound) || InsideEnvelope(compound))
    return kStatusBadParameter;
  const bool selected = compound.attributes_ & kArtSelected;
  return Atomically([&] {
    // The paint and selection are given to every member before Hoist moves them out, so all these
    // steps share one journal mark.
    for (Art* member = compound.children_.Bottom(); member; member = member->above_) {
      Assign(member->style_, compound.style_);
      if (selected) Assign(member->attributes_, member->attributes_ | kArtSelected);
    }
    Hoist(compound);
    return kStatusOk;
  });
}

}  // namespace host
