// The contact sheet of the fifteen warp styles: for every style at bends -100, -50, 50 and 100,
// a checkerboard and the sample drawing's word (its letters made one compound path, so that the
// word warps as one), each in an envelope, expanded by the host's Expand and written by its SVG
// writer. The test checks that every board and word expands into its own part of its cell. With the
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
#include "host/input/svg_reader.h"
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
// per style. A board of 8 x 4 squares of 12 pt sits in the upper part of each cell and the word,
// scaled to the board's width, in the lower part, which leaves room for the widest style (Arc,
// Shell) and the tallest (Rise) at full bend.
constexpr float kSquare = 12, kBoardW = 8 * kSquare, kBoardH = 4 * kSquare;
constexpr float kLabelW = 100, kHeaderH = 40, kCellW = 230, kCellH = 390;
constexpr float kPageW = kLabelW + 4 * kCellW, kPageH = kHeaderH + 15 * kCellH;
// The board has the upper kBoardPart of a cell, the word the rest; each sits in the middle of
// its part.
constexpr float kBoardPart = 0.63f;
constexpr float kBoardDrop = (kBoardPart - 1) * kCellH / 2, kWordDrop = kBoardPart * kCellH / 2;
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

// The sample drawing's word: each letter's paths (a letter with a counter is a compound path
// of two), its bounds and its paint (even-odd, so the counters stay holes).
struct SampleWord {
  std::vector<std::vector<PathSegment>> letters;
  RealRect bounds{};
  PathStyle paint{};
};

SampleWord ReadWord() {
  Document drawing;
  const host::SvgImport import = host::ReadSvgFile(VT27_SAMPLES_DIR "/drawing.svg", drawing);
  const Art& word = *drawing.FindArt(import.ids.at("word"));
  SampleWord sample{{}, *host::ArtBounds(word), word.Children().Bottom()->Style()};
  for (const Art* letter = word.Children().Bottom(); letter; letter = letter->Above()) {
    if (letter->Type() == kArtPath) sample.letters.push_back(letter->Segments());
    for (const Art* path = letter->Children().Bottom(); path; path = path->Above())
      sample.letters.push_back(path->Segments());
  }
  return sample;
}

class WarpSheet {
 public:
  WarpSheet() { doc_.SetPageSize(kPageW, kPageH); }

  // Centre of the cell of style row r and bend column c, in document coordinates (y up).
  static RealPoint Centre(int r, int c) {
    return {kLabelW + (c + 0.5f) * kCellW, kPageH - kHeaderH - (r + 0.5f) * kCellH};
  }
  static RealPoint Below(RealPoint p, float drop) { return {p.h, p.v - drop}; }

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
    Warp(art, Rect(left, bottom, left + kBoardW, bottom + kBoardH), style, bend);
    return art;
  }

  // The word's letters, scaled to the board's width about the centre, joined into one compound
  // path, warped and expanded; the compound path.
  Art* Word(const SampleWord& word, RealPoint centre, int style, float bend) {
    const RealRect& bounds = word.bounds;
    const float scale = kBoardW / (bounds.right - bounds.left);
    const float midX = (bounds.left + bounds.right) / 2, midY = (bounds.bottom + bounds.top) / 2;
    const auto place = [&](RealPoint p) {
      return RealPoint{centre.h + (p.h - midX) * scale, centre.v + (p.v - midY) * scale};
    };
    std::vector<Art*> paths;
    for (std::vector<PathSegment> letter : word.letters) {
      for (PathSegment& s : letter) s = {place(s.anchor), place(s.in), place(s.out), s.corner};
      paths.push_back(&Path(letter, word.paint));
    }
    Art* compound = nullptr;
    EXPECT_EQ(doc_.MakeCompoundPath(paths, &compound), kStatusOk);
    const std::optional<RealRect> box = host::ArtBounds(*compound);
    Warp({compound}, Rect(box->left, box->bottom, box->right, box->top), style, bend);
    return compound;
  }

  std::string Svg() const {
    std::ostringstream out;
    host::WriteSvg(doc_, out);
    std::string svg = out.str();
    svg.insert(svg.rfind("</svg>"), Labels());
    return svg;
  }

 private:
  void Warp(const std::vector<Art*>& art, const std::vector<PathSegment>& box, int style, float bend) {
    Art& shape = Path(box, Paint(false, {}, false, {}));
    Art* envelope = nullptr;
    EXPECT_EQ(doc_.MakeEnvelope(art, shape, {0, kFidelity}, &envelope), kStatusOk);
    EXPECT_EQ(doc_.SetEnvelopeWarp(*envelope, {style, bend, 0.0f, 0.0f, false}), kStatusOk);
    EXPECT_EQ(doc_.ExpandLastEnvelope(std::nullopt), kStatusOk);
  }

  Art& Path(const std::vector<PathSegment>& segments, const PathStyle& style) {
    Art* made = nullptr;
    EXPECT_EQ(doc_.NewArt(kArtPath, kPlaceAboveAll, nullptr, &made), kStatusOk);
    EXPECT_EQ(doc_.SetSegments(*made, 0, segments), kStatusOk);
    EXPECT_EQ(doc_.SetClosed(*made, true), kStatusOk);
    EXPECT_EQ(doc_.SetStyle(*made, style), kStatusOk);
    return *made;
  }

  // The style names (beside the boards) and bends, in SVG's y-down page coordinates.
  static std::string Labels() {
    std::ostringstream out;
    out << "  <g font-family=\"sans-serif\" font-size=\"13\" fill=\"#333\">\n";
    for (int c = 0; c < 4; ++c)
      out << "    <text x=\"" << Centre(0, c).h << "\" y=\"26\" text-anchor=\"middle\">bend "
          << static_cast<int>(kBends[c] * 100) << "</text>\n";
    for (int r = 0; r < 15; ++r)
      out << "    <text x=\"12\" y=\"" << kPageH - Below(Centre(r, 0), kBoardDrop).v + 4 << "\">"
          << kStyleNames[r] << "</text>\n";
    out << "  </g>\n";
    // A thin rule between the styles' rows.
    out << "  <g stroke=\"#ccc\" stroke-width=\"0.5\">\n";
    for (int r = 1; r < 15; ++r)
      out << "    <line x1=\"0\" x2=\"" << kPageW << "\" y1=\"" << kHeaderH + r * kCellH << "\" y2=\""
          << kHeaderH + r * kCellH << "\"/>\n";
    out << "  </g>\n";
    return out.str();
  }

  Document doc_;
};

TEST(WarpSheetTest, EveryStyleExpandsIntoItsOwnCell) {
  const SampleWord word = ReadWord();
  ASSERT_EQ(word.letters.size(), 7u);  // W, and A, R, P with their counters
  WarpSheet sheet;
  for (int r = 0; r < 15; ++r) {
    for (int c = 0; c < 4; ++c) {
      const RealPoint centre = WarpSheet::Centre(r, c);
      const float split = centre.v + kCellH / 2 - kBoardPart * kCellH;
      const auto inside = [&](const Art& art, float top, float bottom) {
        const std::optional<RealRect> box = host::ArtBounds(art);
        ASSERT_TRUE(box);
        EXPECT_GT(box->left, centre.h - kCellW / 2) << kStyleNames[r] << " " << kBends[c];
        EXPECT_LT(box->right, centre.h + kCellW / 2) << kStyleNames[r] << " " << kBends[c];
        EXPECT_GT(box->bottom, bottom) << kStyleNames[r] << " " << kBends[c];
        EXPECT_LT(box->top, top) << kStyleNames[r] << " " << kBends[c];
      };
      for (Art* art : sheet.Board(WarpSheet::Below(centre, kBoardDrop), r + 1, kBends[c]))
        inside(*art, centre.v + kCellH / 2, split);
      const Art* warped = sheet.Word(word, WarpSheet::Below(centre, kWordDrop), r + 1, kBends[c]);
      inside(*warped, split, centre.v - kCellH / 2);
    }
  }
  if (const char* file = std::getenv("VT27_WARP_SHEET")) {
    std::ofstream out(file);
    out << sheet.Svg();
    EXPECT_TRUE(out.good()) << file;
  }
}

}  // namespace
