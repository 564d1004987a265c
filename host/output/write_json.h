// The document as JSON, in the stable layout of FORMAT.md beside this file.
#pragma once

#include <ostream>

#include "host/document/document.h"

namespace host {

// Streams the document; the same document always gives the same bytes.
void WriteJson(const Document& doc, std::ostream& out);

}  // namespace host
