#include "host/input/svg_selection.h"

#include "host/document/art_matching.h"

namespace host {

std::vector<std::string> SelectImported(Document& document, const SvgImport& import,
                                        std::span<const std::string> ids) {
  const auto select = [&](ArtHandle handle) {
    Art* art = document.FindArt(handle);
    return art && document.SetAttributes(*art, kArtSelected, kArtSelected) == kStatusOk;
  };
  std::vector<std::string> unknown;
  if (ids.empty()) {
    for (const ArtHandle handle : import.art) select(handle);
    return unknown;
  }
  for (const std::string& id : ids) {
    const auto found = import.ids.find(id);
    if (found == import.ids.end() || !select(found->second)) unknown.push_back(id);
  }
  return unknown;
}

bool SelectionHoldsEditableArt(const Document& document) {
  constexpr MatchSpec kEditable[] = {{kArtPath, kArtSelected, kArtSelected},
                                     {kArtCompoundPath, kArtSelected, kArtSelected},
                                     {kArtEnvelope, kArtSelected, kArtSelected}};
  return !MatchingArt(document, kEditable).empty();
}

}  // namespace host
