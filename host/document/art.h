// Art objects of the document and the lists that hold them in paint order.
//
// Art is created, changed and destroyed only by the Document, which journals every change;
// everything else reads it through the const accessors. Each object is reached through the
// list it lies in (its "home"): a layer's art, the members of a group, compound path or
// envelope, or a symbol's definition. Art with no home (an envelope's consumed construction
// shape, an expanded envelope) is outside the document.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/records.h"
#include "host/document/art_source.h"
#include "host/geometry/warp_patch.h"

namespace host {

class Art;
class Layer;
class Symbol;

// Segments a path may hold, and so the most any picture or expansion of one path may make.
inline constexpr int kMaxPathSegments = 32767;

// Art in paint order, linked through the art itself, so that inserting and removing anywhere
// costs the same whatever the list's length. The bottom is painted first, the top last.
class ArtList {
 public:
  // The list of a layer, of a container art, or of neither (a symbol's definition).
  explicit ArtList(Layer* layer) : layer_(layer) {}
  explicit ArtList(Art* owner) : owner_(owner) {}
  ArtList() = default;
  ArtList(const ArtList&) = delete;
  ArtList& operator=(const ArtList&) = delete;

  Art* Top() const { return top_; }
  Art* Bottom() const { return bottom_; }
  bool Empty() const { return top_ == nullptr; }
  Layer* OwnerLayer() const { return layer_; }
  Art* OwnerArt() const { return owner_; }

  // Links art (which must have no home) just above `below`, or at the bottom when below is
  // null; below must lie in this list.
  void InsertAbove(Art& art, Art* below);
  // Unlinks art, which must lie in this list.
  void Remove(Art& art);

 private:
  Art* top_ = nullptr;
  Art* bottom_ = nullptr;
  Layer* layer_ = nullptr;
  Art* owner_ = nullptr;
};

// What an envelope holds besides its members: the construction shape it consumed, the box
// the warp is built on (the shape's bounds) and the warp and options it was given.
struct EnvelopeData {
  Art* shape = nullptr;  // outside every list; owned by the document like all art
  RealRect box{};
  geometry::WarpParams warp;
  EnvelopeOptions options{};
};

class Art {
 public:
  Art(std::uint64_t id, std::int16_t type, std::shared_ptr<const PathStyle> style)
      : id_(id), type_(type), style_(std::move(style)), children_(this) {}
  Art(const Art&) = delete;
  Art& operator=(const Art&) = delete;

  std::uint64_t Id() const { return id_; }
  std::int16_t Type() const { return type_; }
  // kArtSelected, kArtLocked, kArtHidden as set on this object itself.
  std::int32_t Attributes() const { return attributes_; }
  float Opacity() const { return opacity_; }
  // Name of the named art style applied, empty for none.
  const std::string& ArtStyleName() const { return artStyle_; }
  // Paint of a path or a compound path (a compound path paints all its members with its own).
  const PathStyle& Style() const { return *style_; }
  const std::vector<PathSegment>& Segments() const { return segments_; }
  bool Closed() const { return closed_; }
  // Envelopes only.
  const std::optional<EnvelopeData>& Envelope() const { return envelope_; }
  // Members of a group, compound path or envelope.
  const ArtList& Children() const { return children_; }
  // The element of a drawing this art was read from; null for art made otherwise.
  const std::shared_ptr<const ArtSource>& Source() const { return source_; }
  // The symbol this art was made into (and so, while it is as the symbol's definition, is an
  // instance of); null for none.
  const Symbol* InstanceOf() const { return instanceOf_; }

  ArtList* Home() const { return home_; }
  // The group, compound path or envelope this art is a member of; null at the top of a layer.
  Art* Parent() const { return home_ ? home_->OwnerArt() : nullptr; }
  Art* Above() const { return above_; }
  Art* Below() const { return below_; }

  bool IsContainer() const {
    return type_ == kArtGroup || type_ == kArtCompoundPath || type_ == kArtEnvelope;
  }

 private:
  friend class ArtList;
  friend class Document;

  std::uint64_t id_;
  std::int16_t type_;
  std::int32_t attributes_ = 0;
  float opacity_ = 1.0f;
  std::string artStyle_;
  // Never null, never changed in place: art of the same paint shares one (a style is larger
  // than the rest of the object, and most art of a large drawing paints alike).
  std::shared_ptr<const PathStyle> style_;
  std::vector<PathSegment> segments_;
  bool closed_ = false;
  std::optional<EnvelopeData> envelope_;
  std::shared_ptr<const ArtSource> source_;
  const Symbol* instanceOf_ = nullptr;
  ArtList children_;
  ArtList* home_ = nullptr;
  Art* above_ = nullptr;
  Art* below_ = nullptr;
};

// Calls visit on art and on everything it holds (members and envelope construction shapes),
// each container before what it holds.
template <typename Visit>
void ForEachInTree(Art& art, Visit&& visit) {
  visit(art);
  if (art.Envelope() && art.Envelope()->shape) ForEachInTree(*art.Envelope()->shape, visit);
  for (Art* member = art.Children().Bottom(); member; member = member->Above())
    ForEachInTree(*member, visit);
}

// True when art lies, through its chain of containers, in a layer of the document.
bool InDocument(const Art& art);

// True when `ancestor` is art itself or one of its containers.
bool IsWithin(const Art& art, const Art& ancestor);

}  // namespace host
