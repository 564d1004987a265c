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
inline constexpr std::string_view kSodipodiNamespace = "http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd";

// The id attribute to write for art, such as the ids of the elements an input drawing was made
// from (ids of the writer's own forms, "layer-N" and "symbol-N", are left out).
using SvgArtIds = std::unordered_map<const Art*, std::string>;

// Streams the document. A drawing read from a file keeps its outermost <svg> as it came (size,
// viewBox, namespaces and all), what the host does not edit as it came, in its place, and art
// that no filter changed as it came; changed art is written in its element's own user space. A
// new page is written in the unit it was given in, else in points ("612pt", viewBox one unit per
// point), y flipped to SVG's y-down; one <g id="layer-N"> per layer in paint order (marked as an
// Inkscape layer with the layer's name), a <path> per path (a compound path is one <path> of all
// its members, even-odd or non-zero by its own rule; its paint in a style attribute when the
// drawing had style sheets), groups and envelopes as <g>, unexpanded envelopes drawn warped,
// hidden art with display="none", locked art with sodipodi:insensitive, and the symbols as
// <symbol> definitions placed by <use>. The same document always gives the same bytes. Lengths
// in points (coordinates, page size, stroke widths) are printed in `format`; every other real
// exactly.
void WriteSvg(const Document& doc, std::ostream& out);
void WriteSvg(const Document& doc, std::ostream& out, const SvgArtIds& ids,
              const output::NumberFormat& format = {});

}  // namespace host
