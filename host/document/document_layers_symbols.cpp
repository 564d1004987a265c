// Layers and symbols: the document's lists beside the art.
#include <string>

#include "host/document/document.h"

namespace host {

Status Document::SetLayerName(Layer& layer, std::string name) {
  // The layer is accepted only while its handle still finds it in this document, so a removed or
  // foreign layer is refused before anything changes.
  if (!FindLayer(HandleOf(layer))) return kStatusBadParameter;
  return Atomically([&] {
    Assign(layer.name_, std::move(name));
    return kStatusOk;
  });
}

Status Document::SetLayerSource(Layer& layer, std::shared_ptr<const ArtSource> source) {
  if (!FindLayer(HandleOf(layer))) return kStatusBadParameter;
  return Atomically([&] {
    Assign(layer.source_, std::move(source));
    return kStatusOk;
  });
}

Status Document::InsertLayer(Layer* reference, std::int16_t paintOrder, Layer** made) {
  std::size_t at = 0;
  const std::size_t count = layers_.size();
  std::size_t referenceIndex = count;
  for (std::size_t i = 0; i < count; ++i)
    if (layers_[i].get() == reference) referenceIndex = i;
  // A reference that is not one of the layers is refused for every placement, even kPlaceAboveAll,
  // which does not use it.
  if (reference && referenceIndex == count) return kStatusBadParameter;
  switch (paintOrder) {
    case kPlaceAboveAll:
      at = count;
      break;
    case kPlaceBelowAll:
      at = 0;
      break;
    case kPlaceAbove:
    case kPlaceBelow:
      if (!reference) return kStatusBadParameter;
      // Index 0 is painted first: with three layers and the reference at index 1, kPlaceAbove
      // inserts at 2 and kPlaceBelow at 1.
      at = referenceIndex + (paintOrder == kPlaceAbove ? 1 : 0);
      break;
    default:  // layers hold no layers
      return kStatusBadParameter;
  }
  return Atomically([&] {
    // The name counts the layers before the insert, so a fourth layer is called "Layer 4" wherever
    // it is placed.
    auto layer = std::make_unique<Layer>(nextId_++, "Layer " + std::to_string(count + 1));
    Layer* inserted = layer.get();
    // Recording the undo before the insert means a Record that throws leaves layers_ unchanged.
    journal_.Record([this, inserted] { RemoveLayer(inserted); });
    layers_.insert(layers_.begin() + static_cast<std::ptrdiff_t>(at), std::move(layer));
    Assign(currentLayer_, inserted);
    if (made) *made = inserted;
    return kStatusOk;
  });
}

Status Document::NewSymbol(const Art& definition, Symbol** made) {
  return Atomically([&] {
    auto symbol =
        std::make_unique<Symbol>(nextId_++, "Symbol " + std::to_string(symbols_.size() + 1));
    Symbol* added = symbol.get();
    journal_.Record([this, added] { RemoveSymbol(added); });
    symbols_.push_back(std::move(symbol));
    // The symbol's own list receives what CloneTree returns, not the definition art itself; art
    // that FindArt cannot reach simply gets no instance link.
    added->definition_.InsertAbove(CloneTree(definition), nullptr);
    // The art stays where it is, as the symbol's first instance.
    if (Art* placed = FindArt(HandleOf(definition))) Assign(placed->instanceOf_, added);
    if (made) *made = added;
    return kStatusOk;
  });
}

}  // namespace host
