// The SVG of a document: well-formed, page-sized, y flipped, painted as the document says.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "host/output/write_svg.h"
#include "tests/host/output/sample_document.h"

namespace output_test {
namespace {

// Writes with WriteSvg's default options and renders anew on each call, so two calls can be
// compared byte for byte.
std::string SvgText(const host::Document& doc) {
  std::ostringstream out;
  host::WriteSvg(doc, out);
  return out.str();
}

class SvgOutputTest : public ::testing::Test {
 protected:
  // The document's SVG, parsed; fails the test when it is not well-formed.
  pugi::xml_node Svg() {
    // Keeps the raw text in the fixture so a parse failure can print it; each call reloads xml,
    // which replaces the tree that earlier nodes came from.
    text = SvgText(doc);
    const pugi::xml_parse_result parsed = xml.load_string(text.c_str());
    EXPECT_TRUE(parsed) << parsed.description() << "\n" << text;
    return xml.child("svg");
  }
  // The n-th <path> in document order.
  pugi::xml_node PathElement(int n = 0) {
    // The XPath //path matches paths at any depth, in document order, so nested and top-level
    // paths are counted together.
    pugi::xpath_node_set paths = Svg().select_nodes("//path");
    EXPECT_GT(static_cast<int>(paths.size()), n);
    return paths[static_cast<std::size_t>(n)].node();
  }
  // Copies the art's whole style, lets change edit the copy, and writes it back, so fields the
  // lambda leaves alone keep their current values; a captureless lambda converts to this function
  // pointer.
  void Restyle(host::Art& art, void (*change)(PathStyle&)) {
    PathStyle style = art.Style();
    change(style);
    ASSERT_EQ(doc.SetStyle(art, style), kStatusOk);
  }

  // Declared before make, because Builder binds to doc when it is constructed.
  host::Document doc;
  Builder make{doc};
  pugi::xml_document xml;
  std::string text;
};

// The new document already has a layer, so inserting one more gives two groups, layer-1 and
// layer-2, with the first named Layer 1.
TEST_F(SvgOutputTest, IsAPageSizedPictureWithOneGroupPerLayer) {
  host::Layer* layer = nullptr;
  ASSERT_EQ(doc.InsertLayer(nullptr, kPlaceAboveAll, &layer), kStatusOk);
  const pugi::xml_node svg = Svg();
  EXPECT_STREQ(svg.attribute("xmlns").value(), "http://www.w3.org/2000/svg");
  // With its unit: a bare number would be read as pixels, three quarters of a point.
  EXPECT_STREQ(svg.attribute("width").value(), "612pt");
  EXPECT_STREQ(svg.attribute("height").value(), "792pt");
  // The page is 612 by 792 points and the viewBox uses the same numbers, so one user unit is one
  // point.
  EXPECT_STREQ(svg.attribute("viewBox").value(), "0 0 612 792");
  const pugi::xml_node first = svg.child("g");
  EXPECT_STREQ(first.attribute("id").value(), "layer-1");
  EXPECT_STREQ(first.attribute("data-name").value(), "Layer 1");
  EXPECT_STREQ(first.next_sibling("g").attribute("id").value(), "layer-2");
  // Inkscape takes each group for a layer of that name.
  EXPECT_STREQ(svg.attribute("xmlns:inkscape").value(), "http://www.inkscape.org/namespaces/inkscape");
  EXPECT_STREQ(first.attribute("inkscape:groupmode").value(), "layer");
  EXPECT_STREQ(first.attribute("inkscape:label").value(), "Layer 1");
}

TEST_F(SvgOutputTest, FlipsYAndDrawsCurvesLinesAndClosedPaths) {
  // The middle anchor (30, 40) has handles (25, 40) and (35, 40), so both segments touching it are
  // curves; for example, the first C takes the first anchor's out handle (10, 772) and the
  // middle's in handle (25, 752).
  make.Path({Corner(10, 20), {{30, 40}, {25, 40}, {35, 40}, 0}, Corner(50, 20)}, true);
  make.Path({Corner(0, 0), Corner(0, 792)}, false);
  // (10, 20) is 20 above the page's bottom: 772 below its top. Lines where the handles sit on
  // their anchors, curves elsewhere; the closing segment is drawn before Z.
  EXPECT_STREQ(PathElement(0).attribute("d").value(),
               "M 10 772 C 10 772 25 752 30 752 C 35 752 50 772 50 772 L 10 772 Z");
  // Open path: the flip sends (0, 0) to (0, 792) and (0, 792) to (0, 0), and no Z is written.
  EXPECT_STREQ(PathElement(1).attribute("d").value(), "M 0 792 L 0 0");
}

TEST_F(SvgOutputTest, RoundsLengthsOnlyWhenAsked) {
  // The values print long when exact: 792 - 20.987654 prints as 771.0123, and 792 - 0.004 prints
  // as 791.996.
  host::Art& path = make.Path({Corner(10.123456f, 20.987654f), Corner(1.0f / 3.0f, 0.004f)}, false);
  Restyle(path, [](PathStyle& s) { s.strokeWidth = 1.23456f; });
  ASSERT_EQ(doc.SetOpacity(path, 1.0f / 3.0f), kStatusOk);
  EXPECT_STREQ(PathElement().attribute("d").value(), "M 10.123456 771.0123 L 0.33333334 791.996");
  std::ostringstream out;
  // The last argument asks for 2 decimals on lengths, with default options before it; 791.996
  // rounds to 792.00, and the zeros after the point are dropped, giving 792.
  host::WriteSvg(doc, out, {}, {2});
  ASSERT_TRUE(xml.load_string(out.str().c_str()));
  const pugi::xml_node p = xml.select_node("//path").node();
  EXPECT_STREQ(p.attribute("d").value(), "M 10.12 771.01 L 0.33 792");
  EXPECT_STREQ(p.attribute("stroke-width").value(), "1.23");
  EXPECT_STREQ(p.attribute("opacity").value(), "0.33333334");  // not a length: exact
}

TEST_F(SvgOutputTest, PaintsAsTheStyleSays) {
  host::Art& path = make.Path({Corner(0, 0), Corner(10, 0), Corner(10, 10)}, true);
  pugi::xml_node p = PathElement();
  EXPECT_STREQ(p.attribute("fill").value(), "#ffffff");  // the default paint
  EXPECT_STREQ(p.attribute("stroke").value(), "#000000");
  EXPECT_STREQ(p.attribute("stroke-width").value(), "1");
  // Attributes left at their SVG defaults are omitted: a nonzero fill rule and full opacity write
  // nothing.
  EXPECT_FALSE(p.attribute("fill-rule"));
  EXPECT_FALSE(p.attribute("opacity"));

  Restyle(path, [](PathStyle& s) {
    // CMYK 0, 1, 1, 0 is full magenta and yellow, which is red, #ff0000; gray 0.4 as ink gives
    // #999999.
    s.fillColor = host::MakeColor(kColorFour, 0, 1, 1, 0);
    s.strokeColor = host::MakeColor(kColorGray, 0.4f);
    s.strokeWidth = 0.25f;
    s.evenOddFill = 1;
    s.lineCap = 1;
    s.lineJoin = 2;
    s.miterLimit = 10;
  });
  ASSERT_EQ(doc.SetOpacity(path, 0.5f), kStatusOk);
  p = PathElement();
  EXPECT_STREQ(p.attribute("fill").value(), "#ff0000");
  EXPECT_STREQ(p.attribute("fill-rule").value(), "evenodd");
  EXPECT_STREQ(p.attribute("stroke").value(), "#999999");
  EXPECT_STREQ(p.attribute("stroke-width").value(), "0.25");
  EXPECT_STREQ(p.attribute("stroke-linecap").value(), "round");
  EXPECT_STREQ(p.attribute("stroke-linejoin").value(), "bevel");
  EXPECT_STREQ(p.attribute("stroke-miterlimit").value(), "10");
  EXPECT_STREQ(p.attribute("opacity").value(), "0.5");

  Restyle(path, [](PathStyle& s) {
    // fillPaint 0 turns the fill off even though fillColor still holds the CMYK red; with the
    // stroke colour none, stroke-width is left out too.
    s.fillPaint = 0;
    s.strokeColor = host::MakeColor(kColorNone);
  });
  p = PathElement();
  EXPECT_STREQ(p.attribute("fill").value(), "none");
  EXPECT_STREQ(p.attribute("stroke").value(), "none");
  EXPECT_FALSE(p.attribute("stroke-width"));
}

TEST_F(SvgOutputTest, GroupsCompoundPathsAndHiddenArt) {
  // A group at opacity 0.25 holds a compound path of two triangles and an empty path; a hidden
  // path sits at layer level beside it.
  host::Art& group = make.New(kArtGroup);
  ASSERT_EQ(doc.SetOpacity(group, 0.25f), kStatusOk);
  host::Art& compound = make.New(kArtCompoundPath, kPlaceInsideOnTop, &group);
  make.Path({Corner(0, 0), Corner(100, 0), Corner(100, 100)}, true, kPlaceInsideOnTop, &compound);
  make.Path({Corner(10, 10), Corner(20, 10), Corner(20, 20)}, true, kPlaceInsideOnTop, &compound);
  make.Path({}, true, kPlaceInsideOnTop, &group);  // nothing to draw
  host::Art& hidden = make.Path({Corner(0, 0), Corner(1, 1)}, false);
  ASSERT_EQ(doc.SetAttributes(hidden, kArtHidden, kArtHidden), kStatusOk);
  const pugi::xml_node layer = Svg().child("g");
  const pugi::xml_node g = layer.child("g");
  EXPECT_STREQ(g.attribute("opacity").value(), "0.25");
  // The compound path is one element with a subpath per member, bottom member first.
  ASSERT_EQ(std::distance(g.children().begin(), g.children().end()), 1);
  EXPECT_STREQ(g.child("path").attribute("d").value(),
               "M 0 792 L 100 792 L 100 692 L 0 792 Z M 10 782 L 20 782 L 20 772 L 10 782 Z");
  // Hidden art is still written, but with display none.
  EXPECT_STREQ(layer.child("path").attribute("display").value(), "none");
}

TEST_F(SvgOutputTest, AnEnvelopeIsDrawnAsItsExpandedArtWouldBe) {
  host::Art& path =
      make.Path({Corner(0, 0), Corner(200, 0), Corner(200, 100), Corner(0, 100)}, true);
  // The box is given as left, top, right, bottom, matching the rectangle's own extent.
  make.Envelope(path, {0, 100, 200, 0}, {1, 0.5f, 0, 0, false});
  const std::string warped = PathElement().attribute("d").value();
  // The warp must have moved the outline away from the plain rectangle it started as.
  EXPECT_NE(warped, "M 0 792 L 200 792 L 200 692 L 0 692 L 0 792 Z");
  // Expanding turns the envelope into ordinary paths; the live envelope must have been written
  // exactly as this expanded art is.
  ASSERT_EQ(doc.ExpandLastEnvelope(std::nullopt), kStatusOk);
  EXPECT_EQ(PathElement().attribute("d").value(), warped);
}

TEST_F(SvgOutputTest, SymbolsAreDefinitions) {
  host::Art& path = make.Path({Corner(0, 0), Corner(1, 1)}, false);
  ASSERT_EQ(doc.NewSymbol(path, nullptr), kStatusOk);
  // A symbol's art goes inside defs as a symbol element, not inside a layer group.
  const pugi::xml_node symbol = Svg().child("defs").child("symbol");
  EXPECT_STREQ(symbol.attribute("id").value(), "symbol-1");
  EXPECT_STREQ(symbol.attribute("data-name").value(), "Symbol 1");
  EXPECT_TRUE(symbol.child("path"));
}

TEST_F(SvgOutputTest, TheSameDocumentGivesTheSameBytes) {
  // Long decimal values combined with a warp, so any variation in number printing or warp
  // evaluation would show as different bytes.
  host::Art& path = make.Path({Corner(0.1f, 0.2f), Corner(1.0f / 3.0f, 7)}, false);
  make.Envelope(path, {0, 10, 10, 0}, {12, 0.3f, 0.1f, 0, false});
  const std::string first = SvgText(doc);
  EXPECT_EQ(SvgText(doc), first);
}

}  // namespace
}  // namespace output_test
