// Reading whole drawings: document order and groups, ids and selection, layers, what is kept
// as it is, warnings, files, and the sample drawing.
#include "host/input/svg_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/input/svg_selection.h"
#include "tests/host/input/svg_test_support.h"

namespace svg_input_test {
namespace {

// A circle, a rect and a line each become one path, and a path of two subpaths becomes a compound
// path. Lists run bottom to top, so the first element read is art[0], the lowest.
TEST_F(SvgDocumentTest, ArtFollowsDocumentOrderAndGroups) {
  const host::SvgImport import = Read(Svg(R"svg(<rect id="first" width="1" height="1"/>)svg"
                                          R"svg(<g id="group"><circle r="1"/>)svg"
                                          R"svg(<path id="pair" d="M0 0 L1 1 M 2 2 L 3 3"/></g>)svg"
                                          R"svg(<line id="last" x2="1"/>)svg"));
  EXPECT_EQ(Warnings(import), "");
  const auto art = TopArt();
  ASSERT_EQ(art.size(), 3u);
  EXPECT_EQ(art[0]->Type(), kArtPath);
  EXPECT_EQ(art[1]->Type(), kArtGroup);
  EXPECT_EQ(art[2]->Type(), kArtPath);
  const auto members = Members(art[1]->Children());
  ASSERT_EQ(members.size(), 2u);
  EXPECT_EQ(members[0]->Type(), kArtPath);
  EXPECT_EQ(members[1]->Type(), kArtCompoundPath);

  // import.art holds handles of the top-level art only, in the same order; group members are not
  // listed.
  EXPECT_EQ(import.art, (std::vector<ArtHandle>{host::Document::HandleOf(*art[0]),
                                                host::Document::HandleOf(*art[1]),
                                                host::Document::HandleOf(*art[2])}));
  // Four ids, since the circle has none; the id of a path of several subpaths names the compound
  // path it became.
  ASSERT_EQ(import.ids.size(), 4u);
  EXPECT_EQ(doc.FindArt(import.ids.at("first")), art[0]);
  EXPECT_EQ(doc.FindArt(import.ids.at("group")), art[1]);
  EXPECT_EQ(doc.FindArt(import.ids.at("pair")), members[1]);
  EXPECT_EQ(doc.FindArt(import.ids.at("last")), art[2]);
}

TEST_F(SvgDocumentTest, ArtGoesAboveWhatTheLayerHolds) {
  host::Art* existing = nullptr;
  // Art made before the read stays lowest in the current layer, and the read's rect goes above it,
  // at art[1].
  ASSERT_EQ(doc.NewArt(kArtPath, kPlaceAboveAll, nullptr, &existing), kStatusOk);
  Read(Svg(R"(<rect width="1" height="1"/>)"));
  const auto art = TopArt();
  ASSERT_EQ(art.size(), 2u);
  EXPECT_EQ(art[0], existing);
}

TEST_F(SvgDocumentTest, GroupsKeepOpacityAndHiding) {
  // The second group is empty and hidden, yet it still becomes art, so the layer holds two groups.
  Read(Svg(R"(<g opacity="0.25"><rect width="1" height="1"/></g><g display="none"/>)"));
  const auto art = TopArt();
  ASSERT_EQ(art.size(), 2u);
  EXPECT_FLOAT_EQ(art[0]->Opacity(), 0.25f);
  EXPECT_EQ(art[1]->Attributes() & kArtHidden, kArtHidden);
}

TEST_F(SvgDocumentTest, LayersBecomeNamedLayersOfTheDocument) {
  // Outermost groups with data-name or with inkscape:groupmode="layer" become layers; layer-4 sits
  // inside a plain group and so stays a group.
  const host::SvgImport import = Read(Svg(
      R"svg(<g id="layer-1" data-name="Layer 1" transform="translate(5 0)">)svg"
      R"(<rect width="1" height="1"/></g>)"
      R"(<g id="sketch" inkscape:groupmode="layer" inkscape:label="Sketch" xmlns:inkscape="x">)"
      R"(<rect width="1" height="1"/></g>)"
      R"svg(<g id="layer-3" data-name="Faded" opacity="0.5"><rect width="1" height="1"/></g>)svg"
      R"svg(<g><g id="layer-4" data-name="Deep"><rect width="1" height="1"/></g></g>)svg"));
  EXPECT_EQ(Warnings(import), "");
  const auto& layers = doc.Layers();
  ASSERT_EQ(layers.size(), 3u) << "the first layer names the document's own; only outermost groups are layers";
  EXPECT_EQ(layers[0]->Name(), "Layer 1");
  EXPECT_EQ(layers[1]->Name(), "Sketch");
  EXPECT_EQ(layers[2]->Name(), "Faded");
  const auto first = Members(layers[0]->Contents());
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0]->Type(), kArtPath);
  // The layer's transform moves its contents: the unit rect shifted by 5 in x.
  EXPECT_EQ(PageText(*first[0], doc.PageHeight()), "M 5 0 L 6 0 L 6 1 L 5 1 Z");
  ASSERT_EQ(Members(layers[1]->Contents()).size(), 1u);
  EXPECT_EQ(Members(layers[1]->Contents())[0]->Type(), kArtPath);
  const auto faded = TopArt();  // the last layer read stays current
  ASSERT_EQ(faded.size(), 2u);
  EXPECT_EQ(faded[0]->Type(), kArtGroup) << "a layer with an opacity needs a group";
  EXPECT_EQ(faded[1]->Type(), kArtGroup);
  EXPECT_EQ(Members(faded[1]->Children()).at(0)->Type(), kArtGroup) << "only outermost groups";
  // Layer 1 became the document's own layer rather than art, so its id is not kept; layer-3 needs
  // a group for its opacity, and that group keeps the id.
  EXPECT_FALSE(import.ids.contains("layer-1"));
  EXPECT_TRUE(import.ids.contains("layer-3"));
  // Four: the rects in Layer 1 and Sketch, the Faded group, and the plain outer group, which lands
  // in Faded since that layer is current.
  EXPECT_EQ(import.art.size(), 4u);
}

TEST_F(SvgDocumentTest, ArtBeforeTheFirstLayerKeepsItsPlaceBelowIt) {
  Read(Svg(R"(<rect width="1" height="1"/><g inkscape:groupmode="layer" inkscape:label="Top" xmlns:inkscape="x">)"
           R"(<rect width="2" height="2"/></g>)"));
  // The loose rect stays in the document's first layer, still named Layer 1, and the labelled
  // group becomes a second layer above it.
  ASSERT_EQ(doc.Layers().size(), 2u);
  EXPECT_EQ(doc.Layers()[0]->Name(), "Layer 1");
  EXPECT_EQ(doc.Layers()[1]->Name(), "Top");
  EXPECT_EQ(Members(doc.Layers()[0]->Contents()).size(), 1u);
  EXPECT_EQ(Members(doc.Layers()[1]->Contents()).size(), 1u);
}

TEST_F(SvgDocumentTest, KeepsWhatItDoesNotTurnIntoArtAndCountsWhatIsDrawn) {
  const host::SvgImport import = Read(R"(<svg width="10" height="10" xmlns:x="x">
  <title>t</title><desc>d</desc><metadata/><x:private/>
  <defs><clipPath id="c"><rect width="1" height="1"/></clipPath></defs>
  <text x="1">hello</text>
  <image href="a.png"/>
  <text>again</text>
  <use href="#c"/>
  <style>path { fill: red }</style>
  <blink/>
  <rect id="a" width="1" height="1"/><rect id="a" width="1" height="1"/>
</svg>)");
  // Only the duplicate id warns; title, style, unknown elements and the rest pass without a word.
  EXPECT_EQ(Warnings(import), "line 10: id 'a' is used again; it names the first only\n");
  // Counts only the kept elements that draw, by element name.
  EXPECT_EQ(host::KeptSummary(import), "2 text, 1 image, 1 use");
  std::vector<std::string> kept;
  for (const host::Art* art : TopArt())
    if (art->Type() == host::kArtKept) kept.push_back(art->Source()->name);
  EXPECT_EQ(kept, (std::vector<std::string>{"text", "image", "text", "use"}))
      << "drawn elements keep their place in paint order; the rest stands beside the layers";
  std::vector<std::string> beside;
  // Elements that draw nothing are kept as their markup, in document order, on the drawing rather
  // than in a layer.
  for (const auto& node : doc.Drawing().nodes) beside.push_back(node.markup);
  EXPECT_EQ(beside, (std::vector<std::string>{
                        "<title>t</title>", "<desc>d</desc>", "<metadata/>", "<x:private/>",
                        R"(<defs><clipPath id="c"><rect width="1" height="1"/></clipPath></defs>)",
                        "<style>path { fill: red }</style>", "<blink/>"}));
  // Six: the four drawn kept elements and the two rects.
  EXPECT_EQ(TopArt().size(), 6u);
}

TEST_F(SvgDocumentTest, SelectsAllTheArtOrTheArtNamed) {
  const host::SvgImport import =
      Read(Svg(R"svg(<rect id="a" width="1" height="1"/>)svg"
               R"svg(<g id="b"><rect id="c" width="1" height="1"/></g>)svg"
               R"svg(<rect id="d" width="1" height="1"/>)svg"));
  const auto selected = [&](const char* id) {
    return (doc.FindArt(import.ids.at(id))->Attributes() & kArtSelected) != 0;
  };
  const std::string ids[] = {"c", "nothing", "d"};
  // Each unknown id gives one message and the others are still selected; c is chosen inside group
  // b without selecting b.
  EXPECT_EQ(host::SelectImported(doc, import, ids), std::vector<std::string>{"has no element with id 'nothing'"});
  EXPECT_FALSE(selected("a"));
  EXPECT_FALSE(selected("b"));
  EXPECT_TRUE(selected("c"));
  EXPECT_TRUE(selected("d"));

  // An empty list selects all the art with no messages; a, which the named call left alone, and
  // group b are now selected.
  EXPECT_TRUE(host::SelectImported(doc, import, {}).empty());
  EXPECT_TRUE(selected("a"));
  EXPECT_TRUE(selected("b"));
}

// Binary mode keeps every byte as stored, with no newline translation, so the text matches the
// file exactly.
std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// VT27_SAMPLES_DIR is a macro that must be defined when this compiles.
const std::filesystem::path kSample = std::filesystem::path(VT27_SAMPLES_DIR) / "drawing.svg";

TEST_F(SvgDocumentTest, TheSampleReadsWithoutWarnings) {
  const host::SvgImport import = host::ReadSvgFile(kSample, doc);
  EXPECT_EQ(Warnings(import), "");
  EXPECT_EQ(doc.PageWidth(), 300.0f);
  EXPECT_EQ(doc.PageHeight(), 200.0f);
  // At least five top-level pieces, so elements added to the sample keep this passing.
  EXPECT_GE(import.art.size(), 5u);
  // The ring is a compound path whose hole shows by the even-odd rule.
  const host::Art* ring = doc.FindArt(import.ids.at("ring"));
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->Type(), kArtCompoundPath);
  EXPECT_EQ(ring->Style().evenOddFill, 1);
  // The word is a group of letters, some with holes.
  const host::Art* word = doc.FindArt(import.ids.at("word"));
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(word->Type(), kArtGroup);
  EXPECT_EQ(Members(word->Children()).size(), 4u);
  EXPECT_EQ(doc.FindArt(import.ids.at("letter-a"))->Type(), kArtCompoundPath);
}

TEST(SvgFile, ReadsAsItsTextDoes) {
  host::Document fromFile, fromText;
  host::ReadSvgFile(kSample, fromFile);
  host::ReadSvg(FileText(kSample), fromText);
  // Guards against both documents being empty, where equal output below would prove nothing.
  EXPECT_NE(fromFile.CurrentLayer().Contents().Top(), nullptr);
  // Comparing written SVG checks the whole of both documents at once.
  EXPECT_EQ(WrittenSvg(fromFile), WrittenSvg(fromText));
}

TEST(SvgFile, AMissingFileIsAnError) {
  host::Document doc;
  try {
    // The error quotes the path as given.
    host::ReadSvgFile("/nonexistent/drawing.svg", doc);
    FAIL() << "no error";
  } catch (const host::SvgError& error) {
    EXPECT_STREQ(error.what(), "cannot open '/nonexistent/drawing.svg'");
  }
}

TEST(SvgFile, AFileOverTheLimitIsRefused) {
  const std::filesystem::path path =
      std::filesystem::path(::testing::TempDir()) / "svg_input_test_large.svg";
  { std::ofstream create(path); }
  // Sparse: no disk is spent on it.
  std::filesystem::resize_file(path, (std::uintmax_t{64} << 20) + 1);
  host::Document doc;
  try {
    host::ReadSvgFile(path, doc);
    // ADD_FAILURE, not FAIL: FAIL returns from the test and would skip removing the file at the
    // end.
    ADD_FAILURE() << "no error";
  } catch (const host::SvgError& error) {
    // The refusal names the size, so the size is what turns the file away.
    EXPECT_STREQ(error.what(), "the file is larger than 64 MiB");
  }
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace svg_input_test
