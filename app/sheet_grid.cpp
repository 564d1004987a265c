/*
 * Lays out drawing cells on one SVG page. CellOf captures a session's document as SVG and measures
 * its art through the host's art suite. SheetSvg places sections of cells in rows under a title
 * and subtitle. Each cell nests its document in an <svg> whose viewBox is the art's padded bounds,
 * so the drawing scales to fill its square, with wrapped title and detail lines beneath. A row's
 * height is set by the longest label anywhere on the sheet.
 */
#include "app/sheet_grid.h"

#include <algorithm>
#include <sstream>

#include "api/art_suites.h"
#include "app/file_io.h"
#include "app/svg_ids.h"
#include "host/output/number_text.h"
#include "host/output/write_svg.h"

namespace app {

namespace {

constexpr float kMargin = 24.0f;
constexpr float kGap = 20.0f;
constexpr float kTitleHeight = 44.0f;
constexpr float kHeadingHeight = 34.0f;
constexpr float kTitleLine = 16.0f;

// Covers the characters that matter in element text and double-quoted attributes, the only kind of
// attribute quoting this file writes.
std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Number(float v) {
  std::ostringstream out;
  host::output::WriteFloat(out, v);
  return out.str();
}

// The union of the bounds of the document's top-level art, asked of the host's art suite as a
// plug-in would, and turned to SVG's y-down coordinates.
void MeasureArt(host::Session& session, SheetCell& cell) {
  const void* suite = nullptr;
  // A non-zero return means no suite; the cell then stays empty and shows only its label, and
  // Release below is reached only after a successful Acquire.
  if (session.Suites().Acquire("AI Art Suite", 9, &suite)) return;
  const auto* art = static_cast<const ArtSuite*>(suite);
  // The written document's user units: the page's frame, or points with y flipped.
  host::PageFrame frame;
  // Without a page frame only the translation f is set, to the page height; with one, the
  // document's own frame replaces the whole value.
  frame.f = session.Doc().PageHeight();
  if (session.Doc().Frame()) frame = *session.Doc().Frame();
  for (const auto& layer : session.Doc().Layers()) {
    for (const host::Art* a = layer->Contents().Bottom(); a; a = a->Above()) {
      RealRect r{};
      // Art whose bounds the suite cannot give is skipped and adds nothing to the cell.
      if (art->GetArtBounds(host::Document::HandleOf(*a), &r)) continue;
      RealRect down{};
      bool first = true;
      // All four corners are mapped because the frame may flip or rotate the axes; the min and max
      // of the mapped corners give the box in SVG coordinates.
      for (const auto& [h, v] : {std::pair{r.left, r.top}, {r.right, r.top}, {r.left, r.bottom}, {r.right, r.bottom}}) {
        const float x = float(frame.a * h + frame.c * v + frame.e), y = float(frame.b * h + frame.d * v + frame.f);
        down = first ? RealRect{x, y, x, y}
                     : RealRect{std::min(down.left, x), std::min(down.top, y), std::max(down.right, x), std::max(down.bottom, y)};
        first = false;
      }
      // The first measured art sets the bounds; each later one widens them to the union.
      if (cell.empty) {
        cell.bounds = down;
      } else {
        cell.bounds = {std::min(cell.bounds.left, down.left), std::min(cell.bounds.top, down.top),
                       std::max(cell.bounds.right, down.right), std::max(cell.bounds.bottom, down.bottom)};
      }
      cell.empty = false;
    }
  }
  session.Suites().Release("AI Art Suite", 9);
}

// The title of a cell, wrapped.
std::vector<std::string> TitleLines(const SheetCell& cell, const SheetLayout& layout) {
  return Wrap(cell.title, std::size_t(layout.titleChars));
}

// The details of a cell, wrapped.
std::vector<std::string> DetailLines(const SheetCell& cell, const SheetLayout& layout) {
  std::vector<std::string> lines;
  for (const std::string& detail : cell.details)
    for (std::string& line : Wrap(detail, std::size_t(layout.detailChars))) lines.push_back(std::move(line));
  return lines;
}

// The cell's document as a nested <svg> scaled to fit the square at (x, y), and its label. The
// ids of the cell's document get the prefix "cell-N-", so that they stay unique in the sheet.
void WriteCell(std::ostream& out, const SheetCell& cell, int number, float x, float y, const SheetLayout& layout) {
  const float size = layout.cell;
  out << "  <g class=\"cell\">\n";
  // The full label as the cell's tooltip, unwrapped, so that it can be copied whole.
  out << "    <title>" << Escape(cell.details.empty() ? cell.title : cell.details.front()) << "</title>\n"
      << "    <rect class=\"frame\" x=\"" << Number(x) << "\" y=\"" << Number(y) << "\" width=\"" << Number(size)
      << "\" height=\"" << Number(size) << "\" rx=\"6\"/>\n";
  if (!cell.empty) {
    // Sides of at least one unit keep the viewBox from collapsing for a point or a line; the
    // padding is 6% of the longer side, e.g. art 100 by 50 gets pad 6 and a viewBox of left-6
    // top-6 112 62.
    const float w = std::max(cell.bounds.right - cell.bounds.left, 1.0f);
    const float h = std::max(cell.bounds.bottom - cell.bounds.top, 1.0f);
    const float pad = std::max(w, h) * 0.06f;
    out << "    <svg class=\"art\" x=\"" << Number(x) << "\" y=\"" << Number(y) << "\" width=\"" << Number(size)
        << "\" height=\"" << Number(size) << "\" viewBox=\"" << Number(cell.bounds.left - pad) << ' '
        << Number(cell.bounds.top - pad) << ' ' << Number(w + 2 * pad) << ' ' << Number(h + 2 * pad)
        << "\" preserveAspectRatio=\"xMidYMid meet\">"
        << ContentWithPrefixedIds(cell.svg, "cell-" + std::to_string(number) + "-") << "</svg>\n";
  }
  // Labels start below the square, and each line moves the baseline down by kTitleLine, titles
  // before details. This matches the count that SheetSvg reserves for each row.
  float line = y + size;
  for (const std::string& title : TitleLines(cell, layout)) {
    line += kTitleLine;
    out << "    <text class=\"title\" x=\"" << Number(x + size / 2) << "\" y=\"" << Number(line) << "\">"
        << Escape(title) << "</text>\n";
  }
  for (const std::string& detail : DetailLines(cell, layout)) {
    line += kTitleLine;
    out << "    <text class=\"detail\" x=\"" << Number(x + size / 2) << "\" y=\"" << Number(line) << "\">"
        << Escape(detail) << "</text>\n";
  }
  out << "  </g>\n";
}

constexpr const char* kStyle = R"(  <style>
    .sheet-title { font: bold 22px sans-serif; fill: #222; }
    .subtitle { font: 12px monospace; fill: #444; }
    .heading { font: bold 15px sans-serif; fill: #444; }
    .frame { fill: #fafafa; stroke: #e2e2e2; stroke-width: 1; }
    .art * { vector-effect: non-scaling-stroke; }
    .art [fill="#ffffff"] { fill: #dbe6f4; }
    .title { font: 12px sans-serif; fill: #222; text-anchor: middle; }
    .detail { font: 10px monospace; fill: #666; text-anchor: middle; }
  </style>
)";

}  // namespace

std::string SheetOutputProblem(const std::string& path) {
  if (path != "-" && !path.ends_with(".svg"))
    return "the sheet is SVG: name the output SHEET.svg (or - for standard output), not " + path;
  return OutputProblem(path);
}

std::vector<std::string> Wrap(const std::string& text, std::size_t width) {
  std::vector<std::string> lines;
  std::string rest = text;
  while (rest.size() > width) {
    std::size_t cut = rest.rfind(' ', width);
    // With no space in the first width characters (or only at the start) the line is cut hard at
    // width; a space at the cut is dropped, so 'aaa bbb' at width 5 gives 'aaa' and 'bbb'.
    if (cut == std::string::npos || cut == 0) cut = width;
    lines.push_back(rest.substr(0, cut));
    rest = rest.substr(rest[cut] == ' ' ? cut + 1 : cut);
  }
  lines.push_back(rest);
  return lines;
}

SheetCell CellOf(host::Session& session, std::string title, std::vector<std::string> details) {
  SheetCell cell;
  cell.title = std::move(title);
  cell.details = std::move(details);
  std::ostringstream svg;
  host::WriteSvg(session.Doc(), svg);
  cell.svg = svg.str();
  MeasureArt(session, cell);
  return cell;
}

std::string SheetSvg(const std::string& title, const std::string& subtitle,
                     const std::vector<SheetSection>& sections, const SheetLayout& layout) {
  // Every row of cells is as tall as the tallest label in the sheet, so rows line up.
  std::size_t labelLines = 0;
  for (const SheetSection& section : sections)
    for (const SheetCell& cell : section.cells)
      labelLines = std::max(labelLines, TitleLines(cell, layout).size() + DetailLines(cell, layout).size());
  // E.g. cell 220, gap 20, six columns: pitch 240 and width 2*24 + 6*240 - 20 = 1468, since the
  // last column needs no trailing gap; rowHeight adds 16 per label line and a gap below.
  const float rowHeight = layout.cell + kTitleLine * float(labelLines) + kGap;
  const std::size_t columns = std::size_t(layout.columns);
  const float pitch = layout.cell + kGap;
  const float width = 2 * kMargin + float(columns) * pitch - kGap;

  std::ostringstream body;
  int cellCount = 0;
  float y = kMargin + kTitleHeight;
  // About 7 pixels a character of the subtitle's monospace font.
  for (const std::string& line : subtitle.empty() ? std::vector<std::string>() : Wrap(subtitle, std::size_t((width - 2 * kMargin) / 7))) {
    // Each subtitle line advances y by kTitleLine, and half a gap follows the last one.
    body << "  <text class=\"subtitle\" x=\"" << Number(kMargin) << "\" y=\"" << Number(y) << "\">" << Escape(line)
         << "</text>\n";
    y += kTitleLine;
  }
  if (!subtitle.empty()) y += kGap / 2;
  for (std::size_t first = 0; first < sections.size();) {
    // Sections that fit in one row together share it, each headed above its first cell;
    // a larger section fills rows of its own under its heading.
    std::size_t last = first, cells = sections[first].cells.size();
    // Adds following sections while the total fits one row. With six columns and sections of 2, 3
    // and 4 cells, the first two share a row (5 cells) and the 4 start the next. A first section
    // already wider than the row skips the loop and takes the branch below.
    while (cells <= columns && last + 1 < sections.size() && cells + sections[last + 1].cells.size() <= columns)
      cells += sections[++last].cells.size();
    if (cells <= columns) {
      // E.g. 4 cells in 6 columns start (6 - 4) * 240 / 2 = 240 in from the margin.
      float x = kMargin + float(columns - cells) * pitch / 2;  // the row centred
      for (std::size_t i = first; i <= last; ++i) {
        if (!sections[i].heading.empty())
          body << "  <text class=\"heading\" x=\"" << Number(x) << "\" y=\"" << Number(y + 18) << "\">"
               << Escape(sections[i].heading) << "</text>\n";
        for (const SheetCell& cell : sections[i].cells) {
          // cellCount numbers cells from 1 across the whole sheet, giving each cell its own id
          // prefix.
          WriteCell(body, cell, ++cellCount, x, y + kHeadingHeight, layout);
          x += pitch;
        }
      }
      y += kHeadingHeight + rowHeight;
      first = last + 1;
      continue;
    }
    const SheetSection& section = sections[first++];
    if (!section.heading.empty()) {
      body << "  <text class=\"heading\" x=\"" << Number(kMargin) << "\" y=\"" << Number(y + 18) << "\">"
           << Escape(section.heading) << "</text>\n";
      y += kHeadingHeight;
    }
    for (std::size_t i = 0; i < section.cells.size(); ++i) {
      const std::size_t row = i / columns, column = i % columns;
      // A last row that is not full is centred under the others.
      const std::size_t inRow = std::min(columns, section.cells.size() - row * columns);
      const float indent = float(columns - inRow) * pitch / 2;
      WriteCell(body, section.cells[i], ++cellCount, kMargin + indent + float(column) * pitch, y + float(row) * rowHeight, layout);
    }
    // Rounds the cell count up to whole rows, so y ends below the section's last row.
    y += float((section.cells.size() + columns - 1) / columns) * rowHeight;
  }
  // Every row's height ends with a gap, so the last one is traded for the bottom margin.
  const float height = y + kMargin - kGap;

  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:inkscape=\"" << host::kInkscapeNamespace
      << "\" width=\"" << Number(width) << "pt\" height=\"" << Number(height) << "pt"
      << "\" viewBox=\"0 0 " << Number(width) << ' ' << Number(height) << "\">\n"
      << kStyle << "  <rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
      << "  <text class=\"sheet-title\" x=\"" << Number(kMargin) << "\" y=\"" << Number(kMargin + 24) << "\">"
      << Escape(title) << "</text>\n"
      << body.str() << "</svg>\n";
  return out.str();
}

}  // namespace app
