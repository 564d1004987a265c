// "AI Swatch List Suite", "AI Art Style Suite" and "AI Blend Style Suite": the document's
// named colours and art styles, and opacity.
#include <cstddef>

#include "host/suites/art_suites.h"

namespace host {
namespace {

// Only the current document's list (null) is known: no operation hands out list handles.
std::int32_t API_CALL CountSwatches(SwatchListHandle list) noexcept {
  // Any non-null list handle counts as empty, just as GetNthSwatch gives null for it.
  return GuardedValue("CountSwatches", std::int32_t{0}, [&] {
    return list ? 0 : static_cast<std::int32_t>(CurrentDocument().Swatches().size());
  });
}

SwatchHandle API_CALL GetNthSwatch(SwatchListHandle list, std::int32_t index) noexcept {
  return GuardedValue("GetNthSwatch", SwatchHandle{nullptr}, [&]() -> SwatchHandle {
    const auto& swatches = CurrentDocument().Swatches();
    // Errors here come back as a null handle, not a status. Example: with 3 swatches, index 3 or
    // -1 gives null, and index 2 gives the last swatch.
    if (list || index < 0 || std::size_t(index) >= swatches.size()) return nullptr;
    return Document::HandleOf(swatches[std::size_t(index)]);
  });
}

Status API_CALL GetSwatchColor(SwatchHandle swatch, ColorSpec* color) noexcept {
  return Guarded("GetSwatchColor", [&]() -> Status {
    const Swatch* found = CurrentDocument().FindSwatch(swatch);
    // The colour is copied out by value. An unknown swatch handle or a null colour pointer gives
    // kStatusBadParameter.
    if (!found || !color) return kStatusBadParameter;
    *color = found->color;
    return kStatusOk;
  });
}

Status API_CALL CountNamedArtStyles(std::int32_t* count) noexcept {
  return Guarded("CountNamedArtStyles", [&]() -> Status {
    if (!count) return kStatusBadParameter;
    *count = static_cast<std::int32_t>(CurrentDocument().ArtStyles().size());
    return kStatusOk;
  });
}

Status API_CALL GetNthNamedArtStyle(std::int32_t index, ArtStyleHandle* style) noexcept {
  return Guarded("GetNthNamedArtStyle", [&]() -> Status {
    const auto& styles = CurrentDocument().ArtStyles();
    // Unlike GetNthSwatch, a bad index or a null out pointer is reported as kStatusBadParameter,
    // and *style is left untouched.
    if (!style || index < 0 || std::size_t(index) >= styles.size()) return kStatusBadParameter;
    *style = Document::HandleOf(styles[std::size_t(index)]);
    return kStatusOk;
  });
}

Status API_CALL SetArtStyle(ArtHandle art, ArtStyleHandle style) noexcept {
  return Guarded("SetArtStyle", [&]() -> Status {
    // The style is looked up first, but the art check runs first inside WithArt. Either one being
    // unknown gives the same kStatusBadParameter.
    const NamedArtStyle* named = CurrentDocument().FindArtStyle(style);
    return WithArt(art, [&](Art& a) -> Status {
      return named ? CurrentDocument().SetArtStyle(a, *named) : kStatusBadParameter;
    });
  });
}

float API_CALL GetOpacity(ArtHandle art) noexcept {
  return GuardedValue("GetOpacity", 1.0f, [&] {
    const Art* found = CurrentDocument().FindArt(art);
    // Unknown art reads as 1.0, the same as the guard's fallback. So a caller cannot tell a bad
    // handle from fully opaque art.
    return found ? found->Opacity() : 1.0f;
  });
}

Status API_CALL SetOpacity(ArtHandle art, float opacity) noexcept {
  return Guarded("SetOpacity", [&]() -> Status {
    // The opacity is passed on unchecked, and Document::SetOpacity decides which values it
    // accepts.
    return WithArt(art, [&](Art& a) -> Status { return CurrentDocument().SetOpacity(a, opacity); });
  });
}

constexpr SwatchListSuite kSwatchList = {CountSwatches, GetNthSwatch, GetSwatchColor};
constexpr ArtStyleSuite kArtStyle = {CountNamedArtStyles, GetNthNamedArtStyle, SetArtStyle};
constexpr BlendStyleSuite kBlendStyle = {GetOpacity, SetOpacity};

}  // namespace

const SwatchListSuite* SwatchListSuiteTable() { return &kSwatchList; }
const ArtStyleSuite* ArtStyleSuiteTable() { return &kArtStyle; }
const BlendStyleSuite* BlendStyleSuiteTable() { return &kBlendStyle; }

}  // namespace host
