// Writing the document a run leaves, as SVG or JSON.
#pragma once

#include <optional>
#include <string>

#include "host/document/document.h"
#include "host/output/write_svg.h"

namespace app {

enum class DocumentFormat { Svg, Svgz, Json };  // Svgz: SVG compressed with gzip

// The format by the output's extension (.svg, .svgz, .json), or by `format` ("svg", "svgz" or
// "json") when
// given; "-" (standard output) is SVG unless `format` says json. nullopt with *problem set
// otherwise.
std::optional<DocumentFormat> OutputFormat(const std::string& path, const std::string& format,
                                           std::string* problem);

// Streams the document through a temporary file renamed over path ("-": standard output);
// throws FileError with the system's reason. ids: the id attributes SVG keeps for art (see
// host::WriteSvg); numbers: how lengths are printed.
void WriteDocument(const host::Document& document, const std::string& path, DocumentFormat format,
                   const host::SvgArtIds& ids = {}, const host::output::NumberFormat& numbers = {});

}  // namespace app
