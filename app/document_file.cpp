/*
 * Picks the document's output format from an explicit --format or from the output's extension, and
 * writes the document through WriteFileAtomically, so a failed write leaves the old file in place.
 */
#include "app/document_file.h"

#include "app/file_io.h"
#include "app/gzip_stream.h"
#include "host/output/write_json.h"
#include "host/output/write_svg.h"

namespace app {

std::optional<DocumentFormat> OutputFormat(const std::string& path, const std::string& format,
                                           std::string* problem) {
  // An explicit format wins over the extension: "out.svg" with format "json" is written as JSON.
  if (format == "svg") return DocumentFormat::Svg;
  if (format == "svgz") return DocumentFormat::Svgz;
  if (format == "json") return DocumentFormat::Json;
  if (!format.empty()) {
    *problem = "--format takes svg, svgz or json, not '" + format + "'";
    return std::nullopt;
  }
  // "-" with no format is checked before the extensions and is SVG.
  if (path == "-" || path.ends_with(".svg")) return DocumentFormat::Svg;
  if (path.ends_with(".svgz")) return DocumentFormat::Svgz;
  if (path.ends_with(".json")) return DocumentFormat::Json;
  *problem = "the output " + path + " must end in .svg, .svgz or .json (or give --format svg|svgz|json)";
  return std::nullopt;
}

void WriteDocument(const host::Document& document, const std::string& path, DocumentFormat format,
                   const host::SvgArtIds& ids, const host::output::NumberFormat& numbers) {
  WriteFileAtomically(path, [&](std::ostream& out) {
    switch (format) {
      case DocumentFormat::Svg:
        host::WriteSvg(document, out, ids, numbers);
        break;
      case DocumentFormat::Svgz:
        // svgz runs the same SVG writer through a gzip stream over the output.
        WriteGzip(out, [&](std::ostream& compressed) { host::WriteSvg(document, compressed, ids, numbers); });
        break;
      case DocumentFormat::Json:
        host::WriteJson(document, out, numbers);
        break;
    }
  });
}

}  // namespace app
