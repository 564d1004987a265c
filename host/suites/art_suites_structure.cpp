// "AI Layer Suite", "AI Symbol Suite" and "AI Matching Art Suite": the document's layers and
// symbols, and the selection query.
#include <span>

#include "host/document/art_matching.h"
#include "host/suites/art_suites.h"

namespace host {
namespace {

Status API_CALL InsertLayer(LayerHandle reference, std::int16_t paintOrder,
                            LayerHandle* layer) noexcept {
  return Guarded("InsertLayer", [&]() -> Status {
    Document& doc = CurrentDocument();
    Layer* found = doc.FindLayer(reference);
    // A null reference is allowed and passes a null layer to Document::InsertLayer. A non-null
    // reference must name a layer.
    if (!layer || (reference && !found)) return kStatusBadParameter;
    Layer* made = nullptr;
    const Status status = doc.InsertLayer(found, paintOrder, &made);
    return Answer(status, made, layer);
  });
}

// flags carry no meaning for this host.
Status API_CALL NewSymbol(SymbolHandle* symbol, ArtHandle definitionArt, std::int32_t) noexcept {
  return Guarded("NewSymbol", [&]() -> Status {
    // The definition art is checked before the out pointer, so an unknown handle and a null symbol
    // pointer both give kStatusBadParameter.
    return WithArt(definitionArt, [&](Art& definition) -> Status {
      if (!symbol) return kStatusBadParameter;
      Symbol* made = nullptr;
      const Status status = CurrentDocument().NewSymbol(definition, &made);
      return Answer(status, made, symbol);
    });
  });
}

Status API_CALL GetMatchingArt(const MatchSpec* specs, std::int16_t count, ArtHandle*** matches,
                               std::int32_t* numMatches) noexcept {
  return Guarded("GetMatchingArt", [&]() -> Status {
    // An empty spec list is allowed, with specs possibly null, and MatchingArt gets an empty span.
    if (count < 0 || (count > 0 && !specs) || !matches || !numMatches) return kStatusBadParameter;
    const std::vector<Art*> found =
        MatchingArt(CurrentDocument(), std::span<const MatchSpec>(specs, std::size_t(count)));
    ArtHandle** list = nullptr;
    // With no matches, *matches is null and the count is zero, and no memory is taken. Otherwise a
    // memory-store handle sized for every match is filled. Example: 3 matches take 3 *
    // sizeof(ArtHandle) bytes, filled through (*list)[0] to (*list)[2].
    if (!found.empty()) {
      const MdHandle handle =
          Session::Current().Memory().NewHandle(found.size() * sizeof(ArtHandle));
      list = reinterpret_cast<ArtHandle**>(handle);
      for (std::size_t i = 0; i < found.size(); ++i) (*list)[i] = Document::HandleOf(*found[i]);
    }
    *matches = list;
    *numMatches = static_cast<std::int32_t>(found.size());
    return kStatusOk;
  });
}

constexpr LayerSuite kLayer = {InsertLayer};
constexpr SymbolSuite kSymbol = {NewSymbol};
constexpr MatchingArtSuite kMatchingArt = {GetMatchingArt};

}  // namespace

const LayerSuite* LayerSuiteTable() { return &kLayer; }
const SymbolSuite* SymbolSuiteTable() { return &kSymbol; }
const MatchingArtSuite* MatchingArtSuiteTable() { return &kMatchingArt; }

}  // namespace host
