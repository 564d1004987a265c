/*
 * Works out the viewport of an <svg> element: Side reads width and height, ReadViewport fills gaps
 * from the outer viewport or from the viewBox's aspect, and then builds toOuter from the viewBox
 * map plus, for a nested element, its x and y offset. Attributes that cannot be used are noted in
 * problems and treated as absent.
 */
#include "host/input/svg_viewport.h"

namespace host::svg {

namespace {

// A positive length, or nullopt with a problem noted when the attribute is there but unusable.
std::optional<double> Side(const pugi::xml_node& svg, const char* name, Axis axis,
                           const std::optional<Viewport>& outer, ViewportSetup& setup) {
  const pugi::xml_attribute attribute = svg.attribute(name);
  // An absent attribute is not a problem and is not reported.
  if (!attribute) return std::nullopt;
  const std::optional<double> length = ParseLength(attribute.value(), axis, outer);
  // A length of zero or less, such as width="0", is reported and ignored just like text that does
  // not parse.
  if (length && *length > 0.0) return length;
  setup.problems.push_back(std::string("<svg> ") + name + " '" + attribute.value() +
                           "' is not a positive length; ignored");
  return std::nullopt;
}

}  // namespace

ViewportSetup ReadViewport(const pugi::xml_node& svg, const std::optional<Viewport>& outer,
                           const Viewport& fallback) {
  ViewportSetup setup;
  std::optional<double> width = Side(svg, "width", Axis::kX, outer, setup);
  std::optional<double> height = Side(svg, "height", Axis::kY, outer, setup);
  std::optional<ViewBox> box;
  if (const pugi::xml_attribute attribute = svg.attribute("viewBox")) {
    box = ParseViewBox(attribute.value());
    if (!box)
      setup.problems.push_back(std::string("<svg> viewBox '") + attribute.value() +
                               "' is not four numbers with a positive size; ignored");
  }
  if (outer) {
    if (!width) width = outer->width;
    if (!height) height = outer->height;
  } else if (box) {
    if (!width && !height) {
      width = box->width;
      height = box->height;
    } else if (!height) {
      // With only width 200 and viewBox "0 0 100 50", the height keeps the box's aspect: 200 × 50
      // / 100 = 100.
      height = *width * box->height / box->width;
    } else if (!width) {
      width = *height * box->width / box->height;
    }
  }
  if (width && height) setup.size = Viewport{*width, *height};

  // Without both a viewBox and a size, toOuter keeps its default value.
  if (box && setup.size)
    setup.toOuter =
        ViewBoxTransform(*box, *width, *height, svg.attribute("preserveAspectRatio").value());
  if (outer) {
    const double x = ParseLength(svg.attribute("x").value(), Axis::kX, outer).value_or(0.0);
    const double y = ParseLength(svg.attribute("y").value(), Axis::kY, outer).value_or(0.0);
    // The offset goes on the left so it acts after the viewBox map, moving the already scaled
    // content to x, y; an x or y that does not parse counts as 0.
    setup.toOuter = Translation(x, y) * setup.toOuter;
  }
  // Percentages in the content refer to the viewBox size when there is one, otherwise to the
  // element's own size, and otherwise to fallback.
  setup.content = box ? Viewport{box->width, box->height} : setup.size.value_or(fallback);
  return setup;
}

}  // namespace host::svg
