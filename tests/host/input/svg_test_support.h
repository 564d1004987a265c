// Helpers of the SVG reader's tests: outlines and document paths as short path text, and
// documents read from SVG fragments.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <zlib.h>

#include "host/document/document.h"
#include "host/input/svg_outline.h"
#include "host/input/svg_reader.h"
#include "host/output/write_svg.h"

namespace svg_input_test {

// A coordinate rounded to 1e-4, which keeps the digits that show a fault and drops the
// rounding of curve constants and of the document's floats.
inline std::string Number(double value) {
  double rounded = std::round(value * 1e4) / 1e4;
  if (rounded == 0.0) rounded = 0.0;  // no "-0"
  char text[40];
  std::snprintf(text, sizeof text, "%.4f", rounded);
  std::string s = text;
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s;
}

struct Point3 {
  host::geometry::Vec2 in, anchor, out;
};

// Absolute path text: "M x y", then "L x y" for a straight segment (both handles retracted)
// or "C x1 y1 x2 y2 x y", and for a closed path its closing segment (when curved) and "Z".
inline std::string PathText(const std::vector<std::vector<Point3>>& subpaths,
                            const std::vector<bool>& closed) {
  std::string text;
  const auto point = [&](host::geometry::Vec2 p) { text += " " + Number(p.x) + " " + Number(p.y); };
  for (std::size_t s = 0; s < subpaths.size(); ++s) {
    const std::vector<Point3>& p = subpaths[s];
    text += text.empty() ? "M" : " M";
    point(p[0].anchor);
    const std::size_t n = p.size();
    for (std::size_t i = 1; i <= n; ++i) {
      if (i == n && !closed[s]) break;
      const Point3& from = p[i - 1];
      const Point3& to = p[i % n];
      const bool straight = from.out == from.anchor && to.in == to.anchor;
      if (i == n && straight) break;
      if (straight) {
        text += " L";
      } else {
        text += " C";
        point(from.out);
        point(to.in);
      }
      point(to.anchor);
    }
    if (closed[s]) text += " Z";
  }
  return text;
}

inline std::string OutlineText(const host::svg::Outline& outline) {
  std::vector<std::vector<Point3>> subpaths;
  std::vector<bool> closed;
  for (const host::svg::Subpath& s : outline) {
    subpaths.emplace_back();
    for (const host::svg::CurvePoint& p : s.points)
      subpaths.back().push_back({p.in, p.anchor, p.out});
    closed.push_back(s.closed);
  }
  return PathText(subpaths, closed);
}

// A path or compound path of the document as y-down path text (y measured from the page's
// top, as in SVG), so that expectations read like the SVG that made them.
inline std::string PageText(const host::Art& art, float pageHeight) {
  std::vector<const host::Art*> paths;
  if (art.Type() == kArtPath) paths.push_back(&art);
  for (const host::Art* m = art.Children().Bottom(); m; m = m->Above()) paths.push_back(m);
  std::vector<std::vector<Point3>> subpaths;
  std::vector<bool> closed;
  const auto down = [&](RealPoint p) {
    return host::geometry::Vec2{p.h, double(pageHeight) - p.v};
  };
  for (const host::Art* path : paths) {
    subpaths.emplace_back();
    for (const PathSegment& s : path->Segments())
      subpaths.back().push_back({down(s.in), down(s.anchor), down(s.out)});
    closed.push_back(path->Closed());
  }
  return PathText(subpaths, closed);
}

// The document as the host writes it.
inline std::string WrittenSvg(const host::Document& doc) {
  std::ostringstream out;
  host::WriteSvg(doc, out);
  return out.str();
}

// The art of a list, bottom first.
inline std::vector<const host::Art*> Members(const host::ArtList& list) {
  std::vector<const host::Art*> members;
  for (const host::Art* a = list.Bottom(); a; a = a->Above()) members.push_back(a);
  return members;
}

// "<svg ...>body</svg>" on a 100 x 100 page, one unit per point.
inline std::string Svg(const std::string& body,
                       const std::string& attributes = R"(width="100" height="100")") {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" )" + attributes + ">" + body + "</svg>";
}

// text compressed as gzip data, as in a .svgz file.
inline std::string Gzip(const std::string& text) {
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&stream, text.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

// A fresh document that SVG fragments are read into.
class SvgDocumentTest : public ::testing::Test {
 protected:
  host::SvgImport Read(const std::string& text) { return host::ReadSvg(text, doc); }
  // The art at the top of the current layer, bottom first.
  std::vector<const host::Art*> TopArt() const { return Members(doc.CurrentLayer().Contents()); }
  // The only art read, as path text.
  std::string OnlyPathText() const {
    const auto art = TopArt();
    EXPECT_EQ(art.size(), 1u);
    return art.empty() ? "" : PageText(*art[0], doc.PageHeight());
  }
  // All warnings, one per line.
  static std::string Warnings(const host::SvgImport& import) {
    std::string text;
    for (const host::SvgWarning& w : import.warnings) text += host::ToString(w) + "\n";
    return text;
  }

  host::Document doc;
};

}  // namespace svg_input_test
