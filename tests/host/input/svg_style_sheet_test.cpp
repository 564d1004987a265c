// Compressed drawings, entities of the DOCTYPE, and style sheets that ask much of the matcher.
#include <gtest/gtest.h>

#include "tests/host/input/svg_test_support.h"

namespace svg_input_test {
namespace {

TEST_F(SvgDocumentTest, ACompressedDrawingReadsAsThePlainOne) {
  const std::string drawing =
      Svg(R"(<style>.a{fill:#123456}</style><rect class="a" x="1" y="2" width="3" height="4"/>)");
  host::Document plain;
  host::ReadSvg(drawing, plain);
  Read(Gzip(drawing));
  EXPECT_EQ(WrittenSvg(doc), WrittenSvg(plain));
  EXPECT_NE(WrittenSvg(doc).find("#123456"), std::string::npos);
}

// A long chain of descendant selectors against a deep file ends (the matcher has a budget)
// and still matches what is near.
TEST_F(SvgDocumentTest, DeepDescendantSelectorsEnd) {
  std::string chain, open, close;
  for (int i = 0; i < 31; ++i) chain += "g ";
  for (int i = 0; i < 200; ++i) {
    open += "<g>";
    close += "</g>";
  }
  Read(Svg("<style>" + chain + "rect{fill:red} g > rect.b{fill:blue}</style>" + open +
           R"(<rect width="1" height="1"/><rect class="b" width="1" height="1"/>)" + close));
  const host::Art* art = TopArt().at(0);
  while (art->Type() == kArtGroup) art = art->Children().Bottom();
  ASSERT_EQ(art->Type(), kArtPath);
  EXPECT_FLOAT_EQ(art->Style().fillColor.c[0], 1.0f);
  EXPECT_FLOAT_EQ(art->Above()->Style().fillColor.c[2], 1.0f);
}

// As drawing programs export: namespaces and colours declared as entities.
TEST_F(SvgDocumentTest, EntitiesOfTheDoctypeAreExpanded) {
  const host::SvgImport import = Read(R"(<?xml version="1.0"?>
<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN" "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd" [
  <!ENTITY ns_svg "http://www.w3.org/2000/svg">
  <!ENTITY % param "ignored">
  <!ENTITY orange '#ff8000'>
  <!ENTITY orange "#000000">
  <!ENTITY style "stroke:#0000ff">
  <!ENTITY twice "&orange;&orange;">
]>
<svg xmlns="&ns_svg;" width="10" height="10">
  <rect fill="&orange;" style="&style;" width="1" height="1"/>
  <rect fill="&twice;" width="1" height="1"/>
  <rect fill="&unknown;" data-name="A &amp; B" width="1" height="1"/>
</svg>)");
  const auto art = TopArt();
  ASSERT_EQ(art.size(), 3u);
  EXPECT_FLOAT_EQ(art[0]->Style().fillColor.c[1], 128 / 255.0f) << "the first declaration binds";
  EXPECT_TRUE(art[0]->Style().strokePaint);
  // A reference inside a value is not expanded again: "&orange;&orange;" is no colour.
  EXPECT_FLOAT_EQ(art[1]->Style().fillColor.c[0], 0.0f);
  EXPECT_NE(Warnings(import).find("'&orange;&orange;' is not a value the host can use"), std::string::npos)
      << Warnings(import);
}

}  // namespace
}  // namespace svg_input_test
