// What a document read from a drawing keeps of the file it came from, so that a writer gives
// back, unchanged, everything the host does not edit: elements it does not turn into art, and
// the elements of art that is still as it was read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/geometry/affine.h"

namespace host {

class Art;

// The host's own art type code for an element it keeps without editing (text, an image, a
// <use>, definitions, metadata, a comment). No filter's match asks for it, so such art is never
// handed to a filter; it is not a container and has no paint or segments.
inline constexpr std::int16_t kArtKept = 64;

struct SourceAttribute {
  std::string name;
  std::string value;
};

// One element (or comment) of the drawing, as it came. Frames map to the drawing's outermost
// user space (SVG's y-down coordinates of the outermost <svg>, before its viewBox).
struct ArtSource {
  std::string name;                         // the element's name; "#comment" for a comment
  std::string markup;                       // the whole node as XML, as it came
  std::vector<SourceAttribute> attributes;  // of its start tag, in order
  geometry::Affine parent;                  // from the user space its parent gives it
  geometry::Affine inner;                   // from its own user space (its transform applied)
  // What writing the art anew would lose that its element has (a paint the host approximates).
  std::vector<std::string> losses;
  std::uint64_t fingerprint = 0;            // ArtFingerprint of the art as it was read
};

// A digest of everything a writer shows of art: type, hidden, opacity, paint, segments, closed
// flag, envelope and members. Equal digests mean unchanged art (a collision is a 2^-64 chance).
std::uint64_t ArtFingerprint(const Art& art);

// True when art carries its source and is as it was read, so that its element can be written
// back as it came. Kept art always is.
bool AsRead(const Art& art);

// For each art of the document's layers that was read from a drawing and is no longer as it was
// read, what writing it anew loses of its element ("<rect id=\"box\">: fill: gradients ..."),
// in paint order.
class Document;
std::vector<std::string> LossesOfChangedArt(const Document& document);

// The outermost <svg> of the drawing: its attributes (namespace declarations included) and its
// children that draw nothing, each written back before the layer it came before.
struct DrawingSource {
  struct Node {
    std::string markup;
    std::size_t beforeLayer = 0;  // index of the document's layer it precedes
  };
  std::vector<SourceAttribute> attributes;
  std::vector<Node> nodes;
  // What stands around the outermost <svg> (a DOCTYPE, comments, processing instructions).
  std::vector<std::string> before, after;
  geometry::Affine toPage;  // from the outermost user space to SVG's y-down page points
};

}  // namespace host
