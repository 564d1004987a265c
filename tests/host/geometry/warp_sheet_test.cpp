// The contact sheet of the fifteen warp styles: a checkerboard in an envelope for every style
// at bends -100, -50, 50 and 100, expanded by the host's Expand and written by its SVG writer.
// The test checks that every board expands into its own cell of the sheet. With the
// environment variable VT27_WARP_SHEET set to a file name it also writes the sheet there,
// labelled with the styles and bends (docs/warp-styles.svg is made this way).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/document/art_bounds.h"
#include "host/document/document.h"
#include "host/output/write_svg.h"

namespace {

using host::Art;
using host::Document;

constexpr const char* kStyleNames[] = {"Arc",         "Arc Lower", "Arc Upper", "Arch",
                                       "Bulge",       "Shell Lower", "Shell Upper", "Flag",
                                       "Wave",        "Fish",      "Rise",      "Fish Eye",
                                       "Inflate",     "Squeeze",   "Twist"};
constexpr float kBends[] = {-1.0f, -0.5f, 0.5f, 1.0f};

// Sheet layout in points: a label column, then one cell per bend; a header row, then one row
// per style. A board of 8 x 4 squares of 8 pt sits in the middle of each cell, which leaves
// room for the widest style (Arc, Shell) and the tallest (Rise) at full bend.
constexpr float kSquare = 8, kBoardW = 8 * kSquare, kBoardH = 4 * kSquare;
constexpr float kLabelW = 100, kHeaderH = 40, kCellW = 160, kCellH = 180;
constexpr float kPageW = kLabelW + 4 * kCellW, kPageH = kHeaderH + 15 * kCellH;
// Fine enough for the eye at this size, and it keeps the sheet's file small.
constexpr int kFidelity = 20;

PathSegment Corner(float x, float y) { return {{x, y}, {x, y}, {x, y}, 1}; }

std::vector<PathSegment> Rect(float left, float bottom, float right, float top) {
  return {Corner(left, bottom), Corner(right, bottom), Corner(right, top), Corner(left, top)};
}

ColorSpec Rgb(float r, float g, float b) {
  ColorSpec c{};
  c.kind = kColorThree;
  c.c[0] = r, c.c[1] = g, c.c[2] = b;
  return c;
}

PathStyle Paint(bool fill, ColorSpec fillColor, bool stroke, ColorSpec strokeColor) {
  PathStyle style{};
  style.fillPaint = fill;
  style.fillColor = fillColor;
  style.strokePaint = stroke;
  style.strokeColor = strokeColor;
  style.strokeWidth = 1.0f;
  style.miterLimit = 4.0f;
  return style;
}

class WarpSheet {
 public:
  WarpSheet() { doc_.SetPageSize(kPageW, kPageH); }

  // Centre of the cell of style row r and bend column c, in document coordinates (y up).
  static RealPoint Centre(int r, int c) {
    return {kLabelW + (c + 0.5f) * kCellW, kPageH - kHeaderH - (r + 0.5f) * kCellH};
  }

  // A checkerboard on a light ground with a dark frame, warped and expanded; its art.
  std::vector<Art*> Board(RealPoint centre, int style, float bend) {
    const float left = centre.h - kBoardW / 2, bottom = centre.v - kBoardH / 2;
    std::vector<Art*> art{&Path(Rect(left, bottom, left + kBoardW, bottom + kBoardH),
                                Paint(true, Rgb(0.96f, 0.93f, 0.86f), false, {}))};
    for (int j = 0; j < 4; ++j)
      for (int i = j % 2; i < 8; i += 2) {
        const float x = left + i * kSquare, y = bottom + j * kSquare;
        art.push_back(&Path(Rect(x, y, x + kSquare, y + kSquare),
                            Paint(true, Rgb(0.18f, 0.23f, 0.35f), false, {})));
      }
    art.push_back(&Path(Rect(left, bottom, left + kBoardW, bottom + kBoardH),
                        Paint(false, {}, true, Rgb(0.75f, 0.22f, 0.17f))));
    Art& shape = Path(Rect(left, bottom, left + kBoardW, bottom + kBoardH), Paint(false, {}, false, {}));
    Art* envelope = nullptr;
    EXPECT_EQ(doc_.MakeEnvelope(art, shape, {0, kFidelity}, &envelope), kStatusOk);
    EXPECT_EQ(doc_.SetEnvelopeWarp(*envelope, {style, bend, 0.0f, 0.0f, false}), kStatusOk);
    EXPECT_EQ(doc_.ExpandLastEnvelope(std::nullopt), kStatusOk);
    return art;
  }

  std::string Svg() const {
    std::ostringstream out;
    host::WriteSvg(doc_, out);
    std::string svg = out.str();
    svg.insert(svg.rfind("</svg>"), Labels());
    return svg;
  }

 private:
  Art& Path(const std::vector<PathSegment>& segments, const PathStyle& style) {
    Art* made = nullptr;
    EXPECT_EQ(doc_.NewArt(kArtPath, kPlaceAboveAll, nullptr, &made), kStatusOk);
    EXPECT_EQ(doc_.SetSegments(*made, 0, segments), kStatusOk);
    EXPECT_EQ(doc_.SetClosed(*made, true), kStatusOk);
    EXPECT_EQ(doc_.SetStyle(*made, style), kStatusOk);
    return *made;
  }

  // The style names and bends, in SVG's y-down page coordinates.
  static std::string Labels() {
    std::ostringstream out;
    out << "  <g font-family=\"sans-serif\" font-size=\"13\" fill=\"#333\">\n";
    for (int c = 0; c < 4; ++c)
      out << "    <text x=\"" << Centre(0, c).h << "\" y=\"26\" text-anchor=\"middle\">bend "
          << static_cast<int>(kBends[c] * 100) << "</text>\n";
    for (int r = 0; r < 15; ++r)
      out << "    <text x=\"12\" y=\"" << kPageH - Centre(r, 0).v + 4 << "\">" << kStyleNames[r]
          << "</text>\n";
    out << "  </g>\n";
    return out.str();
  }

  Document doc_;
};

TEST(WarpSheetTest, EveryStyleExpandsIntoItsOwnCell) {
  WarpSheet sheet;
  for (int r = 0; r < 15; ++r) {
    for (int c = 0; c < 4; ++c) {
      const RealPoint centre = WarpSheet::Centre(r, c);
      for (Art* art : sheet.Board(centre, r + 1, kBends[c])) {
        const std::optional<RealRect> box = host::ArtBounds(*art);
        ASSERT_TRUE(box);
        EXPECT_GT(box->left, centre.h - kCellW / 2) << kStyleNames[r] << " " << kBends[c];
        EXPECT_LT(box->right, centre.h + kCellW / 2) << kStyleNames[r] << " " << kBends[c];
        EXPECT_GT(box->bottom, centre.v - kCellH / 2) << kStyleNames[r] << " " << kBends[c];
        EXPECT_LT(box->top, centre.v + kCellH / 2) << kStyleNames[r] << " " << kBends[c];
      }
    }
  }
  if (const char* file = std::getenv("VT27_WARP_SHEET")) {
    std::ofstream out(file);
    out << sheet.Svg();
    EXPECT_TRUE(out.good()) << file;
  }
}

}  // namespace
