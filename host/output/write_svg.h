// The document as an SVG picture that browsers show as the host would.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>

#include "host/document/document.h"
#include "host/output/number_text.h"

namespace host {

inline constexpr std::string_view kInkscapeNamespace = "http://www.inkscape.org/namespaces/inkscape";

// The id attribute to write for art, such as the ids of the elements an input drawing was made
// from (ids of the writer's own forms, "layer-N" and "symbol-N", are left out).
using SvgArtIds = std::unordered_map<const Art*, std::string>;

// Streams the document: the page as width, height and viewBox (one unit per point), y flipped
// to SVG's y-down, one <g id="layer-N"> per layer in paint order (marked as an Inkscape layer
// with the layer's name), a <path> per path (a compound
// path is one <path> of all its members, even-odd or non-zero by its own rule), groups and
// envelopes as <g>, unexpanded envelopes drawn warped, hidden art with display="none", and
// the symbols as <symbol> definitions. The same document always gives the same bytes. Lengths
// in points (coordinates, page size, stroke widths) are printed in `format`; every other real
// exactly.
void WriteSvg(const Document& doc, std::ostream& out);
void WriteSvg(const Document& doc, std::ostream& out, const SvgArtIds& ids,
              const output::NumberFormat& format = {});

}  // namespace host
