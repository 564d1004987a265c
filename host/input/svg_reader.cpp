#include "host/input/svg_reader.h"

#include <fstream>

#include <pugixml.hpp>

#include "host/geometry/affine.h"
#include "host/input/svg_entities.h"
#include "host/input/svg_gzip.h"
#include "host/input/svg_importer.h"
#include "host/input/svg_limits.h"
#include "host/input/svg_structure.h"
#include "host/input/svg_style_sheet.h"
#include "host/input/svg_viewport.h"

namespace host {

namespace {

const std::string kTooLarge =
    "the file is larger than " + std::to_string(svg::kMaxFileBytes >> 20) + " MiB";

std::string Position(const svg::LineIndex& lines, std::ptrdiff_t offset) {
  if (lines.LineOf(offset) == 0) return "offset " + std::to_string(offset);
  return "line " + std::to_string(lines.LineOf(offset)) + ", column " +
         std::to_string(lines.ColumnOf(offset));
}

// The file's own page attributes, kept as written, and the inverse of the map that took its
// user units to the page, so that the drawing is written back in its units and at its size.
PageFrame FrameOf(const pugi::xml_node& root, const svg::Affine& toPage) {
  PageFrame frame{root.attribute("width").value(), root.attribute("height").value(),
                  root.attribute("viewBox").value(),
                  root.attribute("preserveAspectRatio").value()};
  // Never singular: the viewBox and the page are not empty.
  const geometry::Affine m = geometry::Inverse(toPage);
  frame.a = m.a;
  frame.b = m.b;
  frame.c = m.c;
  frame.d = m.d;
  frame.e = m.e;
  frame.f = m.f;
  return frame;
}

}  // namespace

SvgImport ReadSvg(std::string_view text, Document& document) {
  if (text.size() > svg::kMaxFileBytes) throw SvgError(kTooLarge);
  std::string inflated;
  if (svg::IsGzip(text)) {
    // Once only: what a compressed file holds must be the drawing itself.
    inflated = svg::Inflate(text, svg::kMaxFileBytes);
    text = inflated;
  }
  const std::optional<std::string> expanded = svg::ExpandEntities(text);
  if (expanded) text = *expanded;
  pugi::xml_document xml;
  const pugi::xml_parse_result parsed =
      // Comments and the white space of mixed content are kept with what is written back.
      xml.load_buffer(text.data(), text.size(),
                      pugi::parse_default | pugi::parse_comments | pugi::parse_ws_pcdata |
                          pugi::parse_pi | pugi::parse_doctype,
                      pugi::encoding_auto);
  // Offsets count bytes of the text as given only when it needed no conversion.
  const svg::LineIndex lines =
      parsed.encoding == pugi::encoding_utf8 ? svg::LineIndex(text) : svg::LineIndex();
  if (!parsed)
    throw SvgError("malformed XML at " + Position(lines, parsed.offset) + ": " +
                   parsed.description());
  const pugi::xml_node root = xml.document_element();
  if (std::string_view(root.name()) != "svg")
    throw SvgError("not an SVG drawing: the outermost element is <" + std::string(root.name()) +
                   ">, not <svg>");
  const svg::IdIndex ids = svg::IndexElements(root, lines);

  svg::WarningLog log;
  const int rootLine = lines.LineOf(root.offset_debug());
  std::vector<std::string> sheetProblems;
  const svg::StyleSheet sheet = svg::StyleSheet::Read(root, sheetProblems);
  for (const std::string& problem : sheetProblems) log.Add(problem, rootLine);
  svg::Viewport page{document.PageWidth(), document.PageHeight()};
  const svg::ViewportSetup setup = svg::ReadViewport(root, std::nullopt, page);
  for (const std::string& problem : setup.problems) log.Add(problem, rootLine);
  if (setup.size) {
    if (!(setup.size->width <= svg::kMaxCoordinate && setup.size->height <= svg::kMaxCoordinate))
      throw SvgError("the page size is out of range");
    page = *setup.size;
  } else {
    log.Add("<svg> gives no size; the page stays " + svg::PointsText(page.width) + " x " +
                svg::PointsText(page.height) + " points",
            rootLine);
  }

  // SVG's y runs down from the page's top; the document's runs up from its bottom, from the
  // page height the document holds (a float), so that the page's top edge maps back exactly.
  const svg::Affine flip{1.0, 0.0, 0.0, -1.0, 0.0, static_cast<float>(page.height)};
  SvgImport import;
  DrawingSource drawing;
  document.Atomically([&] {
    svg::Importer importer(document, ids, sheet, lines, log, import);
    importer.Run(root, flip * setup.toOuter, setup.content);
    drawing = importer.TakeDrawing();
    return kStatusOk;
  });
  drawing.toPage = setup.toOuter;
  for (pugi::xml_node node = xml.first_child(); node; node = node.next_sibling()) {
    if (node == root || node.type() == pugi::node_pcdata) continue;
    (node.offset_debug() < root.offset_debug() ? drawing.before : drawing.after)
        .push_back(svg::Markup(node));
  }
  document.SetDrawing(std::move(drawing));
  document.SetPageSize(static_cast<float>(page.width), static_cast<float>(page.height));
  if (setup.size) document.SetFrame(FrameOf(root, flip * setup.toOuter));
  if (!sheet.Empty()) document.SetHasStyleSheets(true);
  import.warnings = log.Take();
  return import;
}

std::string KeptSummary(const SvgImport& import) {
  std::string summary;
  for (const auto& [name, count] : import.kept) {
    if (!summary.empty()) summary += ", ";
    summary += std::to_string(count) + " " + name;
  }
  return summary;
}

SvgImport ReadSvgFile(const std::filesystem::path& path, Document& document) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SvgError("cannot open '" + path.string() + "'");
  // Read in pieces, so that an endless or enormous stream stops at the limit.
  std::string text;
  char piece[1 << 16];
  while (in.read(piece, sizeof piece) || in.gcount() > 0) {
    text.append(piece, static_cast<std::size_t>(in.gcount()));
    if (text.size() > svg::kMaxFileBytes) throw SvgError(kTooLarge);
  }
  if (in.bad()) throw SvgError("cannot read '" + path.string() + "'");
  return ReadSvg(text, document);
}

}  // namespace host
