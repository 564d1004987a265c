// Reading an SVG drawing into the document: the page size, and art added to the current layer.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/document/document.h"
#include "host/input/svg_diagnostics.h"

namespace host {

struct SvgImport {
  // What was skipped or approximated, in the order it first happened.
  std::vector<SvgWarning> warnings;
  // The art made from each element with an id (a group for a <g>, a compound path for a path
  // of several subpaths); the first element wins where an id is used twice.
  std::map<std::string, ArtHandle, std::less<>> ids;
  // The art made at the top level of the layers it went to, bottom first.
  std::vector<ArtHandle> art;
  // Drawn elements kept as they are, not turned into art a filter edits, by element name in
  // the order first met, with their counts.
  std::vector<std::pair<std::string, int>> kept;
};

// Sets the page from the outermost <svg> (width and height in px, pt, pc, in, mm or cm, one
// px being one point; a viewBox maps the drawing onto the page) and adds, in document order,
// paths, rects, circles, ellipses, lines, polylines and polygons as paths (several subpaths
// make a compound path) and groups as groups, each mapped by its transforms and by the flip
// from SVG's y-down to the document's y-up, painted by its fill and stroke. The outermost
// <svg> hands its art to the current layer; a drawing program's layers (outermost groups
// marked as layers) become layers of the document with their names, the first of them naming
// a new document's empty first layer, and the last stays current. What the document cannot
// hold is skipped with a warning.
//
// Compressed SVG (gzip data, as in .svgz files) is inflated first, its inflated size bounded
// like a file's.
//
// Throws SvgError, leaving the document as it was, for a file that is not well-formed SVG or
// that asks too much: larger than kMaxFileBytes, more than kMaxElements elements, nested more
// than kMaxDepth levels, more than kMaxSegments anchors, numbers beyond kMaxNumber, or
// coordinates beyond kMaxCoordinate on the page.
SvgImport ReadSvg(std::string_view text, Document& document);

// ReadSvg of a file, which is refused before it is read whole when it is too large.
SvgImport ReadSvgFile(const std::filesystem::path& path, Document& document);

// "1 text, 2 image" from an import's kept list; empty when nothing was kept.
std::string KeptSummary(const SvgImport& import);

}  // namespace host
