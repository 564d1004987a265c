// Writing the document a run leaves, as SVG or JSON by the file's extension.
#pragma once

#include <string>

#include "host/document/document.h"

namespace app {

// True when the path ends in .svg or .json (the formats WriteDocument knows).
bool IsDocumentFormat(const std::string& path);
// Throws std::runtime_error naming the file when it cannot be written.
void WriteDocument(const host::Document& document, const std::string& path);

}  // namespace app
