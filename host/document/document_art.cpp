// Making art and changing what every art object has: attributes, paint, opacity, art style.
#include "host/document/document.h"
#include "host/document/record_checks.h"

namespace host {

// Answers the list new art goes into and the art it lands just above. kPlaceAboveAll and
// kPlaceBelowAll always use the current layer and ignore prep. A missing prep, a prep that holds
// no members for the inside orders, or an unknown paint order leaves no place.
std::optional<Document::Place> Document::Resolve(std::int16_t paintOrder, Art* prep,
                                                 std::int16_t type) {
  ArtList& layer = currentLayer_->contents_;
  std::optional<Place> place;
  switch (paintOrder) {
    case kPlaceAboveAll:
      place = Place{&layer, layer.Top()};
      break;
    case kPlaceBelowAll:
      place = Place{&layer, nullptr};
      break;
    case kPlaceAbove:
      if (prep) place = Place{prep->home_, prep};
      break;
    case kPlaceBelow:
      // The art under prep (null when prep is at the bottom) becomes the one below, so the new art
      // lands between them.
      if (prep) place = Place{prep->home_, prep->below_};
      break;
    case kPlaceInsideOnTop:
      if (prep && prep->IsContainer()) place = Place{&prep->children_, prep->children_.Top()};
      break;
    case kPlaceInsideOnBottom:
      if (prep && prep->IsContainer()) place = Place{&prep->children_, nullptr};
      break;
    default:
      break;
  }
  // A compound path is one shape made of paths: nothing else may join it.
  const Art* owner = place ? place->list->OwnerArt() : nullptr;
  // Only paths may go straight into a compound path, so for example a group placed inside one is
  // refused here.
  if (owner && owner->type_ == kArtCompoundPath && type != kArtPath) return std::nullopt;
  return place;
}

Status Document::NewArt(std::int16_t type, std::int16_t paintOrder, Art* prep, Art** made) {
  // All checks run before Atomically, so a refused call journals nothing.
  if (type != kArtGroup && type != kArtPath && type != kArtCompoundPath) return kStatusBadParameter;
  const std::optional<Place> place = Resolve(paintOrder, prep, type);
  if (!place) return kStatusBadParameter;
  return Atomically([&] {
    // CreateArt is not journaled; Adopt's undo destroys the new art, so a throw after this step
    // still leaves no trace.
    Art& art = CreateArt(type);
    Adopt(art, *place);
    if (made) *made = &art;
    return kStatusOk;
  });
}

Status Document::NewKeptArt(std::shared_ptr<const ArtSource> source, Art* container, Art** made) {
  if (!source) return kStatusBadParameter;
  // With a container the art goes on top of its members. Resolve refuses a container that holds no
  // members and a compound path, because kArtKept is not a path.
  const std::optional<Place> place = container ? Resolve(kPlaceInsideOnTop, container, kArtKept)
                                               : Resolve(kPlaceAboveAll, nullptr, kArtKept);
  if (!place) return kStatusBadParameter;
  return Atomically([&] {
    Art& art = CreateArt(kArtKept);
    // Set before Adopt, so it needs no undo of its own: undoing Adopt destroys the whole object.
    art.source_ = std::move(source);
    Adopt(art, *place);
    if (made) *made = &art;
    return kStatusOk;
  });
}

Status Document::SetSource(Art& art, std::shared_ptr<const ArtSource> source) {
  return Atomically([&] {
    // Takes any source as given, null included; nothing here checks the fingerprint.
    Assign(art.source_, std::move(source));
    return kStatusOk;
  });
}

Status Document::DuplicateArt(Art& art, std::int16_t paintOrder, Art* prep, Art** made) {
  // The copy's own type is checked, so a copied group cannot be put into a compound path.
  const std::optional<Place> place = Resolve(paintOrder, prep, art.type_);
  if (!place) return kStatusBadParameter;
  return Atomically([&] {
    Art& copy = CloneTree(art);
    Adopt(copy, *place);
    if (made) *made = &copy;
    return kStatusOk;
  });
}

Status Document::SetAttributes(Art& art, std::int32_t mask, std::int32_t value) {
  // Only the selected, locked and hidden bits may be named.
  if ((mask & ~(kArtSelected | kArtLocked | kArtHidden)) != 0) return kStatusBadParameter;
  return Atomically([&] {
    // Bits of value outside mask are ignored. For example, mask kArtHidden with value 0 clears
    // hidden and leaves selected and locked as they were.
    Assign(art.attributes_, (art.attributes_ & ~mask) | (value & mask));
    return kStatusOk;
  });
}

Status Document::SetStyle(Art& art, const PathStyle& style) {
  if ((art.type_ != kArtPath && art.type_ != kArtCompoundPath) || !IsValidStyle(style))
    return kStatusBadParameter;
  return Atomically([&] {
    // SharedStyle may hand back the default or the last style object, so equal paints share one
    // object.
    Assign(art.style_, SharedStyle(style));
    return kStatusOk;
  });
}

Status Document::SetOpacity(Art& art, float opacity) {
  // Written as a negated range test so that NaN, which fails every comparison, is refused.
  if (!(opacity >= 0.0f && opacity <= 1.0f)) return kStatusBadParameter;  // NaN too
  return Atomically([&] {
    Assign(art.opacity_, opacity);
    return kStatusOk;
  });
}

Status Document::SetArtStyle(Art& art, const NamedArtStyle& style) {
  return Atomically([&] {
    // Only the style's name is stored on the art.
    Assign(art.artStyle_, style.name);
    return kStatusOk;
  });
}

}  // namespace host
