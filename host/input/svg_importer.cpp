#include "host/input/svg_importer.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "host/input/svg_limits.h"
#include "host/input/svg_paint.h"
#include "host/input/svg_shapes.h"
#include "host/input/svg_viewport.h"

namespace host::svg {

namespace {

enum class Kind {
  kShape,
  kGroup,
  kViewport,     // a nested <svg>
  kDefinition,   // not drawn where it stands, nothing lost by skipping it
  kUnsupported,  // drawn, but not something the document can hold
};

struct ElementRow {
  std::string_view name;
  Kind kind;
  std::string_view why = {};  // of kUnsupported
};

constexpr ElementRow kElements[] = {
    {"path", Kind::kShape},
    {"rect", Kind::kShape},
    {"circle", Kind::kShape},
    {"ellipse", Kind::kShape},
    {"line", Kind::kShape},
    {"polyline", Kind::kShape},
    {"polygon", Kind::kShape},
    {"g", Kind::kGroup},
    {"a", Kind::kGroup},
    {"svg", Kind::kViewport},
    {"defs", Kind::kDefinition},
    {"symbol", Kind::kDefinition},
    {"clipPath", Kind::kDefinition},
    {"mask", Kind::kDefinition},
    {"marker", Kind::kDefinition},
    {"pattern", Kind::kDefinition},
    {"linearGradient", Kind::kDefinition},
    {"radialGradient", Kind::kDefinition},
    {"filter", Kind::kDefinition},
    {"title", Kind::kDefinition},
    {"desc", Kind::kDefinition},
    {"metadata", Kind::kDefinition},
    {"script", Kind::kDefinition},
    {"style", Kind::kDefinition},  // read before the drawing, for the paint it gives
    {"text", Kind::kUnsupported, "text is not supported"},
    {"image", Kind::kUnsupported, "images are not supported"},
    {"use", Kind::kUnsupported, "references to other elements are not supported"},
    {"foreignObject", Kind::kUnsupported, "foreign content is not supported"},
    {"switch", Kind::kUnsupported, "conditional content is not supported"},
};

// A group that a drawing program uses as a layer: this host's own (id "layer-N" with a
// data-name) or one marked as a layer.
bool IsLayerGroup(const pugi::xml_node& g) {
  const std::string_view id = g.attribute("id").value();
  return (id.starts_with("layer-") && g.attribute("data-name")) ||
         std::strcmp(g.attribute("inkscape:groupmode").value(), "layer") == 0;
}

// Locked in Inkscape: it cannot be selected there, nor here.
bool IsLocked(const pugi::xml_node& element) {
  const std::string_view insensitive = element.attribute("sodipodi:insensitive").value();
  return !insensitive.empty() && insensitive != "false";
}

std::string Tag(std::string_view name) {
  std::string tag = "<";
  tag += name;
  tag += '>';
  return tag;
}

}  // namespace

Importer::Importer(Document& document, const IdIndex& ids, const StyleSheet& sheet,
                   const LineIndex& lines, WarningLog& log, SvgImport& import)
    : document_(document),
      ids_(ids),
      sheet_(sheet),
      lines_(lines),
      log_(log),
      import_(import),
      maker_(document),
      budget_(kMaxSegments) {}

void Importer::Run(const pugi::xml_node& root, const Affine& toPage, const Viewport& viewport) {
  root_ = root;
  Element(root, Context{InheritedStyle{}, toPage, viewport}, nullptr);
}

void Importer::Element(const pugi::xml_node& element, const Context& context, Art* container) {
  std::optional<Children> children;
  try {
    children = Make(element, context, container);
  } catch (const SvgError& error) {
    const int line = lines_.LineOf(element.offset_debug());
    if (line == 0) throw;
    throw SvgError("line " + std::to_string(line) + ": " + error.what());
  }
  if (!children) return;
  for (const pugi::xml_node child : element.children())
    if (child.type() == pugi::node_element) Element(child, children->context, children->container);
}

std::optional<Importer::Children> Importer::Make(const pugi::xml_node& element,
                                                 const Context& context, Art* container) {
  const std::string_view name = element.name();
  const auto* row = std::ranges::find(kElements, name, &ElementRow::name);
  if (row == std::end(kElements)) {
    // Elements of other vocabularies (a drawing program's own, with a prefix) say nothing
    // about the drawing.
    if (name.find(':') == std::string_view::npos)
      Warn(element, Tag(name) + " skipped: unknown element");
    return std::nullopt;
  }
  if (row->kind == Kind::kDefinition) return std::nullopt;
  if (row->kind == Kind::kUnsupported) {
    Warn(element, Tag(name) + " skipped: " + std::string(row->why));
    return std::nullopt;
  }

  std::vector<std::string> problems;
  const ServerColor serverColor = [this](std::string_view id) -> std::optional<Rgb> {
    const auto found = ids_.find(id);
    return found == ids_.end() ? std::nullopt
                               : ServerFlatColor(found->second, [this](std::string_view ref) {
                                   const auto it = ids_.find(ref);
                                   return it == ids_.end() ? pugi::xml_node() : it->second;
                                 }, sheet_);
  };
  const ElementStyle style =
      CascadeStyle(element, context.style, context.viewport, serverColor, sheet_, problems);
  Context inner{style.inherited, context.toPage, context.viewport};
  if (const pugi::xml_attribute transform = element.attribute("transform")) {
    const std::optional<Affine> map = ParseTransform(transform.value());
    if (!map) {
      Warn(element, Tag(name) + " skipped: transform '" + transform.value() + "' is malformed");
      return std::nullopt;
    }
    inner.toPage = inner.toPage * *map;
  }
  if (row->kind == Kind::kViewport && element != root_) {
    ViewportSetup setup = ReadViewport(element, context.viewport, context.viewport);
    problems.insert(problems.end(), setup.problems.begin(), setup.problems.end());
    if (setup.size->width <= 0.0 || setup.size->height <= 0.0) return std::nullopt;
    inner.toPage = inner.toPage * setup.toOuter;
    inner.viewport = setup.content;
    problems.push_back("clipping to the viewport of a nested <svg> is not supported");
  }

  std::optional<Children> children;
  if (row->kind == Kind::kShape)
    Shape(element, inner, style, container, problems);
  else
    children = Container(element, inner, style, container);
  for (std::string& problem : problems) Warn(element, Tag(name) + ": " + problem);
  return children;
}

std::optional<Importer::Children> Importer::Container(const pugi::xml_node& element,
                                                      const Context& inner,
                                                      const ElementStyle& style, Art* container) {
  // The layers of a drawing program become the document's layers, with their names; they
  // and the outermost <svg> hand their art to the current layer, unless they hold something
  // only a group can: an opacity, or being hidden or locked.
  const bool inputLayer = element.parent() == root_ && IsLayerGroup(element);
  if (inputLayer) StartLayer(element);
  const bool locked = IsLocked(element);
  if ((element == root_ || inputLayer) && style.opacity == 1.0 && style.displayed && !locked)
    return Children{inner, container};
  Art& group = maker_.Group(container);
  maker_.SetLook(group, style.opacity, !style.displayed, locked);
  Record(element, group, container);
  return Children{inner, &group};
}

void Importer::Shape(const pugi::xml_node& element, const Context& inner, const ElementStyle& style,
                     Art* container, std::vector<std::string>& problems) {
  const std::string tag = Tag(element.name());
  ShapeOutline shape = *ReadShape(element, inner.viewport, budget_);
  if (shape.outline.empty()) {
    Warn(element,
         tag + " skipped: " + (shape.problem.empty() ? "it draws nothing" : shape.problem));
    return;
  }
  if (!shape.problem.empty()) problems.push_back(shape.problem + "; drawn up to there");
  const auto longest = std::ranges::max_element(
      shape.outline, {}, [](const Subpath& subpath) { return subpath.points.size(); });
  if (longest->points.size() > static_cast<std::size_t>(Document::kMaxSegments)) {
    Warn(element, tag + " skipped: a subpath has more than " +
                      std::to_string(Document::kMaxSegments) + " anchors");
    return;
  }
  ElementStyle drawn = style;
  if (!shape.fillable) drawn.inherited.fill = Paint{};
  const PathStyle paint = ToPathStyle(drawn.inherited, inner.toPage.LengthScale());
  const double opacity = PathOpacity(drawn, problems);
  Art& art = maker_.Shape(shape.outline, inner.toPage, paint, container);
  maker_.SetLook(art, opacity, !style.displayed || !style.inherited.visible, IsLocked(element));
  Record(element, art, container);
}

void Importer::Record(const pugi::xml_node& element, Art& art, Art* container) {
  const ArtHandle handle = Document::HandleOf(art);
  if (!container) import_.art.push_back(handle);
  const pugi::xml_attribute id = element.attribute("id");
  if (id && !import_.ids.try_emplace(id.value(), handle).second)
    Warn(element, "id '" + std::string(id.value()) + "' is used again; it names the first only");
}

void Importer::StartLayer(const pugi::xml_node& element) {
  std::string name = element.attribute("inkscape:label").value();
  if (name.empty()) name = element.attribute("data-name").value();
  if (name.empty()) name = element.attribute("id").value();
  // The first layer of the drawing is the new document's empty first layer, renamed.
  Layer* layer = document_.Layers().size() == 1 && !layerStarted_ && !document_.CurrentLayer().Contents().Bottom()
                     ? document_.Layers().front().get()
                     : nullptr;
  if (!layer && document_.InsertLayer(nullptr, kPlaceAboveAll, &layer) != kStatusOk)
    throw SvgError("cannot add a layer for the drawing's layer '" + name + "'");
  if (!name.empty() && document_.SetLayerName(*layer, name) != kStatusOk)
    throw SvgError("cannot name the layer '" + name + "'");
  layerStarted_ = true;
}

void Importer::Warn(const pugi::xml_node& element, std::string message) {
  log_.Add(std::move(message), lines_.LineOf(element.offset_debug()));
}

}  // namespace host::svg
