// SVG import: any bytes read as a drawing into a fresh document (its style sheets and, for
// gzip data, its inflated text included). The reader either adds art within its limits or
// refuses the file with SvgError, leaving the document as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "host/input/svg_limits.h"
#include "host/input/svg_reader.h"
#include "host/output/write_json.h"

namespace {

std::string Json(const host::Document& doc) {
  std::ostringstream out;
  host::WriteJson(doc, out);
  return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  host::Document document;
  const std::string before = Json(document);
  try {
    const host::SvgImport import = host::ReadSvg(text, document);
    std::size_t anchors = 0;
    for (const auto& layer : document.Layers())
      for (const host::Art* a = layer->Contents().Bottom(); a; a = a->Above())
        host::ForEachInTree(const_cast<host::Art&>(*a),
                            [&](host::Art& art) { anchors += art.Segments().size(); });
    if (anchors > host::svg::kMaxSegments) std::abort();  // past the documented limit
    (void)import;
  } catch (const host::SvgError&) {
    if (Json(document) != before) std::abort();  // a refused file must change nothing
  }
  return 0;
}
