// The basic shapes as the document's paths, on a 100 x 100 page and shown y-down as in SVG.
#include <gtest/gtest.h>

#include "tests/host/input/svg_test_support.h"

namespace svg_input_test {
namespace {

// expected is compared with the single path's PageText, in page units with y down.
struct ShapeCase {
  const char* name;
  const char* element;
  const char* expected;  // as PageText
};

// Joins the document fixture and a case parameter, so each shape reads into a fresh document.
class ShapeTest : public SvgDocumentTest, public ::testing::WithParamInterface<ShapeCase> {};

// Worked handles: a circle of r 10 has handles 10 × 0.5523 ≈ 5.5228 from its anchors, so the
// quarter from (60,50) reaches (60,55.5228); rx 5 gives 35 + 2.7614 = 37.7614. With rx 100 and no
// ry on a 30 by 40 rect, each radius stops at half its own side, 15 and 20.
TEST_P(ShapeTest, BecomesAPath) {
  const host::SvgImport import = Read(Svg(GetParam().element));
  EXPECT_EQ(Warnings(import), "");
  EXPECT_EQ(OnlyPathText(), GetParam().expected);
}

// Corners and circles are quarter turns of cubic curves whose handles reach 0.5523 of the
// radius along the tangent.
const ShapeCase kShapeCases[] = {
    {"Rect", R"(<rect x="10" y="20" width="30" height="40"/>)",
     "M 10 20 L 40 20 L 40 60 L 10 60 Z"},
    {"RectAtTheOrigin", R"(<rect width="30" height="40"/>)", "M 0 0 L 30 0 L 30 40 L 0 40 Z"},
    {"RoundedRect", R"(<rect x="10" y="20" width="30" height="40" rx="5"/>)",
     "M 15 20 L 35 20 C 37.7614 20 40 22.2386 40 25 L 40 55 C 40 57.7614 37.7614 60 35 60 "
     "L 15 60 C 12.2386 60 10 57.7614 10 55 L 10 25 C 10 22.2386 12.2386 20 15 20 Z"},
    {"RoundedRectWithBothRadii", R"(<rect width="30" height="40" rx="5" ry="8"/>)",
     "M 5 0 L 25 0 C 27.7614 0 30 3.5817 30 8 L 30 32 C 30 36.4183 27.7614 40 25 40 "
     "L 5 40 C 2.2386 40 0 36.4183 0 32 L 0 8 C 0 3.5817 2.2386 0 5 0 Z"},
    {"RadiiBeyondHalfTheSidesStopThere", R"(<rect width="30" height="40" rx="100"/>)",
     "M 15 0 C 23.2843 0 30 8.9543 30 20 C 30 31.0457 23.2843 40 15 40 "
     "C 6.7157 40 0 31.0457 0 20 C 0 8.9543 6.7157 0 15 0 Z"},
    {"Circle", R"(<circle cx="50" cy="50" r="10"/>)",
     "M 60 50 C 60 55.5228 55.5228 60 50 60 C 44.4772 60 40 55.5228 40 50 "
     "C 40 44.4772 44.4772 40 50 40 C 55.5228 40 60 44.4772 60 50 Z"},
    {"Ellipse", R"(<ellipse cx="50" cy="50" rx="20" ry="10"/>)",
     "M 70 50 C 70 55.5228 61.0457 60 50 60 C 38.9543 60 30 55.5228 30 50 "
     "C 30 44.4772 38.9543 40 50 40 C 61.0457 40 70 44.4772 70 50 Z"},
    {"EllipseWithOneRadius", R"(<ellipse cx="50" cy="50" rx="10"/>)",
     "M 60 50 C 60 55.5228 55.5228 60 50 60 C 44.4772 60 40 55.5228 40 50 "
     "C 40 44.4772 44.4772 40 50 40 C 55.5228 40 60 44.4772 60 50 Z"},
    {"Line", R"(<line x1="10" y1="20" x2="30" y2="40"/>)", "M 10 20 L 30 40"},
    {"Polyline", R"(<polyline points="10,10 20,20 30,10"/>)", "M 10 10 L 20 20 L 30 10"},
    {"Polygon", R"(<polygon points="10 10, 20 20, 30 10"/>)", "M 10 10 L 20 20 L 30 10 Z"},
    {"PathOfOneSubpath", R"(<path d="M 10 10 h 10 v 10 z"/>)", "M 10 10 L 20 10 L 20 20 Z"},
    {"LengthsWithUnits", R"(<rect x="1in" y="2.54cm" width="10mm" height="1pc"/>)",
     "M 72 72 L 100.3465 72 L 100.3465 84 L 72 84 Z"},
    {"Percentages", R"(<rect x="10%" y="20%" width="50%" height="25%"/>)",
     "M 10 20 L 60 20 L 60 45 L 10 45 Z"},
};

// Lengths come out at 72 per inch: 1in and 2.54cm both give 72, 10mm gives 28.3465, so the right
// side is 100.3465, and 1pc gives 12. Percentages are of the 100-unit page.
INSTANTIATE_TEST_SUITE_P(Shapes, ShapeTest, ::testing::ValuesIn(kShapeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SvgDocumentTest, SeveralSubpathsMakeACompoundPathOfPaths) {
  // Two subpaths, the second inside the first, with the even-odd rule.
  Read(Svg(R"(<path d="M 0 0 L 10 0 L 10 10 Z M 2 2 L 8 2 L 8 8 Z" fill-rule="evenodd"/>)"));
  const auto art = TopArt();
  ASSERT_EQ(art.size(), 1u);
  // One compound path with one member path per subpath, in order.
  ASSERT_EQ(art[0]->Type(), kArtCompoundPath);
  EXPECT_EQ(art[0]->Style().evenOddFill, 1);
  const auto members = Members(art[0]->Children());
  ASSERT_EQ(members.size(), 2u);
  EXPECT_EQ(PageText(*members[0], doc.PageHeight()), "M 0 0 L 10 0 L 10 10 Z");
  EXPECT_EQ(PageText(*members[1], doc.PageHeight()), "M 2 2 L 8 2 L 8 8 Z");
  for (const host::Art* member : members) {
    EXPECT_EQ(member->Type(), kArtPath);
    EXPECT_EQ(member->Style().evenOddFill, 1) << "members carry the compound path's paint";
  }
}

TEST_F(SvgDocumentTest, ALineIsNeverFilledAndTakesItsStrokesOpacity) {
  const host::SvgImport import = Read(Svg(
      R"(<line x1="10" y1="20" x2="30" y2="40" stroke="blue"/>)"
      R"(<line x1="0" y1="0" x2="50" y2="50" fill="red" stroke="blue" stroke-opacity="0.5"/>)"
      R"(<polyline points="10,10 20,20 30,10"/>)"));
  EXPECT_EQ(Warnings(import), "");
  const auto art = TopArt();
  ASSERT_EQ(art.size(), 3u);
  for (int i : {0, 1}) {
    // Both lines come out unfilled even with fill red, and stroked.
    EXPECT_EQ(art[i]->Style().fillPaint, 0) << i;
    EXPECT_EQ(art[i]->Style().strokePaint, 1) << i;
  }
  // stroke-opacity 0.5 becomes the second line's whole opacity, since its stroke is its only
  // paint.
  EXPECT_FLOAT_EQ(art[1]->Opacity(), 0.5f);
  EXPECT_EQ(art[2]->Style().fillPaint, 1) << "a polyline keeps SVG's initial black fill";
}

TEST_F(SvgDocumentTest, SmoothAnchorsAreNotCorners) {
  Read(Svg(R"(<circle cx="50" cy="50" r="10"/><polygon points="0,0 10,0 5,5"/>)"));
  const auto art = TopArt();
  ASSERT_EQ(art.size(), 2u);
  // Circle anchors join curves with aligned handles, so none is a corner; the polygon's anchors
  // join straight lines, so each is one.
  for (const PathSegment& s : art[0]->Segments()) EXPECT_EQ(s.corner, 0);
  for (const PathSegment& s : art[1]->Segments()) EXPECT_EQ(s.corner, 1);
}

struct SkippedShapeCase {
  const char* name;
  const char* element;
  const char* warning;
  const char* drawn;  // what is drawn anyway; empty when the element is kept as it is
};

class SkippedShapeTest : public SvgDocumentTest,
                         public ::testing::WithParamInterface<SkippedShapeCase> {};

TEST_P(SkippedShapeTest, WarnsAndDrawsWhatItCan) {
  const host::SvgImport import = Read(Svg(GetParam().element));
  EXPECT_EQ(Warnings(import), std::string("line 1: ") + GetParam().warning + "\n");
  // An empty drawn string marks a kept element; otherwise the part drawn before the error is
  // checked.
  if (*GetParam().drawn)
    EXPECT_EQ(OnlyPathText(), GetParam().drawn);
  else
    ASSERT_EQ(TopArt().size(), 1u) << "the element is kept, not turned into art";
  if (!*GetParam().drawn) EXPECT_EQ(TopArt()[0]->Type(), host::kArtKept);
}

// Elements are kept whole when a size or length cannot be used, and drawn up to an error in their
// data. Offsets count from 0: in "M 0 0 L 10 0 L 10" the missing y would start at 17, the end; in
// "0 0 10 0 10" the short pair shows at 11, also the end.
const SkippedShapeCase kSkippedShapeCases[] = {
    {"NegativeWidth", R"(<rect width="-5" height="10"/>)", "<rect> kept as it is: negative width", ""},
    {"ZeroHeight", R"(<rect width="5" height="0"/>)", "<rect> kept as it is: it draws nothing", ""},
    {"NoRadius", R"(<circle cx="5" cy="5"/>)", "<circle> kept as it is: it draws nothing", ""},
    {"RadiusNotALength", R"(<circle r="big"/>)", "<circle> kept as it is: r 'big' is not a length", ""},
    {"FontRelativeUnit", R"(<rect width="2em" height="1"/>)",
     "<rect> kept as it is: width '2em' is not a length", ""},
    {"EmptyPath", R"(<path d=""/>)", "<path> kept as it is: it draws nothing", ""},
    {"PathDataError", R"(<path d="M 0 0 L 10 0 L 10"/>)",
     "<path>: path data: expected a number at offset 17; drawn up to there", "M 0 0 L 10 0"},
    {"OddPointCount", R"(<polyline points="0 0 10 0 10"/>)",
     "<polyline>: points: expected a pair of numbers at offset 11; drawn up to there",
     "M 0 0 L 10 0"},
};

INSTANTIATE_TEST_SUITE_P(Shapes, SkippedShapeTest, ::testing::ValuesIn(kSkippedShapeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SvgDocumentTest, ASubpathLongerThanAPathMayBeIsKeptAsItIs) {
  std::string d = "M 0 0";
  // One move and kMaxSegments lines give one anchor more than a path may hold.
  for (int i = 1; i <= host::Document::kMaxSegments; ++i) d += " L " + std::to_string(i) + " 1";
  const host::SvgImport import =
      Read(Svg("<path d=\"" + d + "\"/><rect width=\"1\" height=\"1\"/>"));
  EXPECT_EQ(Warnings(import), "line 1: <path> kept as it is: a subpath has more than 32767 anchors\n");
  ASSERT_EQ(TopArt().size(), 2u) << "the rest is read";
  // The long path is kept whole, not cut, and the rect after it is still read.
  EXPECT_EQ(TopArt()[0]->Type(), host::kArtKept);
  EXPECT_EQ(TopArt()[1]->Type(), kArtPath);
}

}  // namespace
}  // namespace svg_input_test
