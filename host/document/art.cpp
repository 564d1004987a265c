/*
 * Links and unlinks art in a list's doubly linked paint order, and walks an art's chain of
 * containers.
 */
#include "host/document/art.h"

namespace host {

void ArtList::InsertAbove(Art& art, Art* below) {
  // With below null, the art goes under the old bottom. In an empty list it becomes both top and
  // bottom.
  Art* above = below ? below->above_ : bottom_;
  art.below_ = below;
  art.above_ = above;
  (below ? below->above_ : bottom_) = &art;
  (above ? above->below_ : top_) = &art;
  art.home_ = this;
}

void ArtList::Remove(Art& art) {
  (art.below_ ? art.below_->above_ : bottom_) = art.above_;
  (art.above_ ? art.above_->below_ : top_) = art.below_;
  art.above_ = art.below_ = nullptr;
  art.home_ = nullptr;
}

bool InDocument(const Art& art) {
  for (const Art* a = &art; a; a = a->Parent()) {
    if (!a->Home()) return false;
    if (a->Home()->OwnerLayer()) return true;
  }
  return false;
}

bool IsWithin(const Art& art, const Art& ancestor) {
  for (const Art* a = &art; a; a = a->Parent())
    if (a == &ancestor) return true;
  return false;
}

}  // namespace host
