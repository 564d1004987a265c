// "AI Art Suite": making art, its type and attributes, its members and its bounds; and the
// registration of every artwork suite.
#include "host/suites/art_suites.h"

#include "api/suite_names.h"
#include "host/document/art_bounds.h"
#include "host/suites/host_suites.h"

namespace host {
namespace {

Status API_CALL NewArt(std::int16_t type, std::int16_t paintOrder, ArtHandle prep,
                       ArtHandle* newArt) noexcept {
  // A null prep is allowed. A non-null prep must name art in the current document, and this is
  // checked before anything is made.
  return Guarded("NewArt", [&]() -> Status {
    Document& doc = CurrentDocument();
    Art* reference = doc.FindArt(prep);
    if (!newArt || (prep && !reference)) return kStatusBadParameter;
    Art* made = nullptr;
    const Status status = doc.NewArt(type, paintOrder, reference, &made);
    // The document's status comes back unchanged.
    return Answer(status, made, newArt);
  });
}

Status API_CALL DuplicateArt(ArtHandle art, std::int16_t paintOrder, ArtHandle prep,
                             ArtHandle* newArt) noexcept {
  return Guarded("DuplicateArt", [&]() -> Status {
    Document& doc = CurrentDocument();
    Art* source = doc.FindArt(art);
    Art* reference = doc.FindArt(prep);
    // Both handles are checked before duplicating: an unknown source, or a non-null prep that
    // names nothing, is rejected with nothing made.
    if (!source || !newArt || (prep && !reference)) return kStatusBadParameter;
    Art* made = nullptr;
    const Status status = doc.DuplicateArt(*source, paintOrder, reference, &made);
    return Answer(status, made, newArt);
  });
}

Status API_CALL GetArtType(ArtHandle art, std::int16_t* type) noexcept {
  return Guarded("GetArtType", [&]() -> Status {
    return WithArt(art, [&](Art& a) -> Status {
      if (!type) return kStatusBadParameter;
      *type = a.Type();
      return kStatusOk;
    });
  });
}

Status API_CALL SetArtUserAttr(ArtHandle art, std::int32_t mask, std::int32_t value) noexcept {
  return Guarded("SetArtUserAttr", [&]() -> Status {
    // The mask and value reach Document::SetAttributes exactly as the plug-in passed them.
    return WithArt(
        art, [&](Art& a) -> Status { return CurrentDocument().SetAttributes(a, mask, value); });
  });
}

// Handle of related art (null when there is none).
Status AnswerRelated(ArtHandle art, ArtHandle* out, Art* (*related)(const Art&)) {
  // Only an unknown art handle or a null out pointer gives kStatusBadParameter. Art with no such
  // relative still answers kStatusOk with a null handle, which tells a plug-in that iteration has
  // ended.
  return WithArt(art, [&](Art& a) -> Status {
    if (!out) return kStatusBadParameter;
    const Art* found = related(a);
    *out = found ? Document::HandleOf(*found) : nullptr;
    return kStatusOk;
  });
}

Status API_CALL GetArtFirstChild(ArtHandle art, ArtHandle* child) noexcept {
  return Guarded("GetArtFirstChild", [&]() -> Status {
    // Children are walked by taking this first child and then following GetArtSibling, which
    // answers Below(), until a null handle comes back.
    return AnswerRelated(art, child, [](const Art& a) { return a.Children().Top(); });
  });
}

Status API_CALL GetArtSibling(ArtHandle art, ArtHandle* sibling) noexcept {
  return Guarded("GetArtSibling", [&]() -> Status {
    return AnswerRelated(art, sibling, [](const Art& a) { return a.Below(); });
  });
}

Status API_CALL GetArtBounds(ArtHandle art, RealRect* bounds) noexcept {
  return Guarded("GetArtBounds", [&]() -> Status {
    return WithArt(art, [&](Art& a) -> Status {
      if (!bounds) return kStatusBadParameter;
      *bounds = ArtBounds(a).value_or(RealRect{0.0f, 0.0f, 0.0f, 0.0f});
      return kStatusOk;
    });
  });
}

// Aggregate initialisation is positional, so this order must follow the field order of ArtSuite.
constexpr ArtSuite kArt = {NewArt,           DuplicateArt,  GetArtType,  SetArtUserAttr,
                           GetArtFirstChild, GetArtSibling, GetArtBounds};

}  // namespace

const ArtSuite* ArtSuiteTable() { return &kArt; }

// Adding a name and version that is already present replaces the stored table, because
// SuiteRegistry::Add assigns by key. This lets a plug-in find each of these suites through the
// basic suite's AcquireSuite.
void RegisterArtSuites(SuiteRegistry& r) {
  r.Add(kArtSuiteName, kArtSuiteVersion, ArtSuiteTable());
  r.Add(kPathSuiteName, kPathSuiteVersion, PathSuiteTable());
  r.Add(kPathStyleSuiteName, kPathStyleSuiteVersion, PathStyleSuiteTable());
  r.Add(kTransformArtSuiteName, kTransformArtSuiteVersion, TransformArtSuiteTable());
  r.Add(kSwatchListSuiteName, kSwatchListSuiteVersion, SwatchListSuiteTable());
  r.Add(kArtStyleSuiteName, kArtStyleSuiteVersion, ArtStyleSuiteTable());
  r.Add(kBlendStyleSuiteName, kBlendStyleSuiteVersion, BlendStyleSuiteTable());
  r.Add(kSymbolSuiteName, kSymbolSuiteVersion, SymbolSuiteTable());
  r.Add(kLayerSuiteName, kLayerSuiteVersion, LayerSuiteTable());
  r.Add(kEnvelopeSuiteName, kEnvelopeSuiteVersion, EnvelopeSuiteTable());
  r.Add(kShapeConstructionSuiteName, kShapeConstructionSuiteVersion, ShapeConstructionSuiteTable());
  r.Add(kMatchingArtSuiteName, kMatchingArtSuiteVersion, MatchingArtSuiteTable());
  r.Add(kActionManagerSuiteName, kActionManagerSuiteVersion, ActionManagerSuiteTable());
}

}  // namespace host
