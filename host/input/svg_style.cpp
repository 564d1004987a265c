/*
 * Computes one element's style from what its parent passes down. ForEachDeclaration yields the
 * element's declarations from its attributes, matching style-sheet rules and its style attribute,
 * in the order they apply. CascadeStyle feeds each declaration to Declare, which looks the
 * property up in a table of parsers and writes the parsed value into the Cascade's style, so the
 * last usable value of a property wins. Unusable values and properties the document cannot hold
 * are noted in the caller's problem list instead of failing. A paint that refers to a gradient or
 * pattern becomes a flat colour through the ServerColor callback.
 */
#include "host/input/svg_style.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "host/input/svg_number.h"

namespace host::svg {

namespace {

// What one element's declarations are applied to.
struct Cascade {
  // Starts as a copy of the parent's inherited values, with opacity 1 and displayed true; each
  // declaration changes it in place.
  ElementStyle style;
  // Kept by reference for "inherit", which restores a property to this value even after an earlier
  // declaration changed it.
  const InheritedStyle& parent;
  Viewport viewport;
  // This field and problems are references to CascadeStyle's arguments, so a Cascade must not
  // outlive that call.
  const ServerColor& serverColor;
  std::vector<std::string>& problems;
};

// A number from 0 to 1, or a percentage; values beyond are clamped.
std::optional<double> Fraction(std::string_view value) {
  // The whole value must be one number, optionally followed by '%'. "50%" gives 0.5, "1.5" gives
  // 1, "-0.2" gives 0, and "0.5x" fails because text is left over.
  TextScanner scan(value);
  std::optional<double> number = scan.Number();
  if (number && scan.Consume('%')) *number /= 100.0;
  if (!number || !scan.AtEnd()) return std::nullopt;
  return std::clamp(*number, 0.0, 1.0);
}

// One of a list of keywords, by its index.
template <std::size_t N>
std::optional<int> Keyword(std::string_view value, const std::string_view (&names)[N]) {
  // Matches exactly and case-sensitively: "Round" is not a cap. The index is the position in the
  // list.
  const auto* found = std::ranges::find(names, value);
  if (found == std::end(names)) return std::nullopt;
  return static_cast<int>(found - std::begin(names));
}

// "none", "currentColor", a colour, or "url(#id)" with an optional fallback colour, which a
// gradient or pattern becomes: the fallback if given, else its server's flat colour, else
// nothing.
std::optional<Paint> ReadPaint(std::string_view property, std::string_view value,
                               Cascade& cascade) {
  // A default Paint has kind none.
  if (value == "none") return Paint{};
  // currentColor is matched case-insensitively. Its rgb is left empty and its alpha is 1.
  if (AsciiLower(value) == "currentcolor") return Paint{Paint::Kind::kCurrentColor, {}, 1.0};
  if (!value.starts_with("url(")) {
    const std::optional<Color> color = ParseColor(value);
    if (!color) return std::nullopt;
    // A fully transparent colour is read as no paint at all.
    if (color->alpha == 0.0) return Paint{};
    return Paint{Paint::Kind::kColor, color->rgb, color->alpha};
  }
  // For "url(#g) red", reference is "#g" and fallback is "red". The first ')' ends the reference.
  const std::size_t close = value.find(')');
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view reference = TrimSpace(value.substr(4, close - 4));
  const std::string_view fallback = TrimSpace(value.substr(close + 1));
  std::optional<Paint> paint;
  if (fallback.empty()) {
    // A leading '#' is stripped; a reference without one is passed to the server lookup as it is.
    const std::string_view id = reference.starts_with('#') ? reference.substr(1) : reference;
    if (const std::optional<Rgb> flat = cascade.serverColor(id))
      paint = Paint{Paint::Kind::kColor, *flat, 1.0};
  } else {
    // A fallback is a plain paint: never a further url().
    if (fallback.starts_with("url(")) return std::nullopt;
    // Recurses only once, because a url() fallback was refused just above.
    paint = ReadPaint(property, fallback, cascade);
    if (!paint) return std::nullopt;
  }
  // At this point a value is always returned, so the declaration counts as usable. Every url()
  // that gets here notes one problem, whether it is painted flat or not painted. For example,
  // "url(#g) none" gives no paint with "not painted".
  const bool painted = paint && paint->kind != Paint::Kind::kNone;
  cascade.problems.push_back(std::string(property) +
                             ": gradients and patterns are not supported; " +
                             (painted ? "painted with one flat colour" : "not painted"));
  return paint.value_or(Paint{});
}

using Apply = bool (*)(std::string_view value, Cascade& cascade);

struct PropertyRow {
  std::string_view name;
  // The rows below return false only when the value could not be parsed or is out of range, and
  // then they change nothing.
  Apply apply;  // false when the value cannot be used
};

constexpr std::string_view kCaps[] = {"butt", "round", "square"};
constexpr std::string_view kJoins[] = {"miter", "round", "bevel"};

// Lookup is by exact name. opacity and display write the element's own fields; every other row
// writes an inherited field.
constexpr PropertyRow kProperties[] = {
    {"fill",
     [](std::string_view v, Cascade& c) {
       const std::optional<Paint> paint = ReadPaint("fill", v, c);
       if (paint) c.style.inherited.fill = *paint;
       return paint.has_value();
     }},
    {"stroke",
     [](std::string_view v, Cascade& c) {
       const std::optional<Paint> paint = ReadPaint("stroke", v, c);
       if (paint) c.style.inherited.stroke = *paint;
       return paint.has_value();
     }},
    {"color",
     [](std::string_view v, Cascade& c) {
       const std::optional<Color> color = ParseColor(v);
       if (color) c.style.inherited.color = color->rgb;
       return color.has_value();
     }},
    {"fill-opacity",
     [](std::string_view v, Cascade& c) {
       const std::optional<double> f = Fraction(v);
       if (f) c.style.inherited.fillOpacity = *f;
       return f.has_value();
     }},
    {"stroke-opacity",
     [](std::string_view v, Cascade& c) {
       const std::optional<double> f = Fraction(v);
       if (f) c.style.inherited.strokeOpacity = *f;
       return f.has_value();
     }},
    {"opacity",
     [](std::string_view v, Cascade& c) {
       const std::optional<double> f = Fraction(v);
       if (f) c.style.opacity = *f;
       return f.has_value();
     }},
    {"stroke-width",
     [](std::string_view v, Cascade& c) {
       // Percentages resolve against the viewport on Axis::kOther. A width of zero is accepted; a
       // negative width is refused.
       const std::optional<double> width = ParseLength(v, Axis::kOther, c.viewport);
       const bool valid = width && *width >= 0.0;
       if (valid) c.style.inherited.strokeWidth = *width;
       return valid;
     }},
    {"stroke-linecap",
     [](std::string_view v, Cascade& c) {
       const std::optional<int> cap = Keyword(v, kCaps);
       if (cap) c.style.inherited.lineCap = *cap;
       return cap.has_value();
     }},
    {"stroke-linejoin",
     [](std::string_view v, Cascade& c) {
       const std::optional<int> join = Keyword(v, kJoins);
       if (join) c.style.inherited.lineJoin = *join;
       return join.has_value();
     }},
    {"stroke-miterlimit",
     [](std::string_view v, Cascade& c) {
       const std::optional<double> limit = ParseNumber(v);
       // A miter limit below 1 is refused, so a stored limit is always at least 1.
       const bool valid = limit && *limit >= 1.0;
       if (valid) c.style.inherited.miterLimit = *limit;
       return valid;
     }},
    {"fill-rule",
     [](std::string_view v, Cascade& c) {
       static constexpr std::string_view kRules[] = {"nonzero", "evenodd"};
       const std::optional<int> rule = Keyword(v, kRules);
       if (rule) c.style.inherited.evenOdd = *rule == 1;
       return rule.has_value();
     }},
    {"display",
     [](std::string_view v, Cascade& c) {
       // Any value other than exactly "none" leaves the element displayed, so display is never
       // reported as unusable.
       c.style.displayed = v != "none";
       return true;
     }},
    {"visibility",
     [](std::string_view v, Cascade& c) {
       static constexpr std::string_view kVisibilities[] = {"visible", "hidden", "collapse"};
       const std::optional<int> visibility = Keyword(v, kVisibilities);
       // Only "visible" (index 0) shows the element; "hidden" and "collapse" both hide it.
       if (visibility) c.style.inherited.visible = *visibility == 0;
       return visibility.has_value();
     }},
};

// Properties whose effect the document cannot hold; "none" asks for nothing.
constexpr std::string_view kUnsupported[] = {
    "clip-path",    "mask",       "filter",     "marker",
    "marker-start", "marker-mid", "marker-end", "stroke-dasharray"};

// The property set to the parent's value, which for the inherited properties is where the
// cascade started; opacity and display are not inherited and take their initial values.
void Inherit(std::string_view property, Cascade& cascade) {
  // A property that is not listed here changes nothing and notes no problem.
  InheritedStyle& to = cascade.style.inherited;
  const InheritedStyle& from = cascade.parent;
  if (property == "fill") to.fill = from.fill;
  else if (property == "stroke") to.stroke = from.stroke;
  else if (property == "color") to.color = from.color;
  else if (property == "fill-opacity") to.fillOpacity = from.fillOpacity;
  else if (property == "stroke-opacity") to.strokeOpacity = from.strokeOpacity;
  else if (property == "stroke-width") to.strokeWidth = from.strokeWidth;
  else if (property == "stroke-linecap") to.lineCap = from.lineCap;
  else if (property == "stroke-linejoin") to.lineJoin = from.lineJoin;
  else if (property == "stroke-miterlimit") to.miterLimit = from.miterLimit;
  else if (property == "fill-rule") to.evenOdd = from.evenOdd;
  else if (property == "visibility") to.visible = from.visible;
  else if (property == "opacity") cascade.style.opacity = 1.0;
  else if (property == "display") cascade.style.displayed = true;
}

void Declare(std::string_view property, std::string_view value, Cascade& cascade) {
  value = TrimSpace(value);
  // "inherit" is compared after trimming and case-sensitively. It is handled before either table,
  // so an unsupported property set to inherit is never reported.
  if (value == "inherit") return Inherit(property, cascade);
  // Names found in neither table pass silently. This matters because ForEachDeclaration also
  // passes geometry and id attributes through here.
  if (const auto* row = std::ranges::find(kProperties, property, &PropertyRow::name);
      row != std::end(kProperties)) {
    if (!row->apply(value, cascade))
      cascade.problems.push_back(std::string(property) + ": '" + std::string(value) +
                                 "' is not a value the host can use; ignored");
  } else if (std::ranges::find(kUnsupported, property) != std::end(kUnsupported) &&
             value != "none") {
    cascade.problems.push_back(std::string(property) + " is not supported; ignored");
  }
}

}  // namespace

void ForEachDeclaration(const pugi::xml_node& element, const StyleSheet& sheet,
                        const std::function<void(std::string_view, std::string_view)>& visit) {
  // Every attribute except style is offered, in attribute order, before any sheet or inline
  // declaration.
  for (const pugi::xml_attribute attribute : element.attributes())
    if (std::strcmp(attribute.name(), "style") != 0) visit(attribute.name(), attribute.value());
  // An absent style attribute reads as an empty string, which yields no declarations.
  const std::vector<StyleDeclaration> inline_ = ParseDeclarations(element.attribute("style").value());
  const std::vector<const StyleDeclaration*> matching =
      sheet.Empty() ? std::vector<const StyleDeclaration*>() : sheet.Matching(element);
  // There are two passes: normal declarations first, then !important ones. Within each pass the
  // sheet comes before the inline style. So an inline declaration beats a sheet one of equal
  // importance, and any !important declaration beats every normal one.
  for (const bool important : {false, true}) {
    for (const StyleDeclaration* declaration : matching)
      if (declaration->important == important) visit(declaration->property, declaration->value);
    for (const StyleDeclaration& declaration : inline_)
      if (declaration.important == important) visit(declaration.property, declaration.value);
  }
}

ElementStyle CascadeStyle(const pugi::xml_node& element, const InheritedStyle& parent,
                          const Viewport& viewport, const ServerColor& serverColor,
                          const StyleSheet& sheet, std::vector<std::string>& problems) {
  // {parent} copies the parent's inherited values into style; opacity and displayed keep their
  // initial values.
  Cascade cascade{{parent}, parent, viewport, serverColor, problems};
  ForEachDeclaration(element, sheet, [&](std::string_view property, std::string_view value) {
    Declare(property, value, cascade);
  });
  return cascade.style;
}

}  // namespace host::svg
