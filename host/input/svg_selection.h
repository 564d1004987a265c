// Selecting what an SVG import made, as the command line does before running a filter.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "host/document/document.h"
#include "host/input/svg_reader.h"

namespace host {

// Selects all the art of the import when ids is empty, else the art of each id (a group with
// all it holds). Answers the ids that name no art of the import, selecting nothing for them.
std::vector<std::string> SelectImported(Document& document, const SvgImport& import,
                                        std::span<const std::string> ids);

// Whether the selection holds art a filter can change (a path, a compound path, an envelope),
// not only art the host keeps as it is.
bool SelectionHoldsEditableArt(const Document& document);

}  // namespace host
