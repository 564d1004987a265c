/*
 * Selects the art an SVG import made, either every top-level piece or the pieces named by id, and
 * reports each id it could not select. Art that is hidden or locked, itself or through any
 * enclosing group, is never selected. SelectionHoldsEditableArt then asks the document whether any
 * selected art is of a kind a filter changes.
 */
#include "host/input/svg_selection.h"

#include "host/document/art_matching.h"

namespace host {

bool HiddenOrLocked(const Art& art) {
  // Climbs from the art through each Parent() until there is none, so a flag on any enclosing
  // group counts as well as one on the art.
  for (const Art* a = &art; a; a = a->Parent())
    if (a->Attributes() & (kArtHidden | kArtLocked)) return true;
  return false;
}

std::vector<std::string> SelectImported(Document& document, const SvgImport& import,
                                        std::span<const std::string> ids) {
  const auto select = [&](Art& art) {
    return document.SetAttributes(art, kArtSelected, kArtSelected) == kStatusOk;
  };
  std::vector<std::string> refused;
  // Select all reports nothing: hidden or locked pieces, handles the document no longer finds, and
  // a refused SetAttributes are all passed over silently.
  if (ids.empty()) {
    for (const ArtHandle handle : import.art)
      if (Art* art = document.FindArt(handle); art && !HiddenOrLocked(*art)) select(*art);
    return refused;
  }
  for (const std::string& id : ids) {
    const auto found = import.ids.find(id);
    Art* art = found == import.ids.end() ? nullptr : document.FindArt(found->second);
    if (art && HiddenOrLocked(*art))
      refused.push_back("'" + id + "' is hidden or locked; it cannot be selected");
    else if (!art || !select(*art))
      refused.push_back("has no element with id '" + id + "'");
  }
  return refused;
}

bool SelectionHoldsEditableArt(const Document& document) {
  // Each row matches art of one kind whose selected attribute is set.
  constexpr MatchSpec kEditable[] = {{kArtPath, kArtSelected, kArtSelected},
                                     {kArtCompoundPath, kArtSelected, kArtSelected},
                                     {kArtEnvelope, kArtSelected, kArtSelected}};
  return !MatchingArt(document, kEditable).empty();
}

}  // namespace host
