// The document as an SVG picture that browsers show as the host would.
#pragma once

#include <ostream>

#include "host/document/document.h"

namespace host {

// Streams the document: the page as width, height and viewBox (one unit per point), y flipped
// to SVG's y-down, one <g id="layer-N"> per layer in paint order, a <path> per path (a compound
// path is one <path> of all its members, even-odd or non-zero by its own rule), groups and
// envelopes as <g>, unexpanded envelopes drawn warped, hidden art with display="none", and
// the symbols as <symbol> definitions. The same document always gives the same bytes.
void WriteSvg(const Document& doc, std::ostream& out);

}  // namespace host
