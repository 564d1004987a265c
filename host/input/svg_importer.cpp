/*
 * Walks the parsed SVG tree from the root and turns each element into document art. Element
 * recurses and adds line numbers to errors, and Make classifies each element, cascades its style
 * and composes its transform. Shapes become paths, groups and layers become groups or pass their
 * members straight through, and everything else is kept as kept art that carries its markup. Each
 * made art gets an ArtSource that records its user transforms and attributes. Record then
 * registers ids and top-level art in import_. root_, layerStarted_ and drawing_ are shared across
 * the whole walk, and warnings go to log_ with their lines.
 */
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

// kDrawn and kUndrawn are both kept whole. Only kDrawn is counted in import_.kept, and only
// kUndrawn at the top of the drawing goes into drawing_.nodes.
enum class Kind {
  kShape,
  kGroup,
  kViewport,  // a nested <svg>
  kDrawn,     // kept as it is: drawn, but not art the host edits
  kUndrawn,   // kept as it is: not drawn where it stands (definitions, metadata, style sheets)
};

struct ElementRow {
  std::string_view name;
  Kind kind;
};

// Elements not listed (other vocabularies' own, unknown ones) draw nothing and are kept.
constexpr ElementRow kElements[] = {
    {"path", Kind::kShape},        {"rect", Kind::kShape},
    {"circle", Kind::kShape},      {"ellipse", Kind::kShape},
    {"line", Kind::kShape},        {"polyline", Kind::kShape},
    {"polygon", Kind::kShape},     {"g", Kind::kGroup},
    {"a", Kind::kGroup},           {"svg", Kind::kViewport},
    {"text", Kind::kDrawn},        {"image", Kind::kDrawn},
    {"use", Kind::kDrawn},         {"foreignObject", Kind::kDrawn},
    {"switch", Kind::kDrawn},
};

Kind KindOf(std::string_view name) {
  // A linear, case-sensitive search: "foreignobject" would not match and would become kUndrawn.
  const auto* row = std::ranges::find(kElements, name, &ElementRow::name);
  return row == std::end(kElements) ? Kind::kUndrawn : row->kind;
}

std::vector<SourceAttribute> Attributes(const pugi::xml_node& element) {
  std::vector<SourceAttribute> attributes;
  for (const pugi::xml_attribute attribute : element.attributes())
    attributes.push_back({attribute.name(), attribute.value()});
  return attributes;
}

// A group that a drawing program uses as a layer: this host's own (id "layer-N" with a
// data-name) or one marked as a layer.
bool IsLayerGroup(const pugi::xml_node& g) {
  const std::string_view id = g.attribute("id").value();
  // This host's own layer needs both the "layer-" id prefix and a data-name attribute. Inkscape's
  // needs groupmode exactly "layer".
  return (id.starts_with("layer-") && g.attribute("data-name")) ||
         std::strcmp(g.attribute("inkscape:groupmode").value(), "layer") == 0;
}

// Locked in Inkscape: it cannot be selected there, nor here.
bool IsLocked(const pugi::xml_node& element) {
  const std::string_view insensitive = element.attribute("sodipodi:insensitive").value();
  // Any non-empty value other than "false", such as "true" or "1", locks the element.
  return !insensitive.empty() && insensitive != "false";
}

std::string Tag(std::string_view name) {
  std::string tag = "<";
  tag += name;
  tag += '>';
  return tag;
}

}  // namespace

std::string Markup(const pugi::xml_node& node) {
  // Appends to a string directly: every path of a large drawing passes through here.
  struct Appender : pugi::xml_writer {
    std::string text;
    void write(const void* data, std::size_t size) override {
      text.append(static_cast<const char*>(data), size);
    }
  } appender;
  // format_raw with an empty indent prints the node without added indentation or line breaks.
  node.print(appender, "", pugi::format_raw);
  return std::move(appender.text);
}

// budget_ starts at kMaxSegments and is handed to every ReadShape call of this import.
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
  // root_ must be set before the walk, because Make and Container compare elements against it.
  root_ = root;
  drawing_.attributes = Attributes(root);
  Element(root, Context{InheritedStyle{}, toPage, Affine{}, viewport}, nullptr);
}

// Only Make is inside the try, so an error thrown by a child is already prefixed by the child's
// own call and passes through here unchanged.
void Importer::Element(const pugi::xml_node& element, const Context& context, Art* container) {
  std::optional<Children> children;
  try {
    children = Make(element, context, container);
  } catch (const SvgError& error) {
    const int line = lines_.LineOf(element.offset_debug());
    // A line of 0 means lines are unknown, so the error is rethrown without a prefix.
    if (line == 0) throw;
    throw SvgError("line " + std::to_string(line) + ": " + error.what());
  }
  // nullopt means the element was kept whole or made into a shape, and its children are not walked
  // as art.
  if (!children) return;
  // Only element and comment children are visited; other node types among a container's members
  // make no art.
  for (const pugi::xml_node child : element.children()) {
    if (child.type() == pugi::node_element)
      Element(child, children->context, children->container);
    else if (child.type() == pugi::node_comment)
      Keep(child, children->context, children->container, false);
  }
}

std::optional<Importer::Children> Importer::Make(const pugi::xml_node& element,
                                                 const Context& context, Art* container) {
  const std::string_view name = element.name();
  const Kind kind = KindOf(name);
  if (kind == Kind::kDrawn || kind == Kind::kUndrawn) {
    Keep(element, context, container, kind == Kind::kDrawn);
    return std::nullopt;
  }

  std::vector<std::string> problems;
  // Resolves a paint server id to a flat colour, looking up the ids it references in the same
  // index. An unknown id gives nullopt.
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
  Context inner{style.inherited, context.toPage, context.user, context.viewport};
  if (const pugi::xml_attribute transform = element.attribute("transform")) {
    const std::optional<Affine> map = ParseTransform(transform.value());
    // A malformed transform keeps the whole element, drawn, rather than guessing its placement.
    if (!map) {
      Warn(element, Tag(name) + " kept as it is: transform '" + transform.value() +
                        "' is malformed");
      Keep(element, context, container, true);
      return std::nullopt;
    }
    // Both maps take the element's transform on the right, so each stays the composition of every
    // transform from the root down.
    inner.toPage = inner.toPage * *map;
    inner.user = inner.user * *map;
  }
  // The root <svg> is excluded because its viewport arrives through Run's toPage and viewport.
  if (kind == Kind::kViewport && element != root_) {
    ViewportSetup setup = ReadViewport(element, context.viewport, context.viewport);
    problems.insert(problems.end(), setup.problems.begin(), setup.problems.end());
    // A width or height of zero or less keeps the nested <svg> whole, and none of its content
    // becomes art.
    if (setup.size->width <= 0.0 || setup.size->height <= 0.0) {
      Keep(element, context, container, true);
      return std::nullopt;
    }
    inner.toPage = inner.toPage * setup.toOuter;
    inner.user = inner.user * setup.toOuter;
    inner.viewport = setup.content;
    // The content is still drawn, only without the clip.
    problems.push_back("clipping to the viewport of a nested <svg> is not supported");
  }

  std::optional<Children> children;
  if (kind == Kind::kShape)
    Shape(element, context, inner, style, container, problems);
  else
    children = Container(element, context, inner, style, container);
  // Problems are reported after the art is made, each prefixed with the element's tag.
  for (std::string& problem : problems) Warn(element, Tag(name) + ": " + problem);
  return children;
}

std::optional<Importer::Children> Importer::Container(const pugi::xml_node& element,
                                                      const Context& outer, const Context& inner,
                                                      const ElementStyle& style, Art* container) {
  // The layers of a drawing program become the document's layers, with their names; they
  // and the outermost <svg> hand their art to the current layer, unless they hold something
  // only a group can: an opacity, or being hidden or locked. Such a group has a source without a name:
  // its look is written by the element it stands for, so it is written as its members alone.
  const bool inputLayer = element.parent() == root_ && IsLayerGroup(element);
  if (inputLayer) StartLayer(element, outer, inner);
  const bool standsIn = element == root_ || inputLayer;
  const bool locked = IsLocked(element);
  // Passing through sends the members straight into container, and no group or source is made for
  // this element.
  if (standsIn && style.opacity == 1.0 && style.displayed && !locked)
    return Children{inner, container};
  Art& group = maker_.Group(container);
  maker_.SetLook(group, style.opacity, !style.displayed, locked);
  auto source = std::make_shared<ArtSource>();
  source->parent = outer.user;
  source->inner = inner.user;
  if (!standsIn) {
    source->name = element.name();
    source->attributes = Attributes(element);
  } else {
    source->parent = source->inner;
  }
  Record(element, group, container, std::move(source));
  return Children{inner, &group};
}

void Importer::Shape(const pugi::xml_node& element, const Context& outer, const Context& inner,
                     const ElementStyle& style, Art* container,
                     std::vector<std::string>& problems) {
  const std::string tag = Tag(element.name());
  ShapeOutline shape = *ReadShape(element, inner.viewport, budget_);
  // An empty outline keeps the element whole and drawn. The warning gives ReadShape's problem if
  // it reported one.
  if (shape.outline.empty()) {
    Warn(element,
         tag + " kept as it is: " + (shape.problem.empty() ? "it draws nothing" : shape.problem));
    Keep(element, outer, container, true);
    return;
  }
  if (!shape.problem.empty()) problems.push_back(shape.problem + "; drawn up to there");
  const auto longest = std::ranges::max_element(
      shape.outline, {}, [](const Subpath& subpath) { return subpath.points.size(); });
  // A subpath longer than Document::kMaxSegments keeps the whole element rather than splitting the
  // subpath.
  if (longest->points.size() > static_cast<std::size_t>(Document::kMaxSegments)) {
    Warn(element, tag + " kept as it is: a subpath has more than " +
                      std::to_string(Document::kMaxSegments) + " anchors");
    Keep(element, outer, container, true);
    return;
  }
  ElementStyle drawn = style;
  // A shape that cannot be filled gets a default Paint as its fill.
  if (!shape.fillable) drawn.inherited.fill = Paint{};
  // The stroke width scales with the page map's LengthScale.
  const PathStyle paint = ToPathStyle(drawn.inherited, inner.toPage.LengthScale());
  const double opacity = PathOpacity(drawn, problems);
  Art& art = maker_.Shape(shape.outline, inner.toPage, paint, container);
  // The art is hidden when the element is not displayed or not visible.
  maker_.SetLook(art, opacity, !style.displayed || !style.inherited.visible, IsLocked(element));
  std::shared_ptr<ArtSource> source = Source(element, outer, inner);
  // What the host ignores stays among the attributes a path written anew keeps; what it
  // approximates (a paint, path data read up to an error) would be lost.
  std::ranges::copy_if(problems, std::back_inserter(source->losses), [](const std::string& p) {
    return !p.ends_with(" is not supported; ignored");
  });
  Record(element, art, container, std::move(source));
}

std::shared_ptr<ArtSource> Importer::Source(const pugi::xml_node& node, const Context& outer,
                                            const Context& inner) const {
  auto source = std::make_shared<ArtSource>();
  // Comment nodes have no name, so they are named "#comment".
  source->name = node.type() == pugi::node_comment ? "#comment" : node.name();
  source->markup = Markup(node);
  source->attributes = Attributes(node);
  source->parent = outer.user;
  source->inner = inner.user;
  return source;
}

void Importer::Keep(const pugi::xml_node& node, const Context& context, Art* container,
                    bool drawn) {
  std::shared_ptr<ArtSource> source = Source(node, context, context);
  // What stands at the top of the drawing and draws nothing stays there, between the layers.
  if (!container && node.parent() == root_ && !drawn) {
    drawing_.nodes.push_back({std::move(source->markup), LayersBefore()});
    return;
  }
  if (drawn) {
    // The counts are per element name, in the order each name is first kept.
    const auto counted = std::ranges::find(import_.kept, source->name,
                                           &std::pair<std::string, int>::first);
    if (counted == import_.kept.end())
      import_.kept.emplace_back(source->name, 1);
    else
      ++counted->second;
  }
  Art* kept = nullptr;
  // NewKeptArt takes the source, so Record is given none to set.
  if (document_.NewKeptArt(source, container, &kept) != kStatusOk)
    throw SvgError("the document refused to keep " + Tag(source->name));
  // Comments are not recorded, so they never enter import_.art or import_.ids.
  if (node.type() == pugi::node_element) Record(node, *kept, container, nullptr);
}

std::size_t Importer::LayersBefore() const {
  // Before any layer has started, top-level nodes come before all layers.
  if (!layerStarted_) return 0;
  const auto& layers = document_.Layers();
  for (std::size_t i = 0; i < layers.size(); ++i)
    if (layers[i].get() == &document_.CurrentLayer()) return i + 1;
  // If the current layer is not among the layers, the node goes after all of them.
  return layers.size();
}

void Importer::Record(const pugi::xml_node& element, Art& art, Art* container,
                      std::shared_ptr<ArtSource> source) {
  if (source) {
    // Record runs after the art's segments and look are set, so the fingerprint reflects the
    // finished art.
    source->fingerprint = ArtFingerprint(art);
    if (document_.SetSource(art, std::move(source)) != kStatusOk)
      throw SvgError("the document refused the source of " + Tag(element.name()));
  }
  const ArtHandle handle = Document::HandleOf(art);
  // Only art with no container, the top level of the import, is listed in import_.art.
  if (!container) import_.art.push_back(handle);
  const pugi::xml_attribute id = element.attribute("id");
  // The first element with an id keeps it; each later one is warned about and not registered.
  if (id && !import_.ids.try_emplace(id.value(), handle).second)
    Warn(element, "id '" + std::string(id.value()) + "' is used again; it names the first only");
}

void Importer::StartLayer(const pugi::xml_node& element, const Context& outer,
                          const Context& inner) {
  // The name comes from inkscape:label if set, then data-name, then id.
  std::string name = element.attribute("inkscape:label").value();
  if (name.empty()) name = element.attribute("data-name").value();
  if (name.empty()) name = element.attribute("id").value();
  // The first layer of the drawing is the new document's empty first layer, renamed.
  Layer* layer = document_.Layers().size() == 1 && !layerStarted_ && !document_.CurrentLayer().Contents().Bottom()
                     ? document_.Layers().front().get()
                     : nullptr;
  if (!layer && document_.InsertLayer(nullptr, kPlaceAboveAll, &layer) != kStatusOk)
    throw SvgError("cannot add a layer for the drawing's layer '" + name + "'");
  // An empty name leaves the layer's existing name unchanged.
  if (!name.empty() && document_.SetLayerName(*layer, name) != kStatusOk)
    throw SvgError("cannot name the layer '" + name + "'");
  auto source = std::make_shared<ArtSource>();
  source->name = element.name();
  source->attributes = Attributes(element);
  source->parent = outer.user;
  source->inner = inner.user;
  if (document_.SetLayerSource(*layer, std::move(source)) != kStatusOk)
    throw SvgError("cannot keep the layer '" + name + "'");
  // layerStarted_ is set only once the layer is fully set up, and LayersBefore relies on it.
  layerStarted_ = true;
}

void Importer::Warn(const pugi::xml_node& element, std::string message) {
  // The warning's line is 0 when lines_ knows no lines.
  log_.Add(std::move(message), lines_.LineOf(element.offset_debug()));
}

}  // namespace host::svg
