// Transform lists, and transforms applied to the coordinates and stroke widths of art.
#include "host/input/svg_transform.h"

#include <gtest/gtest.h>

#include "host/input/svg_diagnostics.h"
#include "tests/host/input/svg_test_support.h"

namespace svg_input_test {
namespace {

using host::svg::Affine;
using host::svg::ParseTransform;

// One row of the parameterised test: a transform list and the matrix it must give, in the order of
// SVG's matrix(a b c d e f), so a point (x, y) maps to (a x + c y + e, b x + d y + f).
struct TransformCase {
  const char* text;
  Affine expected;
};

class TransformListTest : public ::testing::TestWithParam<TransformCase> {};

// Each of the six components is checked on its own, and EXPECT_NEAR does not stop the test, so a
// wrong matrix reports every component that is off.
TEST_P(TransformListTest, GivesTheMatrix) {
  const std::optional<Affine> m = ParseTransform(GetParam().text);
  ASSERT_TRUE(m) << GetParam().text;
  const Affine& e = GetParam().expected;
  constexpr double kTolerance = 1e-12;  // cos and sin of right angles
  EXPECT_NEAR(m->a, e.a, kTolerance);
  EXPECT_NEAR(m->b, e.b, kTolerance);
  EXPECT_NEAR(m->c, e.c, kTolerance);
  EXPECT_NEAR(m->d, e.d, kTolerance);
  EXPECT_NEAR(m->e, e.e, kTolerance);
  EXPECT_NEAR(m->f, e.f, kTolerance);
}

// An empty list gives the identity. One argument of translate leaves y at 0, and one argument of
// scale serves both axes. In "scale(2) translate(10,0)" the translation runs first and is then
// doubled, so e is 20, while the reverse order leaves e at 10.
const TransformCase kTransformCases[] = {
    {"", {1, 0, 0, 1, 0, 0}},
    {"translate(10)", {1, 0, 0, 1, 10, 0}},
    {"translate(10, 20)", {1, 0, 0, 1, 10, 20}},
    {"scale(2)", {2, 0, 0, 2, 0, 0}},
    {"scale(2 3)", {2, 0, 0, 3, 0, 0}},
    {"rotate(90)", {0, 1, -1, 0, 0, 0}},
    // About (10, 10): that point stays, (20, 10) goes to (10, 20).
    {"rotate(90 10 10)", {0, 1, -1, 0, 20, 0}},
    {"skewX(45)", {1, 0, 1, 1, 0, 0}},
    {"skewY(45)", {1, 1, 0, 1, 0, 0}},
    {"matrix(1 2 3 4 5 6)", {1, 2, 3, 4, 5, 6}},
    {"matrix(1,2,3,4,5,6)", {1, 2, 3, 4, 5, 6}},
    // The last in the list applies first.
    {"translate(10,0) scale(2)", {2, 0, 0, 2, 10, 0}},
    {"scale(2) translate(10,0)", {2, 0, 0, 2, 20, 0}},
    {"  translate(1,2),scale(3)  ", {3, 0, 0, 3, 1, 2}},
    {"translate(1e1 -.5e1)", {1, 0, 0, 1, 10, -5}},
};

INSTANTIATE_TEST_SUITE_P(Lists, TransformListTest, ::testing::ValuesIn(kTransformCases));

// Any fault refuses the whole list, even after a valid item as in "translate(1) x". The faults
// here are an unclosed or missing parenthesis, a missing or unknown name, rotate with two numbers,
// scale with none and matrix with five.
TEST(TransformList, MalformedListsAreRefused) {
  for (const char* text : {"translate(", "translate(1 2", "rotate(1 2)", "foo(1)", "scale()",
                           "translate(1) x", "matrix(1 2 3 4 5)", "(1)", "translate 1"})
    EXPECT_FALSE(ParseTransform(text)) << text;
}

TEST_F(SvgDocumentTest, TransformsOfGroupsAndElementsCompose) {
  Read(Svg(R"svg(<g transform="translate(10 0)"><g transform="rotate(90)">)svg"
           R"svg(<rect transform="scale(2)" x="1" y="1" width="1" height="2"/></g></g>)svg"));
  const auto groups = TopArt();
  ASSERT_EQ(groups.size(), 1u);
  // The nesting is kept: the rect is the first member of the inner group, which is the first
  // member of the outer one.
  const host::Art& inner = *Members(groups[0]->Children()).at(0);
  const host::Art& rect = *Members(inner.Children()).at(0);
  // Scaled to (2, 2)-(4, 6), turned a quarter to (-2, 2)-(-6, 4), moved 10 right.
  EXPECT_EQ(PageText(rect, doc.PageHeight()), "M 8 2 L 8 4 L 4 4 L 4 2 Z");
}

// A transform that cannot be read does not stop the reading. The element is kept as art of type
// kArtKept, one warning names its line, element and text, and the circle after it is still read.
TEST_F(SvgDocumentTest, AMalformedTransformKeepsItsElementAsItIs) {
  const host::SvgImport import =
      Read(Svg(R"(<rect transform="rotate(" width="1" height="1"/><circle r="1"/>)"));
  EXPECT_EQ(Warnings(import), "line 1: <rect> kept as it is: transform 'rotate(' is malformed\n");
  ASSERT_EQ(TopArt().size(), 2u);
  EXPECT_EQ(TopArt()[0]->Type(), host::kArtKept);
}

struct WidthCase {
  const char* name;
  const char* svgAttributes;
  const char* body;
  float width;
};

class StrokeWidthTest : public SvgDocumentTest, public ::testing::WithParamInterface<WidthCase> {};

// Lone groups are unwrapped one level at a time, so the width is read from the path itself whether
// or not a <g> holds it.
TEST_P(StrokeWidthTest, ScalesWithTheArt) {
  Read(Svg(GetParam().body, GetParam().svgAttributes));
  std::vector<const host::Art*> art = TopArt();
  while (art.size() == 1 && art[0]->Type() == kArtGroup) art = Members(art[0]->Children());
  ASSERT_EQ(art.size(), 1u);
  EXPECT_FLOAT_EQ(art[0]->Style().strokeWidth, GetParam().width);
}

constexpr const char* kPage = R"(width="100" height="100")";

// Under a map that scales directions differently the width scales by the square root of the
// area factor.
const WidthCase kWidthCases[] = {
    {"Plain", kPage, R"(<path d="M0 0 L 10 0" stroke="red" stroke-width="3"/>)", 3},
    {"ScaledGroup", kPage,
     R"svg(<g transform="scale(2)"><path d="M0 0 L 10 0" stroke="red" stroke-width="3"/></g>)svg",
     6},
    {"Rotated", kPage,
     R"svg(<path transform="rotate(30)" d="M0 0 L 10 0" stroke="red" stroke-width="2"/>)svg", 2},
    {"ScaledUnevenly", kPage,
     R"svg(<path transform="scale(2 8)" d="M0 0 L 10 0" stroke="red" stroke-width="1"/>)svg", 4},
    {"ByTheViewBox", R"(width="200" height="200" viewBox="0 0 100 100")",
     R"(<path d="M0 0 L 10 0" stroke="red" stroke-width="1.5"/>)", 3},
    {"InheritedIsScaledWhereUsed", kPage,
     R"svg(<g stroke="red" stroke-width="2"><path transform="scale(3)" d="M0 0 L 1 0"/></g>)svg",
     6},
    {"WithAUnit", kPage, R"(<path d="M0 0 L 10 0" stroke="red" stroke-width="0.5in"/>)", 36},
};

// Each case is named by its name field. scale(2 8) has an area factor of 16, whose root 4 turns
// width 1 into 4. rotate(30) keeps area, so 2 stays 2. A 200-point page over a 100-unit viewBox
// doubles 1.5 to 3, and 0.5in is 36 points.
INSTANTIATE_TEST_SUITE_P(Transforms, StrokeWidthTest, ::testing::ValuesIn(kWidthCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace svg_input_test
