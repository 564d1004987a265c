#include "app/document_file.h"

#include <fstream>
#include <stdexcept>

#include "host/output/write_json.h"
#include "host/output/write_svg.h"

namespace app {

namespace {
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}
}  // namespace

bool IsDocumentFormat(const std::string& path) {
  return EndsWith(path, ".svg") || EndsWith(path, ".json");
}

void WriteDocument(const host::Document& document, const std::string& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + path);
  if (EndsWith(path, ".svg"))
    host::WriteSvg(document, out);
  else
    host::WriteJson(document, out);
  out.flush();
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace app
