/*
 * Checks that ContentWithPrefixedIds prefixes each id and each reference to an id the document
 * holds, whether in href, xlink:href or url(#...) in an attribute or a style, and leaves
 * references to other ids and outside links as they are.
 */
#include "app/svg_ids.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(SvgIdsTest, IdsAndTheReferencesToThemArePrefixed) {
  struct Case {
    const char* content;
    const char* expected;
  };
  const Case cases[] = {
      {R"x(<g id="layer-1"/>)x", R"x(<g id="c-layer-1"/>)x"},
      {R"x(<symbol id="s"/><use href="#s"/><use xlink:href="#s"/>)x",
       R"x(<symbol id="c-s"/><use href="#c-s"/><use xlink:href="#c-s"/>)x"},
      {R"x(<linearGradient id="g"/><path fill="url(#g)" style="stroke:url('#g') red"/>)x",
       R"x(<linearGradient id="c-g"/><path fill="url(#c-g)" style="stroke:url('#c-g') red"/>)x"},
      // References to what is not in the document, and links elsewhere, stay.
      {R"x(<a href="#top"/><path fill="url(#other)"/><image href="pic.png"/>)x",
       R"x(<a href="#top"/><path fill="url(#other)"/><image href="pic.png"/>)x"},
  };
  // Each case is wrapped in an svg element, yet the expected text is only what stood inside it.
  for (const Case& c : cases)
    EXPECT_EQ(ContentWithPrefixedIds(std::string("<svg>") + c.content + "</svg>", "c-"), c.expected)
        << c.content;
  // An unclosed element yields an empty string.
  EXPECT_EQ(ContentWithPrefixedIds("<svg><g></svg>", "c-"), "");
}

}  // namespace
}  // namespace app
