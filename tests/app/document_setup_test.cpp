// Setting up the new document from the command line: page size and the palette of swatches.
#include "app/document_setup.h"

#include <gtest/gtest.h>

#include <cmath>

namespace app {
namespace {

// The table fixes each unit's conversion to points: pt and px pass through, in multiplies by 72
// (8.5x11 gives 612x792), mm by 72/25.4 (210 gives 595.2756), cm by 72/2.54, and pc by 12 (2x3
// gives 24x36). Names such as A4 and letter give fixed sizes.
TEST(DocumentSetupTest, PageSizesInEveryUnitAndByName) {
  struct Case {
    const char* text;
    float width, height;
  };
  const Case cases[] = {{"612x792", 612, 792},     {"100x50pt", 100, 50},  {"100x50px", 100, 50},
                        {"8.5x11in", 612, 792},    {"210x297mm", 595.2756f, 841.8898f},
                        {"10x20cm", 283.4646f, 566.9291f}, {"2x3pc", 24, 36}, {"A4", 595.28f, 841.89f},
                        {"letter", 612, 792}};
  for (const Case& c : cases) {
    std::string problem;
    const auto size = ParsePageSize(c.text, &problem);
    ASSERT_TRUE(size) << c.text << ": " << problem;
    EXPECT_NEAR(size->width, c.width, 1e-3) << c.text;
    EXPECT_NEAR(size->height, c.height, 1e-3) << c.text;
  }
  // Every refused text must also leave a non-empty problem, so the user learns why. The refusals
  // cover a missing half, zero or negative sizes, an unknown unit, an oversized width, a
  // non-number and a space before the unit.
  for (const char* bad : {"", "612", "x792", "612x", "0x10", "-5x10", "10x10km", "99999x10", "nanx10", "10x10 in"}) {
    std::string problem;
    EXPECT_FALSE(ParsePageSize(bad, &problem)) << bad;
    EXPECT_FALSE(problem.empty()) << bad;
  }
}

TEST(DocumentSetupTest, PalettesFromGimpAndJson) {
  // GIMP channels are divided by 255, so 51 becomes 0.2. A line with no name takes its own hex
  // colour as its name, as the second entry shows.
  const auto gimp = ParsePalette("GIMP Palette\nName: Sea\nColumns: 4\n# comment\n  0 51 102\tDeep\n255 255 255\n", true, "sea.gpl");
  ASSERT_EQ(gimp.size(), 2u);
  EXPECT_EQ(gimp[0].name, "Deep");
  EXPECT_EQ(gimp[0].color.kind, kColorThree);
  EXPECT_FLOAT_EQ(gimp[0].color.c[1], 0.2f);
  EXPECT_EQ(gimp[1].name, "#ffffff");

  // JSON entries may be objects with a name and a #rrggbb colour, or arrays of three channels with
  // an optional name. For #3366cc the blue channel is 0xcc = 204, and 204/255 gives 0.8.
  const auto json = ParsePalette(R"([{"name": "Sky", "color": "#3366cc"}, [255, 0, 0, "Red"], [0, 0, 0]])", false, "p.json");
  ASSERT_EQ(json.size(), 3u);
  EXPECT_EQ(json[0].name, "Sky");
  EXPECT_FLOAT_EQ(json[0].color.c[2], 0.8f);
  EXPECT_EQ(json[1].name, "Red");
  EXPECT_EQ(json[2].name, "#000000");

  struct Bad {
    const char* text;
    bool gimp;
    const char* phrase;
  };
  const Bad bad[] = {{"Palette\n1 2 3\n", true, "starts with \"GIMP Palette\""},
                     {"GIMP Palette\n1 2\n", true, "line 2"},
                     {"GIMP Palette\n1 2 300 x\n", true, "0 to 255"},
                     {"GIMP Palette\n", true, "names no colours"},
                     {"{}", false, "JSON array"},
                     {R"([{"color": "blue"}])", false, "#rrggbb"},
                     {R"([[1, 2]])", false, "entry 1"},
                     {"[", false, "not valid JSON"}};
  for (const Bad& b : bad) {
    try {
      ParsePalette(b.text, b.gimp, "p");
      // Reached only when a bad text parses without throwing, which fails the test.
      ADD_FAILURE() << b.text;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(b.phrase), std::string::npos) << e.what();
    }
  }
}

TEST(DocumentSetupTest, ThePaletteFollowsNoneAndRegistration) {
  host::Document document;
  // SetUpDocument puts [None] and [Registration] before the palette's own swatches, so the single
  // palette entry lands at index 2.
  SetUpDocument(document, PageSize{300, 200}, ParsePalette(R"([[1, 2, 3, "Ink"]])", false, "p"));
  EXPECT_EQ(document.PageWidth(), 300.0f);
  EXPECT_EQ(document.PageHeight(), 200.0f);
  ASSERT_EQ(document.Swatches().size(), 3u);
  EXPECT_EQ(document.Swatches()[0].name, "[None]");
  EXPECT_EQ(document.Swatches()[1].name, "[Registration]");
  EXPECT_EQ(document.Swatches()[2].name, "Ink");
  // The handle taken from a listed swatch must lead FindSwatch back to it.
  EXPECT_NE(document.FindSwatch(host::Document::HandleOf(document.Swatches()[2])), nullptr);
}

}  // namespace
}  // namespace app
