// Colours, and the fill, stroke and opacity art gets from attributes, style and its groups.
#include <gtest/gtest.h>

#include "host/input/svg_color.h"
#include "tests/host/input/svg_test_support.h"

namespace svg_input_test {
namespace {

using host::svg::ParseColor;

struct ColorCase {
  const char* text;
  double r, g, b, alpha;
};

class ColorTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ColorTest, ReadsTheColour) {
  const auto color = ParseColor(GetParam().text);
  ASSERT_TRUE(color) << GetParam().text;
  constexpr double kTolerance = 1e-12;
  EXPECT_NEAR(color->rgb.r, GetParam().r, kTolerance);
  EXPECT_NEAR(color->rgb.g, GetParam().g, kTolerance);
  EXPECT_NEAR(color->rgb.b, GetParam().b, kTolerance);
  EXPECT_NEAR(color->alpha, GetParam().alpha, kTolerance);
}

const ColorCase kColorCases[] = {
    {"#f00", 1, 0, 0, 1},
    {"#FF8000", 1, 128 / 255.0, 0, 1},
    {"#4682b4", 0x46 / 255.0, 0x82 / 255.0, 0xb4 / 255.0, 1},
    {"#ff000080", 1, 0, 0, 128 / 255.0},
    {"#0f08", 0, 1, 0, 0x88 / 255.0},
    {"rgb(255, 128, 0)", 1, 128 / 255.0, 0, 1},
    {"rgb(100%, 50%, 0%)", 1, 0.5, 0, 1},
    {"RGB(0,0,255)", 0, 0, 1, 1},
    {"rgba(0, 0, 255, 0.5)", 0, 0, 1, 0.5},
    {"rgb(0 0 255 / 25%)", 0, 0, 1, 0.25},
    {"rgb(300, -5, 0)", 1, 0, 0, 1},  // clamped
    {"red", 1, 0, 0, 1},
    {"Red", 1, 0, 0, 1},
    {"steelblue", 0x46 / 255.0, 0x82 / 255.0, 0xb4 / 255.0, 1},
    {"aliceblue", 0xf0 / 255.0, 0xf8 / 255.0, 1, 1},
    {"yellowgreen", 0x9a / 255.0, 0xcd / 255.0, 0x32 / 255.0, 1},
    {"grey", 128 / 255.0, 128 / 255.0, 128 / 255.0, 1},
    {" white ", 1, 1, 1, 1},
    {"transparent", 0, 0, 0, 0},
    {"hsl(0, 100%, 50%)", 1, 0, 0, 1},
    {"hsl(120deg 100% 25%)", 0, 0.5, 0, 1},
    {"HSL(240, 100%, 75%)", 0.5, 0.5, 1, 1},
    {"hsl(-120, 50%, 50%)", 0.25, 0.25, 0.75, 1},  // the hue turns round
    {"hsla(60, 0%, 40%, 0.5)", 0.4, 0.4, 0.4, 0.5},
    {"hsl(180 100% 50% / 25%)", 0, 1, 1, 0.25},
};

INSTANTIATE_TEST_SUITE_P(Colors, ColorTest, ::testing::ValuesIn(kColorCases));

TEST(Color, WhatIsNotAColourIsRefused) {
  for (const char* text : {"", "#ff", "#ggg", "#12345", "rgb(1,2)", "rgb(1,2,3,4,5)", "rgb(1,2,3",
                           "hsl(0, 0, 0)", "hsl(0, 50%)", "hsl(0rad, 1%, 1%)", "hsv(0, 0%, 0%)", "notacolour", "none", "currentColor", "url(#a)"})
    EXPECT_FALSE(ParseColor(text)) << text;
}

// What a path's paint became, and the warnings about it.
struct PaintCase {
  const char* name;
  const char* body;  // draws one path, possibly inside groups
  bool filled;
  std::uint32_t fill;  // 0xRRGGBB
  bool stroked;
  std::uint32_t stroke;
  float width;
  float opacity;
  const char* warnings;
};

class PaintTest : public SvgDocumentTest, public ::testing::WithParamInterface<PaintCase> {};

void ExpectColor(const ColorSpec& color, std::uint32_t rgb) {
  EXPECT_EQ(color.kind, kColorThree);
  constexpr float kTolerance = 1e-6f;
  EXPECT_NEAR(color.c[0], ((rgb >> 16) & 0xff) / 255.0f, kTolerance);
  EXPECT_NEAR(color.c[1], ((rgb >> 8) & 0xff) / 255.0f, kTolerance);
  EXPECT_NEAR(color.c[2], (rgb & 0xff) / 255.0f, kTolerance);
}

TEST_P(PaintTest, PaintsTheArt) {
  const PaintCase& c = GetParam();
  const host::SvgImport import =
      Read(Svg(std::string(R"svg(<defs><linearGradient id="base">)svg"
                           R"svg(<stop offset="0" style="stop-color:#123456"/>)svg"
                           R"svg(<stop offset="1" stop-color="red"/>)svg"
                           R"svg(</linearGradient>)svg"
                           R"svg(<linearGradient id="linked" href="#base"/>)svg"
                           R"svg(</defs>)svg") +
               c.body));
  EXPECT_EQ(Warnings(import), c.warnings);
  // The painted path, inside any groups; what is kept as it came (a nested style sheet) aside.
  const auto painted = [](std::vector<const host::Art*> art) {
    std::erase_if(art, [](const host::Art* a) { return a->Type() == host::kArtKept; });
    return art;
  };
  std::vector<const host::Art*> art = painted(TopArt());
  while (art.size() == 1 && art[0]->Type() == kArtGroup) art = painted(Members(art[0]->Children()));
  ASSERT_EQ(art.size(), 1u);
  const PathStyle& style = art[0]->Style();
  EXPECT_EQ(style.fillPaint, c.filled);
  if (c.filled) ExpectColor(style.fillColor, c.fill);
  EXPECT_EQ(style.strokePaint, c.stroked);
  if (c.stroked) {
    ExpectColor(style.strokeColor, c.stroke);
    EXPECT_FLOAT_EQ(style.strokeWidth, c.width);
  }
  EXPECT_FLOAT_EQ(art[0]->Opacity(), c.opacity);
}

constexpr const char* kNone = "";
const PaintCase kPaintCases[] = {
    {"InitialPaintIsABlackFill", R"(<path d="M0 0 L 1 1"/>)", true, 0x000000, false, 0, 0, 1,
     kNone},
    {"Attributes", R"(<path d="M0 0 L 1 1" fill="none" stroke="#0000ff" stroke-width="2"/>)", false,
     0, true, 0x0000ff, 2, 1, kNone},
    {"StyleWinsOverAttributes",
     R"(<path d="M0 0 L 1 1" fill="red" style="fill: blue ; stroke:lime;stroke-width:3"/>)", true,
     0x0000ff, true, 0x00ff00, 3, 1, kNone},
    {"ImportantIsIgnored", R"(<path d="M0 0 L 1 1" style="fill: blue !important"/>)", true,
     0x0000ff, false, 0, 0, 1, kNone},
    {"InheritedFromGroups",
     R"(<g fill="green" stroke="#00f" stroke-width="4"><g><path d="M0 0 L 1 1"/></g></g>)", true,
     0x008000, true, 0x0000ff, 4, 1, kNone},
    {"ElementOverridesItsGroup",
     R"(<g style="fill:green;stroke:blue"><path d="M0 0 L 1 1" fill="red" stroke="none"/></g>)",
     true, 0xff0000, false, 0, 0, 1, kNone},
    {"InheritKeyword", R"(<g fill="green"><path d="M0 0 L 1 1" fill="inherit"/></g>)", true,
     0x008000, false, 0, 0, 1, kNone},
    {"CurrentColor", R"(<g color="red"><path d="M0 0 L 1 1" fill="currentColor"/></g>)", true,
     0xff0000, false, 0, 0, 1, kNone},
    {"CurrentColorFollowsTheChildsColor",
     R"(<g fill="currentColor" color="red"><path d="M0 0 L 1 1" color="blue"/></g>)", true,
     0x0000ff, false, 0, 0, 1, kNone},
    {"OpacityTimesFillOpacity", R"(<path d="M0 0 L 1 1" opacity="0.5" fill-opacity="50%"/>)", true,
     0x000000, false, 0, 0, 0.25f, kNone},
    {"StrokeOpacityWhenUnfilled",
     R"(<path d="M0 0 L 1 1" fill="none" stroke="red" stroke-opacity="0.4"/>)", false, 0, true,
     0xff0000, 1, 0.4f, kNone},
    {"AlphaOfTheColour", R"svg(<path d="M0 0 L 1 1" fill="rgba(255,0,0,0.5)"/>)svg", true, 0xff0000,
     false, 0, 0, 0.5f, kNone},
    {"TransparentIsNoPaint", R"(<path d="M0 0 L 1 1" fill="transparent" stroke="red"/>)", false, 0,
     true, 0xff0000, 1, 1, kNone},
    {"ZeroWidthIsNoStroke", R"(<path d="M0 0 L 1 1" stroke="red" stroke-width="0"/>)", true,
     0x000000, false, 0, 0, 1, kNone},
    {"GroupOpacityStaysOnTheGroup", R"(<g opacity="0.5"><path d="M0 0 L 1 1"/></g>)", true,
     0x000000, false, 0, 0, 1, kNone},
    {"DifferentFillAndStrokeOpacities",
     R"(<path d="M0 0 L 1 1" stroke="red" fill-opacity="0.5" stroke-opacity="0.8"/>)", true,
     0x000000, true, 0xff0000, 1, 0.5f,
     "line 1: <path>: fill and stroke opacities differ; the fill's applies to both\n"},
    {"GradientFallbackColour", R"(<path d="M0 0 L 1 1" fill="url(#base) #00ff00"/>)", true,
     0x00ff00, false, 0, 0, 1,
     "line 1: <path>: fill: gradients and patterns are not supported; painted with one flat "
     "colour\n"},
    {"GradientFirstStop", R"svg(<path d="M0 0 L 1 1" fill="url(#linked)"/>)svg", true, 0x123456,
     false, 0, 0, 1,
     "line 1: <path>: fill: gradients and patterns are not supported; painted with one flat "
     "colour\n"},
    {"MissingPaintServer", R"svg(<path d="M0 0 L 1 1" stroke="url(#nowhere)"/>)svg", true,
     0x000000, false, 0, 0, 1,
     "line 1: <path>: stroke: gradients and patterns are not supported; not painted\n"},
    {"FallbackOfNone", R"svg(<path d="M0 0 L 1 1" fill="url(#base) none"/>)svg", false, 0,
     false, 0, 0, 1,
     "line 1: <path>: fill: gradients and patterns are not supported; not painted\n"},
    {"FallbackOfCurrentColor",
     R"svg(<path d="M0 0 L 1 1" color="#00f" fill="url(#base) currentColor"/>)svg", true,
     0x0000ff, false, 0, 0, 1,
     "line 1: <path>: fill: gradients and patterns are not supported; painted with one flat "
     "colour\n"},
    {"FallbackThatIsNotAColour", R"svg(<path d="M0 0 L 1 1" fill="url(#a) url(#b)"/>)svg", true,
     0x000000, false, 0, 0, 1,
     "line 1: <path>: fill: 'url(#a) url(#b)' is not a value the host can use; ignored\n"},
    {"UnusableValuesAreIgnored",
     R"(<path d="M0 0 L 1 1" fill="blurple" stroke="red" stroke-width="-1" opacity="x"/>)", true,
     0x000000, true, 0xff0000, 1, 1,
     "line 1: <path>: fill: 'blurple' is not a value the host can use; ignored\n"
     "line 1: <path>: stroke-width: '-1' is not a value the host can use; ignored\n"
     "line 1: <path>: opacity: 'x' is not a value the host can use; ignored\n"},
    {"UnsupportedProperties",
     R"svg(<path d="M0 0 L 1 1" clip-path="url(#c)")svg"
     R"( style="stroke-dasharray: 2 1; filter: none"/>)",
     true, 0x000000, false, 0, 0, 1,
     "line 1: <path>: clip-path is not supported; ignored\n"
     "line 1: <path>: stroke-dasharray is not supported; ignored\n"},
    // Style sheets, wherever they are, in the cascade between attributes and style.
    {"SheetByType", R"(<style>path { fill: #00f }</style><path d="M0 0 L 1 1"/>)", true, 0x0000ff,
     false, 0, 0, 1, kNone},
    {"SheetInDefsByClass",
     R"(<defs><style>.a{fill:red;stroke:lime;stroke-width:2}</style></defs><path class="a" d="M0 0 L 1 1"/>)",
     true, 0xff0000, true, 0x00ff00, 2, 1, kNone},
    {"SheetNestedInAGroup", R"(<g><style>.n{fill:blue}</style><path class="n" d="M0 0 L 1 1"/></g>)",
     true, 0x0000ff, false, 0, 0, 1, kNone},
    {"SheetInCdataWithComments",
     R"(<style><![CDATA[ /* {fill:red} */ .a { fill: blue } ]]></style><path class="a" d="M0 0 L 1 1"/>)",
     true, 0x0000ff, false, 0, 0, 1, kNone},
    {"IdBeatsClassBeatsTypeWhateverTheOrder",
     R"svg(<style>#p{fill:blue} .a{fill:red} path{fill:lime}</style><path id="p" class="a" d="M0 0 L 1 1"/>)svg",
     true, 0x0000ff, false, 0, 0, 1, kNone},
    {"LaterRuleOfEqualSpecificityWins",
     R"(<style>.a{fill:red} .b{fill:blue}</style><path class="b  a" d="M0 0 L 1 1"/>)", true, 0x0000ff,
     false, 0, 0, 1, kNone},
    {"CompoundSelector", R"(<style>rect.a{fill:red} path.a{fill:blue}</style><path class="a" d="M0 0 L 1 1"/>)",
     true, 0x0000ff, false, 0, 0, 1, kNone},
    {"SelectorList", R"(<style>circle, path.a , rect {fill: blue}</style><path class="a" d="M0 0 L 1 1"/>)",
     true, 0x0000ff, false, 0, 0, 1, kNone},
    {"Universal", R"(<style>* { stroke: red }</style><path fill="none" d="M0 0 L 1 1"/>)", false, 0, true,
     0xff0000, 1, 1, kNone},
    {"DescendantCombinator",
     R"(<style>g.x path{fill:blue}</style><g class="x"><g><path d="M0 0 L 1 1"/></g></g>)", true, 0x0000ff,
     false, 0, 0, 1, kNone},
    {"ChildCombinatorNeedsTheParent",
     R"(<style>g.x > path{fill:blue}</style><g class="x"><g><path d="M0 0 L 1 1"/></g></g>)", true, 0x000000,
     false, 0, 0, 1, kNone},
    {"ChildCombinator",
     R"(<style>g.x>path{fill:blue}</style><g class="x"><path d="M0 0 L 1 1"/></g>)", true, 0x0000ff,
     false, 0, 0, 1, kNone},
    {"SheetBetweenAttributeAndStyle",
     R"(<style>path{fill:blue;stroke:red}</style><path fill="lime" style="stroke:#00f" d="M0 0 L 1 1"/>)",
     true, 0x0000ff, true, 0x0000ff, 1, 1, kNone},
    {"ImportantSheetBeatsStyle",
     R"(<style>.a{fill:blue !important}</style><path class="a" style="fill:red" d="M0 0 L 1 1"/>)", true,
     0x0000ff, false, 0, 0, 1, kNone},
    {"ImportantStyleBeatsImportantSheet",
     R"(<style>#p{fill:red!important}</style><path id="p" style="fill:blue !important" d="M0 0 L 1 1"/>)",
     true, 0x0000ff, false, 0, 0, 1, kNone},
    {"GroupPaintFromTheSheetIsInherited",
     R"(<style>g{fill:blue}</style><g><path d="M0 0 L 1 1"/></g>)", true, 0x0000ff, false, 0, 0, 1, kNone},
    {"InheritOverridesTheAttribute",
     R"(<g fill="green"><path fill="red" style="fill:inherit" d="M0 0 L 1 1"/></g>)", true, 0x008000,
     false, 0, 0, 1, kNone},
    {"SheetColourFunctionsAndCurrentColor",
     R"(<style>.a{color:hsl(240,100%,50%);fill:currentColor;stroke:hsla(0,100%,50%,1)}</style>)"
     R"(<path class="a" d="M0 0 L 1 1"/>)",
     true, 0x0000ff, true, 0xff0000, 1, 1, kNone},
    {"WhatTheSheetReaderSkipsIsNoted",
     R"(<style>@media print { .a{fill:red} } .a:hover{fill:red} .a{fill:blue}</style><path class="a" d="M0 0 L 1 1"/>)",
     true, 0x0000ff, false, 0, 0, 1,
     "line 1: style sheet: at-rules (@media, @import, ...) are not supported; skipped\n"
     "line 1: style sheet: selector '.a:hover' is not supported; skipped\n"},
};

INSTANTIATE_TEST_SUITE_P(Paint, PaintTest, ::testing::ValuesIn(kPaintCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SvgDocumentTest, StrokeDetailsAndFillRule) {
  Read(Svg(
      R"svg(<g fill-rule="evenodd" stroke-linejoin="round">)svg"
      R"svg(<path d="M0 0 L 1 1" stroke="red" stroke-linecap="square" stroke-miterlimit="8"/>)svg"
      R"svg(</g>)svg"));
  const PathStyle& style = Members(TopArt().at(0)->Children()).at(0)->Style();
  EXPECT_EQ(style.evenOddFill, 1);
  EXPECT_EQ(style.lineCap, 2);
  EXPECT_EQ(style.lineJoin, 1);
  EXPECT_FLOAT_EQ(style.miterLimit, 8.0f);
}

TEST_F(SvgDocumentTest, HiddenArtIsReadAsHidden) {
  Read(Svg(R"svg(<path d="M0 0 L 1 1" display="none"/>)svg"
           R"svg(<g style="visibility:hidden"><path d="M0 0 L 1 1"/>)svg"
           R"svg(<path d="M0 0 L 1 1" visibility="visible"/></g>)svg"
           R"svg(<g display="none"><path d="M0 0 L 1 1"/></g>)svg"));
  const auto art = TopArt();
  ASSERT_EQ(art.size(), 3u);
  EXPECT_EQ(art[0]->Attributes() & kArtHidden, kArtHidden);
  const auto members = Members(art[1]->Children());
  EXPECT_EQ(art[1]->Attributes() & kArtHidden, 0) << "visibility leaves groups shown";
  EXPECT_EQ(members.at(0)->Attributes() & kArtHidden, kArtHidden);
  EXPECT_EQ(members.at(1)->Attributes() & kArtHidden, 0);
  EXPECT_EQ(art[2]->Attributes() & kArtHidden, kArtHidden);
}

}  // namespace
}  // namespace svg_input_test
