// What the filters' dialogs offer, listed for a person choosing names for the command line:
// presets, record fields, warp styles, placements, buttons and pages, read from the dialog
// the plug-in builds (opened in a new document and cancelled).
#pragma once

#include <string>
#include <vector>

namespace app {

struct ListCommand;

// presets, fields, styles, placements, buttons, pages.
std::vector<std::string> CatalogueKinds();

// Prints the list on standard output; the exit code as RunFilter's.
int PrintList(const ListCommand& command);

}  // namespace app
