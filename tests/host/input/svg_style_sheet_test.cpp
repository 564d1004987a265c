// Compressed drawings, and style sheets that ask much of the matcher.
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

}  // namespace
}  // namespace svg_input_test
