// A sheet of drawings in a grid: each cell one document, scaled to fit its square, with its
// label under it; cells come in sections with a heading each. Used by the preset gallery and
// the variation sheet.
#pragma once

#include <string>
#include <vector>

#include "api/records.h"
#include "host/session.h"

namespace app {

struct SheetCell {
  std::string title;                 // the label (wrapped to the cell's width)
  std::vector<std::string> details;  // smaller lines under it (wrapped to the cell's width)
  std::string svg;                   // the document as SVG
  RealRect bounds{};                 // of its art, in SVG coordinates (y down)
  bool empty = true;                 // no art: the cell shows only its label
};

struct SheetSection {
  std::string heading;  // empty: none
  std::vector<SheetCell> cells;
};

struct SheetLayout {
  int columns = 8;
  float cell = 160.0f;      // a drawing's square
  int titleChars = 26;      // title lines wrap at this many characters
  int detailChars = 40;     // detail lines wrap at this many characters
};

// The cell of the session's document: its SVG and the bounds of its art.
SheetCell CellOf(host::Session& session, std::string title, std::vector<std::string> details);

// The whole sheet. Within a cell, strokes keep one width whatever the scale
// (vector-effect: non-scaling-stroke) and white fills show a light tint, so that white shapes
// stand out from the paper; the documents themselves are copied unchanged.
// The subtitle (may be empty) is wrapped under the title.
std::string SheetSvg(const std::string& title, const std::string& subtitle,
                     const std::vector<SheetSection>& sections, const SheetLayout& layout);

// Why path cannot take a sheet (not *.svg nor "-", or an output that cannot be written), or
// empty when it can.
std::string SheetOutputProblem(const std::string& path);

// The text split into lines of at most width characters, at spaces where it can.
std::vector<std::string> Wrap(const std::string& text, std::size_t width);

}  // namespace app
