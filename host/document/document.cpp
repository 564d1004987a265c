#include "host/document/document.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace host {

Document::Document() : views_(1) {
  swatches_ = DefaultSwatches();
  for (Swatch& swatch : swatches_) swatch.id = nextId_++;
  artStyles_ = DefaultArtStyles();
  for (NamedArtStyle& style : artStyles_) style.id = nextId_++;
  layers_.push_back(std::make_unique<Layer>(nextId_++, "Layer 1"));
  currentLayer_ = layers_.back().get();
}

Document::~Document() = default;

// The first view follows the page: centred on it at zoom 1.
void Document::SetPageSize(float width, float height) {
  pageWidth_ = width;
  pageHeight_ = height;
  frame_.reset();
  views_.front().centre = {width / 2, height / 2};
}

void Document::SetSwatches(std::vector<Swatch> swatches) {
  swatches_ = std::move(swatches);
  for (Swatch& swatch : swatches_) swatch.id = nextId_++;
}

Art* Document::FindArt(ArtHandle handle) const {
  // Plug-ins work on one object for many calls in a row: the last lookup is remembered.
  const std::uint64_t id = ToId(handle);
  if (id == 0) return nullptr;
  if (id != lastFoundId_) {
    const auto it = art_.find(id);
    if (it == art_.end()) return nullptr;
    lastFoundId_ = id;
    lastFound_ = it->second.get();
  }
  return InDocument(*lastFound_) ? lastFound_ : nullptr;
}

namespace {

// The element of a small list whose id is the handle's, or null.
template <typename List, typename Handle>
auto FindById(const List& list, Handle handle) -> decltype(&*list.begin()) {
  if (!handle) return nullptr;
  const auto it = std::find_if(list.begin(), list.end(), [&](const auto& item) {
    if constexpr (requires { item->Id(); })
      return item->Id() == ToId(handle);
    else
      return item.id == ToId(handle);
  });
  return it == list.end() ? nullptr : &*it;
}

}  // namespace

Layer* Document::FindLayer(LayerHandle handle) const {
  const auto* found = FindById(layers_, handle);
  return found ? found->get() : nullptr;
}

const Symbol* Document::FindSymbol(SymbolHandle handle) const {
  const auto* found = FindById(symbols_, handle);
  return found ? found->get() : nullptr;
}

const Swatch* Document::FindSwatch(SwatchHandle handle) const {
  return FindById(swatches_, handle);
}

const NamedArtStyle* Document::FindArtStyle(ArtStyleHandle handle) const {
  return FindById(artStyles_, handle);
}

// What one art object costs besides its segments: the object, a style of its own, its map node
// and handle.
constexpr std::size_t kArtBytes = sizeof(Art) + sizeof(PathStyle) + 64;

namespace {

// Styles are compared byte by byte, which needs a style without padding.
static_assert(sizeof(ColorSpec) == 4 + 4 * 4 + 48 && sizeof(PathStyle) == 9 * 4 + 2 * sizeof(ColorSpec));

bool SameStyle(const std::shared_ptr<const PathStyle>& kept, const PathStyle& style) {
  return kept && std::memcmp(kept.get(), &style, sizeof style) == 0;
}

}  // namespace

std::size_t Document::MemoryInUse() const {
  return art_.size() * kArtBytes + segmentsHeld_ * sizeof(PathSegment) + journal_.Bytes();
}

void Document::CheckBudget(std::size_t segments) {
  const std::size_t needed =
      MemoryInUse() + segments * sizeof(PathSegment) + journal_.NextRecordBytes();
  if (needed > memoryBudget_) {
    ranOutOfMemory_ = true;
    throw std::bad_alloc();
  }
  segmentsHeld_ += segments;
}

Art& Document::CreateArt(std::int16_t type) {
  // A document holds at most artLimit_ objects, so that a corrupt record asking for billions
  // of shapes ends its run with "not enough memory" instead of exhausting the machine.
  if (art_.size() >= artLimit_) {
    ranOutOfMemory_ = true;
    throw std::bad_alloc();
  }
  CheckBudget(0);
  const std::uint64_t id = nextId_++;
  if (const PathStyle style = DefaultPathStyle(colorModel_); !SameStyle(defaultStyle_, style))
    defaultStyle_ = std::make_shared<const PathStyle>(style);  // the colour model has changed
  auto art = std::make_unique<Art>(id, type, defaultStyle_);
  Art& made = *art;
  art_.emplace(id, std::move(art));
  return made;
}

std::shared_ptr<const PathStyle> Document::SharedStyle(const PathStyle& style) {
  if (SameStyle(defaultStyle_, style)) return defaultStyle_;
  if (!SameStyle(lastStyle_, style)) lastStyle_ = std::make_shared<const PathStyle>(style);
  return lastStyle_;
}

Art& Document::CloneTree(const Art& source) {
  Art& copy = CreateArt(source.type_);
  try {
    copy.attributes_ = source.attributes_;
    copy.opacity_ = source.opacity_;
    copy.artStyle_ = source.artStyle_;
    copy.style_ = source.style_;
    CheckBudget(source.segments_.size());
    copy.segments_ = source.segments_;
    copy.closed_ = source.closed_;
    // A copy is new art, except kept art, which is nothing but its element.
    if (source.type_ == kArtKept) copy.source_ = source.source_;
    copy.instanceOf_ = source.instanceOf_;
    if (source.envelope_) {
      copy.envelope_ = *source.envelope_;
      copy.envelope_->shape = nullptr;
      if (source.envelope_->shape) copy.envelope_->shape = &CloneTree(*source.envelope_->shape);
    }
    for (const Art* member = source.children_.Bottom(); member; member = member->above_)
      copy.children_.InsertAbove(CloneTree(*member), copy.children_.Top());
  } catch (...) {
    DestroyTree(copy);
    throw;
  }
  return copy;
}

void Document::DestroyTree(Art& art) {
  if (art.home_) art.home_->Remove(art);
  while (Art* member = art.children_.Top()) DestroyTree(*member);
  if (art.envelope_ && art.envelope_->shape) DestroyTree(*art.envelope_->shape);
  if (art.id_ == lastFoundId_) lastFoundId_ = 0;  // 0 names no art
  segmentsHeld_ -= art.segments_.size();
  art_.erase(art.id_);
}

void Document::Relink(Art& art, std::optional<Place> to) {
  std::optional<Place> from;
  if (art.home_) from = Place{art.home_, art.below_};
  CheckBudget(0);
  journal_.Record([&art, from] {
    if (art.home_) art.home_->Remove(art);
    if (from) from->list->InsertAbove(art, from->below);
  });
  if (art.home_) art.home_->Remove(art);
  if (to) to->list->InsertAbove(art, to->below);
}

void Document::Adopt(Art& fresh, const Place& place) {
  try {
    journal_.Record([this, &fresh] { DestroyTree(fresh); });
  } catch (...) {
    DestroyTree(fresh);
    throw;
  }
  Relink(fresh, place);
}

void Document::WriteSegments(Art& path, std::size_t index, std::span<const PathSegment> segments) {
  std::vector<PathSegment>& s = path.segments_;
  const std::size_t oldSize = s.size();
  const std::size_t end = index + segments.size();
  if (end <= oldSize && segments.size() == 1) {
    // The common edit, one segment in place, keeps its old value in the closure itself.
    CheckBudget(0);
    journal_.Record([&s, index, old = s[index]] { s[index] = old; });
  } else {
    std::vector<PathSegment> overwritten(s.begin() + index, s.begin() + std::min(oldSize, end));
    // Held: the path's growth and the journal's copy of what is overwritten.
    const std::size_t added = (end > oldSize ? end - oldSize : 0) + overwritten.size();
    CheckBudget(added);
    try {
      journal_.Record([this, &s, index, oldSize, added, overwritten = std::move(overwritten)] {
        s.resize(oldSize);
        std::copy(overwritten.begin(), overwritten.end(), s.begin() + index);
        segmentsHeld_ -= added;
      });
    } catch (...) {
      segmentsHeld_ -= added;
      throw;
    }
  }
  if (end > oldSize) s.resize(end);
  std::copy(segments.begin(), segments.end(), s.begin() + index);
}

void Document::ReplaceSegments(Art& path, std::vector<PathSegment> segments) {
  // Held: the new segments; the old ones move from the path into the journal.
  const std::size_t added = segments.size();
  CheckBudget(added);
  try {
    journal_.Record([this, &path, added, old = path.segments_]() mutable {
      path.segments_ = std::move(old);
      segmentsHeld_ -= added;
    });
  } catch (...) {
    segmentsHeld_ -= added;
    throw;
  }
  // Computed paths arrive with the slack of their growth; the budget counts segments, so the
  // path keeps no more room than it holds (a tenth of a large warp's memory otherwise).
  segments.shrink_to_fit();
  path.segments_ = std::move(segments);
}

void Document::TruncateSegments(Art& path, std::size_t count) {
  std::vector<PathSegment>& s = path.segments_;
  std::vector<PathSegment> tail(s.begin() + count, s.end());
  journal_.Record([&s, count, tail = std::move(tail)] {
    s.resize(count);
    s.insert(s.end(), tail.begin(), tail.end());
  });
  s.resize(count);
}

void Document::Hoist(Art& container) {
  ArtList* list = container.home_;
  Art* below = container.below_;
  while (Art* member = container.children_.Bottom()) {
    Relink(*member, Place{list, below});
    below = member;
  }
  Relink(container, std::nullopt);
}

void Document::RemoveLayer(const Layer* layer) {
  const auto it =
      std::find_if(layers_.begin(), layers_.end(), [&](const auto& l) { return l.get() == layer; });
  if (it != layers_.end()) layers_.erase(it);
}

void Document::RemoveSymbol(const Symbol* symbol) {
  const auto it = std::find_if(symbols_.begin(), symbols_.end(),
                               [&](const auto& s) { return s.get() == symbol; });
  if (it == symbols_.end()) return;
  while (Art* art = (*it)->definition_.Top()) DestroyTree(*art);
  symbols_.erase(it);
}

ActionParamsHandle Document::NewActionParameters() {
  const std::uint64_t id = nextId_++;
  actionParameters_.emplace(id, ActionParameters{});
  return ToHandle<ActionParamsHandle>(id);
}

ActionParameters* Document::FindActionParameters(ActionParamsHandle handle) {
  const auto it = actionParameters_.find(ToId(handle));
  return it == actionParameters_.end() ? nullptr : &it->second;
}

bool Document::DisposeActionParameters(ActionParamsHandle handle) {
  return actionParameters_.erase(ToId(handle)) != 0;
}

}  // namespace host
