// Selecting what an SVG import made, as the command line does before running a filter.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "host/document/document.h"
#include "host/input/svg_reader.h"

namespace host {

// Selects all the art of the import when ids is empty, else the art of each id (a group with
// all it holds). Hidden and locked art (or art in a hidden or locked group) cannot be selected:
// Select all passes it over. Answers why each id that cannot be selected was not ("has no
// element with id 'x'", "'x' is hidden or locked; it cannot be selected"), selecting nothing for it.
std::vector<std::string> SelectImported(Document& document, const SvgImport& import,
                                        std::span<const std::string> ids);

// Whether art is hidden or locked, itself or by a group around it.
bool HiddenOrLocked(const Art& art);

// Whether the selection holds art a filter can change (a path, a compound path, an envelope),
// not only art the host keeps as it is.
bool SelectionHoldsEditableArt(const Document& document);

}  // namespace host
