// The cascade of SVG's presentation properties: what an element inherits, changed by its
// presentation attributes and then by its style attribute.
#pragma once

#include <functional>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "host/input/svg_color.h"
#include "host/input/svg_style_sheet.h"
#include "host/input/svg_units.h"

namespace host::svg {

struct Paint {
  enum class Kind { kNone, kColor, kCurrentColor };
  Kind kind = Kind::kNone;
  Rgb rgb;
  double alpha = 1.0;  // of an rgba() or #rrggbbaa colour
};

// The properties children inherit, with SVG's initial values.
struct InheritedStyle {
  Paint fill{Paint::Kind::kColor, {}, 1.0};  // black
  Paint stroke;                              // none
  double fillOpacity = 1.0, strokeOpacity = 1.0;
  double strokeWidth = 1.0;  // user units, of the element that strokes
  int lineCap = 0;           // butt, round, square
  int lineJoin = 0;          // miter, round, bevel
  double miterLimit = 4.0;
  bool evenOdd = false;
  Rgb color;  // what currentColor paints with
  bool visible = true;
};

struct ElementStyle {
  InheritedStyle inherited;
  double opacity = 1.0;
  bool displayed = true;  // display is not none
};

// The flat colour that stands for the paint server (gradient, pattern) of an id; nullopt when
// there is no such server or it has no colour.
using ServerColor = std::function<std::optional<Rgb>(std::string_view id)>;

// The style of element under parent, its declarations taken in the order of
// ForEachDeclaration. A value that cannot be used is ignored, and so is a property the
// document cannot hold (clip paths, masks, filters, markers, dashes): each with a problem
// noted. "inherit" takes the parent's value. Percentages refer to viewport.
ElementStyle CascadeStyle(const pugi::xml_node& element, const InheritedStyle& parent,
                          const Viewport& viewport, const ServerColor& serverColor,
                          const StyleSheet& sheet, std::vector<std::string>& problems);

// Calls visit(property, value) for each declaration of element, in the order they apply, so
// that the last one of a property wins: its presentation attributes, the style sheet's
// declarations (by specificity, then source order), its style attribute, then the
// "!important" declarations of the sheet and of the style attribute.
void ForEachDeclaration(const pugi::xml_node& element, const StyleSheet& sheet,
                        const std::function<void(std::string_view, std::string_view)>& visit);

}  // namespace host::svg
