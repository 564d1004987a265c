/*
 * Walks every layer's art tree bottom first, passing each container's attributes down to its
 * members. It collects each art whose type and masked attributes match any spec.
 */
#include "host/document/art_matching.h"

#include <algorithm>

namespace host {
namespace {

void Collect(Art& art, std::int32_t inherited, std::span<const MatchSpec> specs,
             std::vector<Art*>& found) {
  std::int32_t attributes = art.Attributes() | inherited;
  // Hidden and locked art cannot be selected, whatever its selection flag or its group's says.
  if (attributes & (kArtHidden | kArtLocked)) attributes &= ~kArtSelected;
  if (std::any_of(specs.begin(), specs.end(), [&](const MatchSpec& spec) {
        return spec.type == art.Type() && (attributes & spec.mask) == spec.value;
      }))
    found.push_back(&art);
  // An envelope can itself match, but its members are not searched.
  if (art.Type() == kArtEnvelope) return;
  for (Art* member = art.Children().Bottom(); member; member = member->Above())
    Collect(*member, attributes, specs, found);
}

}  // namespace

std::vector<Art*> MatchingArt(const Document& doc, std::span<const MatchSpec> specs) {
  std::vector<Art*> found;
  // Each layer's top-level art starts with no inherited attributes.
  for (const auto& layer : doc.Layers())
    for (Art* art = layer->Contents().Bottom(); art; art = art->Above())
      Collect(*art, 0, specs, found);
  return found;
}

}  // namespace host
