// What the host does not edit comes back as it came: kept elements, untouched art, and the
// attributes and user space of the element that changed art was read from.
#include <gtest/gtest.h>

#include <sstream>

#include "host/document/art_matching.h"
#include "host/input/svg_reader.h"
#include "host/input/svg_selection.h"
#include "host/output/write_svg.h"
#include "tests/host/input/svg_test_support.h"

namespace svg_input_test {
namespace {

class KeepTest : public SvgDocumentTest {
 protected:
  std::string Written() const {
    std::ostringstream out;
    host::WriteSvg(doc, out);
    return out.str();
  }
  host::Art& Named(const host::SvgImport& import, const std::string& id) {
    return *doc.FindArt(import.ids.at(id));
  }
  // Moves art by (dx, dy) on the page (y up), as a filter would change it.
  void Move(host::Art& art, float dx, float dy) {
    ASSERT_EQ(doc.Transform(art, RealMatrix{1, 0, 0, 1, dx, dy}, 1.0f, kTransformObjects),
              kStatusOk);
  }
};

constexpr const char* kDrawing =
    R"svg(<?xml version="1.0"?>
<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN" "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd">
<!-- made by hand -->
<svg xmlns="http://www.w3.org/2000/svg" xmlns:x="urn:x" xmlns:sodipodi="urn:s" width="200" height="100" viewBox="0 0 100 50" x:mark="1">
  <x:settings zoom="2"/>
  <defs><linearGradient id="g"><stop offset="0" stop-color="#f00"/></linearGradient></defs>
  <g id="group" transform="translate(10 0)" class="layer-art">
    <text id="t" x="1" y="9">Hi <tspan>there</tspan></text>
    <rect id="r" class="c" x="0" y="0" width="10" height="10" transform="scale(2)"
          clip-path="url(#k)" style="fill:#00f;stroke-dasharray:2" sodipodi:nodetypes="cccc"/>
    <!-- between -->
    <path id="p" d="M 30 0 L 40 0 L 40 5 z" fill="url(#g)" x:data="7"/>
  </g>
  <image href="data:image/png;base64,AAAA" width="4" height="4"/>
</svg>
)svg";

TEST_F(KeepTest, WhatIsNotChangedIsWrittenBackAsItCame) {
  const host::SvgImport import = Read(kDrawing);
  EXPECT_EQ(host::KeptSummary(import), "1 text, 1 image");
  const std::string svg = Written();
  for (const char* kept : {
           R"svg(<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN" "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd">)svg",
           "<!-- made by hand -->",
           R"svg( xmlns:x="urn:x" xmlns:sodipodi="urn:s" width="200" height="100" viewBox="0 0 100 50" x:mark="1">)svg",
           R"svg(<x:settings zoom="2"/>)svg",
           R"svg(<defs><linearGradient id="g"><stop offset="0" stop-color="#f00"/></linearGradient></defs>)svg",
           R"svg(<g id="group" transform="translate(10 0)" class="layer-art">)svg",
           R"svg(<text id="t" x="1" y="9">Hi <tspan>there</tspan></text>)svg",
           R"svg(<rect id="r" class="c" x="0" y="0" width="10" height="10" transform="scale(2)" clip-path="url(#k)" style="fill:#00f;stroke-dasharray:2" sodipodi:nodetypes="cccc"/>)svg",
           "<!-- between -->",
           R"svg(<path id="p" d="M 30 0 L 40 0 L 40 5 z" fill="url(#g)" x:data="7"/>)svg",
           R"svg(<image href="data:image/png;base64,AAAA" width="4" height="4"/>)svg"})
    EXPECT_NE(svg.find(kept), std::string::npos) << kept << "\nin\n" << svg;
  EXPECT_LT(svg.find("<text"), svg.find("<rect")) << "in paint order";
  EXPECT_LT(svg.find("<rect"), svg.find("<!-- between -->"));
  EXPECT_LT(svg.find("<path"), svg.find("<image"));
}

TEST_F(KeepTest, ChangedArtKeepsItsElementsAttributesAndUserSpace) {
  const host::SvgImport import = Read(kDrawing);
  // One page point right is half a unit of the viewBox, a quarter of the rect's scaled space.
  Move(Named(import, "r"), 1.0f, 0.0f);
  const std::string svg = Written();
  EXPECT_NE(svg.find(R"svg(<path d="M 0.25 0 L 10.25 0 L 10.25 10 L 0.25 10 L 0.25 0 Z" fill="#0000ff" )svg"
                     R"svg(stroke="none" id="r" class="c" transform="scale(2)" clip-path="url(#k)" )svg"
                     R"svg(style="stroke-dasharray:2"/>)svg"),
            std::string::npos)
      << "geometry, paint and the drawing program's node types are written anew; the rest "
         "stays\n"
      << svg;
  EXPECT_EQ(svg.find("<rect"), std::string::npos);
  EXPECT_NE(svg.find(R"svg(<path id="p" d="M 30 0 L 40 0 L 40 5 z" fill="url(#g)" x:data="7"/>)svg"),
            std::string::npos)
      << "its neighbour is untouched";

  // Read back, the changed art lies where it was moved to.
  host::Document again;
  const host::SvgImport reread = host::ReadSvg(svg, again);
  const host::Art& moved = *again.FindArt(reread.ids.at("r"));
  EXPECT_EQ(PageText(moved, again.PageHeight()), PageText(Named(import, "r"), doc.PageHeight()));
}

TEST_F(KeepTest, KeptArtIsNeverMatchedAndItsGroupsPathsAre) {
  const host::SvgImport import = Read(kDrawing);
  host::SelectImported(doc, import, {});
  // The warp filter's match: every kind of art it asks for, selected.
  std::vector<MatchSpec> specs;
  for (const std::int16_t type : {3, 2, 8, 13, 4, 7, 9, 11})
    specs.push_back({type, kArtSelected, kArtSelected});
  std::vector<std::int16_t> matched;
  for (const host::Art* art : host::MatchingArt(doc, specs)) matched.push_back(art->Type());
  EXPECT_EQ(matched, (std::vector<std::int16_t>{kArtPath, kArtPath}));
  EXPECT_TRUE(host::SelectionHoldsEditableArt(doc));

  host::Document textOnly;
  const host::SvgImport text =
      host::ReadSvg(R"svg(<svg xmlns="http://www.w3.org/2000/svg"><text>a</text><use href="#a"/></svg>)svg",
                    textOnly);
  host::SelectImported(textOnly, text, {});
  EXPECT_FALSE(host::SelectionHoldsEditableArt(textOnly));
}

TEST_F(KeepTest, ChangedArtWhosePaintIsApproximatedIsNamed) {
  const host::SvgImport import = Read(kDrawing);
  EXPECT_EQ(host::LossesOfChangedArt(doc), std::vector<std::string>{}) << "nothing changed yet";
  Move(Named(import, "r"), 1.0f, 0.0f);
  EXPECT_EQ(host::LossesOfChangedArt(doc), std::vector<std::string>{})
      << "flat paint is kept, and what the host ignores stays among the attributes";
  Move(Named(import, "p"), 1.0f, 0.0f);
  EXPECT_EQ(host::LossesOfChangedArt(doc),
            std::vector<std::string>{
                R"svg(<path id="p">: fill: gradients and patterns are not supported; painted with one flat colour)svg"});
}

}  // namespace
}  // namespace svg_input_test
