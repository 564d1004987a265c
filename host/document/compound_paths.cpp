/*
 * Picks the selected paths and compound paths through MatchingArt and hands them to the document's
 * compound path operations.
 */
#include "host/document/compound_paths.h"

#include <algorithm>

#include "host/document/art_matching.h"

namespace host {

std::vector<Art*> SelectedPathsToJoin(const Document& doc) {
  const MatchSpec specs[] = {{kArtCompoundPath, kArtSelected, kArtSelected},
                             {kArtPath, kArtSelected, kArtSelected}};
  std::vector<Art*> joined;
  for (Art* art : MatchingArt(doc, specs)) {
    Art* parent = art->Parent();
    Art* whole = parent && parent->Type() == kArtCompoundPath ? parent : art;
    // A compound path and its selected members all map to the compound path, so it is added once,
    // at the paint-order place of its first match.
    if (std::find(joined.begin(), joined.end(), whole) == joined.end()) joined.push_back(whole);
  }
  return joined;
}

std::vector<Art*> SelectedCompoundPaths(const Document& doc) {
  const MatchSpec spec{kArtCompoundPath, kArtSelected, kArtSelected};
  return MatchingArt(doc, {&spec, 1});
}

Status MakeCompoundOfSelection(Document& doc) {
  const std::vector<Art*> paths = SelectedPathsToJoin(doc);
  return paths.empty() ? kStatusBadParameter : doc.MakeCompoundPath(paths, nullptr);
}

Status ReleaseSelectedCompounds(Document& doc) {
  const std::vector<Art*> compounds = SelectedCompoundPaths(doc);
  if (compounds.empty()) return kStatusBadParameter;
  return doc.Atomically([&]() -> Status {
    for (Art* compound : compounds)
      if (const Status status = doc.ReleaseCompoundPath(*compound); status != kStatusOk) return status;
    return kStatusOk;
  });
}

}  // namespace host
