// Files that must not be imported: each ends with an SvgError that names the problem, and the
// document stays exactly as it was, art read before the problem included.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "host/input/svg_limits.h"
#include "host/input/svg_reader.h"
#include "tests/host/input/svg_test_support.h"

namespace svg_input_test {
namespace {

std::string Repeat(const std::string& piece, std::size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// A rect read before the problem, so that a refusal has something to roll back.
std::string AfterARect(const std::string& body) {
  return Svg(R"(<rect width="10" height="10" fill="red"/>)" + body);
}

struct HostileCase {
  const char* name;
  std::function<std::string()> text;
  const char* error;  // the message, or its start when it goes on with a parser's description
};

class HostileSvgTest : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileSvgTest, IsRefusedAndLeavesTheDocumentAsItWas) {
  host::Document doc;
  doc.SetPageSize(500, 400);
  host::Art* existing = nullptr;
  ASSERT_EQ(doc.NewArt(kArtPath, kPlaceAboveAll, nullptr, &existing), kStatusOk);
  const PathSegment segments[] = {{{1, 2}, {1, 2}, {3, 4}, 1}, {{5, 6}, {5, 6}, {5, 6}, 1}};
  ASSERT_EQ(doc.SetSegments(*existing, 0, segments), kStatusOk);
  const std::string before = WrittenSvg(doc);
  const std::size_t journal = doc.UndoJournal().Size();

  try {
    host::ReadSvg(GetParam().text(), doc);
    ADD_FAILURE() << "no error";
  } catch (const host::SvgError& error) {
    EXPECT_TRUE(std::string(error.what()).starts_with(GetParam().error)) << error.what();
  }
  EXPECT_EQ(WrittenSvg(doc), before);
  EXPECT_EQ(doc.UndoJournal().Size(), journal);
  EXPECT_EQ(doc.PageWidth(), 500.0f);
  EXPECT_EQ(doc.CurrentLayer().Contents().Top(), existing);
  ASSERT_EQ(doc.Layers().size(), 1u) << "the layers the file began are taken back";
  EXPECT_EQ(doc.Layers()[0]->Name(), "Layer 1");
}

const HostileCase kHostileCases[] = {
    // A small compressed file that would inflate past the bound on a file's size.
    {"ZipBomb",
     [] { return Gzip("<svg>" + std::string(host::svg::kMaxFileBytes, ' ') + "</svg>"); },
     "the compressed drawing inflates to more than 64 MiB; refused"},
    {"CompressedCutShort",
     [] {
       const std::string whole = Gzip(AfterARect(""));
       return whole.substr(0, whole.size() / 2);
     },
     "the compressed drawing is cut short"},
    {"CompressedDamaged", [] { return std::string("\x1f\x8b\x09\x01" "garbage, not deflate data"); },
     "the compressed drawing is damaged"},
    {"EntitiesExpandPastTheBound",
     [] {
       return R"(<!DOCTYPE svg [<!ENTITY big ")" + std::string(1 << 20, 'x') + R"(">]>)" +
              AfterARect(Repeat("<desc>&big;</desc>", 65));
     },
     "the entities of the DOCTYPE expand the file past 64 MiB"},
    {"StyleSheetsTooCostlyToMatch",
     [] { return AfterARect("<style>" + Repeat("*{fill:red}", 10'000) + "</style>" + Repeat("<g/>", 201)); },
     "line 1: matching the style sheets' selectors takes more than 2000000 steps"},
    {"TooManyStyleRules",
     [] { return AfterARect("<style>" + Repeat(".a{fill:red}", host::svg::kMaxStyleRules + 1) + "</style>"); },
     "the style sheets hold more than 10000 selectors"},
    {"MalformedXml", [] { return AfterARect("<path>"); },
     "malformed XML at line 1, column 115: Start-end tags mismatch"},
    {"MalformedOnALaterLine", [] { return std::string("<svg>\n<rect/>\n  <g></rect>\n</svg>"); },
     "malformed XML at line 3, column 8: Start-end tags mismatch"},
    {"Empty", [] { return std::string(); },
     "malformed XML at line 1, column 1: No document element found"},
    {"NotSvg", [] { return std::string("<html><body/></html>"); },
     "not an SVG drawing: the outermost element is <html>, not <svg>"},
    {"NumberBeyondADouble", [] { return AfterARect(R"(<path d="M 0 0 L 1e999 0"/>)"); },
     "line 1: number out of range: '1e999'"},
    {"HugeNumberInALayer",
     [] {
       return AfterARect(R"(<g inkscape:groupmode="layer" inkscape:label="L" xmlns:inkscape="x">)"
                         R"(<rect width="1e20" height="1"/></g>)");
     },
     "line 1: "},
    {"HugeNumber", [] { return AfterARect(R"(<rect width="1e20" height="1"/>)"); },
     "line 1: number too large: '1e20'"},
    {"HugeNumberInATransform",
     [] {
       return AfterARect(
           R"svg(<g transform="translate(1e300)"><rect width="1" height="1"/></g>)svg");
     },
     "line 1: number too large: '1e300'"},
    {"LongNumber",
     [] { return AfterARect("<rect width=\"" + Repeat("9", 100) + "\" height=\"1\"/>"); },
     "line 1: number too large: '99999999999999999999999999999999...'"},
    {"CoordinateFarFromThePage",
     [] {
       return AfterARect(R"svg(<g transform="scale(1e8)"><rect width="100" height="1"/></g>)svg");
     },
     "line 1: a coordinate lies beyond 1000000000 points from the page's origin"},
    {"TransformsThatOverflow",
     [] {
       return AfterARect(Repeat(R"svg(<g transform="scale(1e15)">)svg", 30) +
                         R"(<path d="M 0 0 L 1 0"/>)" + Repeat("</g>", 30));
     },
     "line 1: a coordinate lies beyond 1000000000 points from the page's origin"},
    {"HugePage", [] { return std::string(R"(<svg width="1e12" height="10"/>)"); },
     "the page size is out of range"},
    {"HugeStrokeWidth",
     [] {
       return AfterARect(R"svg(<g transform="scale(1e6)">)svg"
                         R"(<path d="M 0 0 L 0.001 0" stroke="red" stroke-width="1e5"/></g>)");
     },
     "line 1: a stroke width lies beyond 1000000000 points"},
    {"DeepNesting", [] { return Svg(Repeat("<g>", 10'000) + Repeat("</g>", 10'000)); },
     "line 1: elements nested more than 256 levels deep"},
    {"VeryDeepNesting", [] { return Svg(Repeat("<g>\n", 200'000) + Repeat("</g>", 200'000)); },
     "line 256: elements nested more than 256 levels deep"},
    {"TooManyElements", [] { return Svg(Repeat("<g/>", 1'000'001)); },
     "line 1: more than 1000000 elements"},
    {"TooManyComments", [] { return Svg(Repeat("<!---->", 1'000'001)); },
     "line 1: more than 1000000 elements"},
    {"PathOfTwoMillionSegments",
     [] { return AfterARect("<path d=\"M 0 0" + Repeat(" L 1 1", 2'000'000) + "\"/>"); },
     "line 1: the drawing has more than 1000000 path segments"},
    {"TooManySegmentsAltogether",
     [] {
       return AfterARect(Repeat("<polyline points=\"" + Repeat("1 1 ", 1'000) + "\"/>\n", 1'001));
     },
     "line 1000: the drawing has more than 1000000 path segments"},
    {"HundredMegabytesOfSpaces", [] { return std::string(100u << 20, ' '); },
     "the file is larger than 64 MiB"},
};

INSTANTIATE_TEST_SUITE_P(Files, HostileSvgTest, ::testing::ValuesIn(kHostileCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The outermost <svg> is the first level: 254 groups around a rect make the 256 levels allowed.
TEST_F(SvgDocumentTest, NestingUpToTheLimitIsRead) {
  const std::string rect = R"(<rect width="1" height="1"/>)";
  Read(Svg(Repeat("<g>", 254) + rect + Repeat("</g>", 254)));
  const host::Art* art = doc.CurrentLayer().Contents().Top();
  int groups = 0;
  for (; art && art->Type() == kArtGroup; art = art->Children().Top()) ++groups;
  EXPECT_EQ(groups, 254);
  ASSERT_NE(art, nullptr);
  EXPECT_EQ(art->Type(), kArtPath);
  EXPECT_THROW(Read(Svg(Repeat("<g>", 255) + rect + Repeat("</g>", 255))), host::SvgError);
}

}  // namespace
}  // namespace svg_input_test
