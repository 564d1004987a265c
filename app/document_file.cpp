#include "app/document_file.h"

#include "app/file_io.h"
#include "host/output/write_json.h"
#include "host/output/write_svg.h"

namespace app {

namespace {
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}
}  // namespace

std::optional<DocumentFormat> OutputFormat(const std::string& path, const std::string& format,
                                           std::string* problem) {
  if (format == "svg") return DocumentFormat::Svg;
  if (format == "json") return DocumentFormat::Json;
  if (!format.empty()) {
    *problem = "--format takes svg or json, not '" + format + "'";
    return std::nullopt;
  }
  if (path == "-" || EndsWith(path, ".svg")) return DocumentFormat::Svg;
  if (EndsWith(path, ".json")) return DocumentFormat::Json;
  *problem = "the output " + path + " must end in .svg or .json (or give --format svg|json)";
  return std::nullopt;
}

void WriteDocument(const host::Document& document, const std::string& path, DocumentFormat format,
                   const host::SvgArtIds& ids) {
  WriteFileAtomically(path, [&](std::ostream& out) {
    if (format == DocumentFormat::Svg)
      host::WriteSvg(document, out, ids);
    else
      host::WriteJson(document, out);
  });
}

}  // namespace app
