/*
 * Digests art trees with 64-bit FNV-1a over the raw bytes of what a writer shows. AsRead compares
 * that digest with the one stored in the art's source to tell whether the art is unchanged since
 * it was read. LossesOfChangedArt walks every layer's trees and reports the recorded losses of
 * each changed element.
 */
#include "host/document/art_source.h"

#include <cstring>
#include <type_traits>

#include "host/document/art.h"
#include "host/document/document.h"

namespace host {
namespace {

// FNV-1a, 64 bits.
class Digest {
 public:
  template <typename T>
  void Add(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (const unsigned char byte : bytes) hash_ = (hash_ ^ byte) * 0x100000001b3ULL;
  }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

// The records are laid out without padding, so their bytes are their values.
static_assert(sizeof(PathSegment) == 7 * 4 && sizeof(PathStyle) % 4 == 0);

void AddTree(Digest& digest, const Art& art) {
  digest.Add(art.Type());
  // Only the hidden bit counts, so selecting or locking art leaves it as read.
  digest.Add(art.Attributes() & kArtHidden);
  digest.Add(art.Opacity());
  digest.Add(art.Style());
  digest.Add(art.Closed());
  // The segment count comes before the segments and the member count after the members, so the
  // same segments split differently between nested objects give different byte streams.
  digest.Add(art.Segments().size());
  for (const PathSegment& segment : art.Segments()) digest.Add(segment);
  digest.Add(art.Envelope().has_value());
  std::size_t members = 0;
  for (const Art* member = art.Children().Bottom(); member; member = member->Above()) {
    AddTree(digest, *member);
    ++members;
  }
  digest.Add(members);
}

}  // namespace

std::uint64_t ArtFingerprint(const Art& art) {
  Digest digest;
  AddTree(digest, art);
  return digest.Value();
}

bool AsRead(const Art& art) {
  if (!art.Source()) return false;
  return art.Type() == kArtKept || ArtFingerprint(art) == art.Source()->fingerprint;
}

std::vector<std::string> LossesOfChangedArt(const Document& document) {
  std::vector<std::string> losses;
  for (const auto& layer : document.Layers())
    for (Art* art = layer->Contents().Bottom(); art; art = art->Above())
      ForEachInTree(*art, [&](const Art& each) {
        const ArtSource* source = each.Source().get();
        // Changed art with no recorded losses is skipped.
        if (!source || source->losses.empty() || AsRead(each)) return;
        std::string element = "<" + source->name;
        for (const SourceAttribute& attribute : source->attributes)
          if (attribute.name == "id") element += " id=\"" + attribute.value + '"';
        element += '>';
        for (const std::string& loss : source->losses) losses.push_back(element + ": " + loss);
      });
  return losses;
}

}  // namespace host
