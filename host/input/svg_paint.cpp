/*
 * Turns an element's resolved SVG style into the document's paint: Resolve maps fill and stroke to
 * colours, and ToPathStyle and PathOpacity both rely on it, so none and paint servers count as no
 * paint. ServerFlatColor follows a gradient's href chain until it meets stops, at most kMaxLinks
 * links.
 */
#include "host/input/svg_paint.h"

#include "host/document/palette.h"
#include "host/geometry/vec2.h"

namespace host::svg {

namespace {

// Paint whose colour is known: currentColor resolved, no paint as nullopt.
std::optional<Color> Resolve(const Paint& paint, const InheritedStyle& style) {
  switch (paint.kind) {
    case Paint::Kind::kColor:
      return Color{paint.rgb, paint.alpha};
    case Paint::Kind::kCurrentColor:
      // currentColor is opaque; its opacity comes only from fill-opacity or stroke-opacity.
      return Color{style.color, 1.0};
    default:
      // Every other kind, paint servers included, counts as no paint, which ToColorSpec turns into
      // kColorNone.
      return std::nullopt;
  }
}

ColorSpec ToColorSpec(const std::optional<Color>& color) {
  if (!color) return MakeColor(kColorNone);
  return MakeColor(kColorThree, static_cast<float>(color->rgb.r), static_cast<float>(color->rgb.g),
                   static_cast<float>(color->rgb.b));
}

// How many links from one gradient to the next are followed before giving up, which also
// ends a loop of references.
constexpr int kMaxLinks = 16;

}  // namespace

PathStyle ToPathStyle(const InheritedStyle& style, double lineScale) {
  const std::optional<Color> fill = Resolve(style.fill, style);
  const std::optional<Color> stroke = Resolve(style.stroke, style);
  PathStyle path{};
  path.fillPaint = fill.has_value();
  path.fillColor = ToColorSpec(fill);
  path.strokeWidth = geometry::ToFloat(style.strokeWidth * lineScale);
  // A coloured stroke whose scaled width comes to 0, such as any width under a lineScale of 0, is
  // no stroke.
  path.strokePaint = stroke.has_value() && path.strokeWidth > 0.0f;
  path.strokeColor = ToColorSpec(stroke);
  path.lineCap = style.lineCap;
  path.lineJoin = style.lineJoin;
  path.miterLimit = static_cast<float>(style.miterLimit);
  path.evenOddFill = style.evenOdd;
  return path;
}

double PathOpacity(const ElementStyle& style, std::vector<std::string>& problems) {
  const InheritedStyle& s = style.inherited;
  const std::optional<Color> fill = Resolve(s.fill, s);
  const std::optional<Color> stroke = Resolve(s.stroke, s);
  // For example with fill none, a stroke alpha of 0.5, stroke-opacity 0.8 and opacity 0.5, the
  // result is 0.5 × 0.4 = 0.2.
  const double fillOpacity = fill ? s.fillOpacity * fill->alpha : 1.0;
  const double strokeOpacity = stroke ? s.strokeOpacity * stroke->alpha : 1.0;
  if (fill && stroke && fillOpacity != strokeOpacity)
    problems.push_back("fill and stroke opacities differ; the fill's applies to both");
  return style.opacity * (fill ? fillOpacity : strokeOpacity);
}

std::optional<Rgb> ServerFlatColor(pugi::xml_node server,
                                   const std::function<pugi::xml_node(std::string_view)>& find,
                                   const StyleSheet& sheet) {
  // A chain longer than kMaxLinks, or a loop, ends in nullopt.
  for (int link = 0; server && link < kMaxLinks; ++link) {
    const std::string_view name = server.name();
    if (name != "linearGradient" && name != "radialGradient") return std::nullopt;
    if (const pugi::xml_node stop = server.child("stop")) {
      Rgb rgb;  // stop-color is black unless declared
      // Every stop-color that parses overwrites rgb, so the last one reported wins; one that fails
      // to parse leaves the value before it.
      ForEachDeclaration(stop, sheet, [&](std::string_view property, std::string_view value) {
        if (property != "stop-color") return;
        if (const std::optional<Color> color = ParseColor(value)) rgb = color->rgb;
      });
      return rgb;
    }
    pugi::xml_attribute href = server.attribute("href");
    if (!href) href = server.attribute("xlink:href");
    const std::string_view target = href.value();
    // Only "#id" references are followed; anything else leaves an empty node, which ends the loop
    // with nullopt.
    server = target.starts_with('#') ? find(target.substr(1)) : pugi::xml_node();
  }
  return std::nullopt;
}

}  // namespace host::svg
