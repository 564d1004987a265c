// Lengths with units, and the page and the y flip the outermost <svg> sets up.
#include "host/input/svg_units.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/host/input/svg_test_support.h"

namespace svg_input_test {
namespace {

using host::svg::Axis;
using host::svg::ParseLength;
using host::svg::Viewport;

// One length case: the text, the axis a percentage refers to, and the expected length in points.
struct LengthCase {
  const char* text;
  Axis axis;
  double expected;
};

class LengthTest : public ::testing::TestWithParam<LengthCase> {};

// Every case is read against a 200 by 100 viewport, so 50% is 100 along x and 50 along y.
TEST_P(LengthTest, IsInPoints) {
  const std::optional<double> length =
      ParseLength(GetParam().text, GetParam().axis, Viewport{200, 100});
  ASSERT_TRUE(length) << GetParam().text;
  EXPECT_NEAR(*length, GetParam().expected, 1e-9) << GetParam().text;
}

// Plain numbers, px and pt each count one point, and the other units go through 72 points to the
// inch, so 25.4mm and 2.54cm are each one inch. For kOther the diagonal is sqrt((200*200 +
// 100*100) / 2) = sqrt(25000) ≈ 158.11, and 10% of it is 15.811.
const LengthCase kLengthCases[] = {
    {"10", Axis::kX, 10},
    {" 10 ", Axis::kX, 10},
    {"10px", Axis::kX, 10},
    {"10pt", Axis::kX, 10},
    {"1pc", Axis::kX, 12},
    {"1in", Axis::kX, 72},
    {"25.4mm", Axis::kX, 72},
    {"2.54cm", Axis::kX, 72},
    {"-3.5", Axis::kX, -3.5},
    {"1e1", Axis::kX, 10},
    {"50%", Axis::kX, 100},
    {"50%", Axis::kY, 50},
    // A percentage of a length with no direction is one of the normalised diagonal.
    {"10%", Axis::kOther, 15.811388300841896},
};

INSTANTIATE_TEST_SUITE_P(Units, LengthTest, ::testing::ValuesIn(kLengthCases));

// A bare unit, two numbers, em and ex, an unknown unit, a doubled percent sign and plain text are
// all refused. A percentage is also refused when no viewport is given.
TEST(Length, WhatIsNotALengthIsRefused) {
  for (const char* text : {"", "px", "10 20", "1em", "2ex", "10furlongs", "10%%", "abc"})
    EXPECT_FALSE(ParseLength(text, Axis::kX, Viewport{200, 100})) << text;
  EXPECT_FALSE(ParseLength("50%", Axis::kX, std::nullopt)) << "no viewport to refer to";
}

struct PageCase {
  const char* name;
  const char* attributes;  // of the outermost <svg>
  float width, height;
  RealPoint corner;  // where the drawing's (10, 10) lands, y up from the page's bottom
};

class PageTest : public SvgDocumentTest, public ::testing::WithParamInterface<PageCase> {};

// The case's attributes open a whole document around one 1 x 1 rect at (10, 10). Its first anchor
// is that corner after the page mapping and the flip to y up, and no case may warn.
TEST_P(PageTest, SetsThePageAndPlacesTheDrawing) {
  const PageCase& c = GetParam();
  const host::SvgImport import = Read(std::string("<svg ") + c.attributes +
                                      R"(><rect x="10" y="10" width="1" height="1"/></svg>)");
  EXPECT_EQ(Warnings(import), "");
  EXPECT_NEAR(doc.PageWidth(), c.width, 1e-3f);
  EXPECT_NEAR(doc.PageHeight(), c.height, 1e-3f);
  const auto art = TopArt();
  ASSERT_EQ(art.size(), 1u);
  const RealPoint first = art[0]->Segments().at(0).anchor;
  EXPECT_NEAR(first.h, c.corner.h, 1e-3f);
  EXPECT_NEAR(first.v, c.corner.v, 1e-3f);
}

// 100mm is 100 * 72 / 25.4 = 283.46457 points, and the corner lands at 141.73228 - 10. A 100-unit
// square box meets a 200 by 100 page at scale 1 and is centred 50 right, so (10, 10) goes to (60,
// 10) and v = 100 - 10 = 90. With slice the scale is 2 from the top left, giving (20, 20) and v =
// 80. With xMaxYMax meet the box sits 100 right, at (110, 10).
const PageCase kPageCases[] = {
    {"Points", R"(width="300" height="200")", 300, 200, {10, 190}},
    {"Pixels", R"(width="300px" height="200pt")", 300, 200, {10, 190}},
    {"Inches", R"(width="4in" height="2in")", 288, 144, {10, 134}},
    {"Millimetres", R"(width="100mm" height="50mm")", 283.46457f, 141.73228f, {10, 131.73228f}},
    {"Centimetres", R"(width="10cm" height="5cm")", 283.46457f, 141.73228f, {10, 131.73228f}},
    {"Picas", R"(width="24pc" height="12pc")", 288, 144, {10, 134}},
    {"ViewBoxScales", R"(width="300" height="200" viewBox="0 0 30 20")", 300, 200, {100, 100}},
    {"ViewBoxAloneSetsThePage", R"(viewBox="0 0 50 40")", 50, 40, {10, 30}},
    {"ViewBoxOrigin", R"(width="100" height="100" viewBox="10 10 100 100")", 100, 100, {0, 100}},
    {"WidthAndViewBoxGiveTheHeight", R"(width="200" viewBox="0 0 100 50")", 200, 100, {20, 80}},
    {"HeightAndViewBoxGiveTheWidth", R"(height="100" viewBox="0 0 100 50")", 200, 100, {20, 80}},
    // A square box in a wide page: scaled to fit and centred.
    {"FitsAndCentres", R"(width="200" height="100" viewBox="0 0 100 100")", 200, 100, {60, 90}},
    {"Stretches",
     R"(width="200" height="100" viewBox="0 0 100 100" preserveAspectRatio="none")",
     200,
     100,
     {20, 90}},
    {"SlicesFromTheCorner",
     R"(width="200" height="100" viewBox="0 0 100 100" preserveAspectRatio="xMinYMin slice")",
     200,
     100,
     {20, 80}},
    {"FitsToTheEnd",
     R"(width="200" height="100" viewBox="0 0 100 100" preserveAspectRatio="xMaxYMax meet")",
     200,
     100,
     {110, 90}},
};

INSTANTIATE_TEST_SUITE_P(Pages, PageTest, ::testing::ValuesIn(kPageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With no width, height or viewBox, the page keeps the document's 612 x 792 points and one warning
// says so. The drawing is still flipped against that height, so y 10 lands at 792 - 10 = 782.
TEST_F(SvgDocumentTest, WithoutASizeThePageStays) {
  const host::SvgImport import = Read(R"(<svg><rect x="10" y="10" width="1" height="1"/></svg>)");
  EXPECT_EQ(Warnings(import), "line 1: <svg> gives no size; the page stays 612 x 792 points\n");
  EXPECT_EQ(doc.PageWidth(), 612.0f);
  EXPECT_EQ(doc.PageHeight(), 792.0f);
  EXPECT_EQ(TopArt().at(0)->Segments().at(0).anchor.v, 782.0f);
}

// Each unusable size gets its own warning and is dropped, and the page then comes from the viewBox
// alone.
TEST_F(SvgDocumentTest, UnusableSizesAreIgnoredWithAWarning) {
  const host::SvgImport import = Read(
      R"(<svg width="100%" height="-4" viewBox="0 0 50 40"><rect width="1" height="1"/></svg>)");
  EXPECT_EQ(Warnings(import),
            "line 1: <svg> width '100%' is not a positive length; ignored\n"
            "line 1: <svg> height '-4' is not a positive length; ignored\n");
  EXPECT_EQ(doc.PageWidth(), 50.0f);
  EXPECT_EQ(doc.PageHeight(), 40.0f);
}

// The nested viewBox of 10 units spans 20 points, a scale of 2, placed at (10, 20), so the 10 by 5
// rect becomes (10, 20)-(30, 30). The nested <svg> reads as a group, and its clipping is only
// reported in a warning.
TEST_F(SvgDocumentTest, ANestedSvgPlacesItsViewBox) {
  const host::SvgImport import = Read(Svg(
      R"(<svg x="10" y="20" width="20" height="20" viewBox="0 0 10 10">)"
      R"(<rect width="10" height="5"/></svg>)"));
  EXPECT_EQ(Warnings(import),
            "line 1: <svg>: clipping to the viewport of a nested <svg> is not supported\n");
  const auto art = TopArt();
  ASSERT_EQ(art.size(), 1u);
  ASSERT_EQ(art[0]->Type(), kArtGroup);
  EXPECT_EQ(PageText(*Members(art[0]->Children()).at(0), doc.PageHeight()),
            "M 10 20 L 30 20 L 30 30 L 10 30 Z");
}

}  // namespace
}  // namespace svg_input_test
