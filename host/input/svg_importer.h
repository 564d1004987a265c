// The second pass over a parsed SVG file: its elements become art, in document order.
#pragma once

#include <pugixml.hpp>

#include <memory>

#include "host/document/document.h"
#include "host/input/svg_art_maker.h"
#include "host/input/svg_diagnostics.h"
#include "host/input/svg_outline.h"
#include "host/input/svg_reader.h"
#include "host/input/svg_structure.h"
#include "host/input/svg_style.h"
#include "host/input/svg_transform.h"
#include "host/input/svg_units.h"

namespace host::svg {

// The node (element, comment, DOCTYPE ...) as XML, as it came.
std::string Markup(const pugi::xml_node& node);

// Adds the art of an SVG file to the current layer and records it in an import. Recursive:
// IndexElements has bounded the depth. Throws SvgError, with the line of the element, for
// what the file may not ask (numbers and coordinates out of range, too many segments); the
// caller rolls the document back.
class Importer {
 public:
  Importer(Document& document, const IdIndex& ids, const StyleSheet& sheet, const LineIndex& lines,
           WarningLog& log, SvgImport& import);

  // root's content mapped by toPage, percentages referring to viewport.
  void Run(const pugi::xml_node& root, const Affine& toPage, const Viewport& viewport);
  // What the run kept of the outermost <svg>.
  DrawingSource TakeDrawing() { return std::move(drawing_); }

 private:
  // What an element hands down to its children.
  struct Context {
    InheritedStyle style;
    Affine toPage;
    Affine user;  // to the outermost <svg>'s user space
    Viewport viewport;
  };
  // Where a container's children go.
  struct Children {
    Context context;
    Art* container;
  };

  void Element(const pugi::xml_node& element, const Context& context, Art* container);
  // The element's own art; where its children go when it is a container.
  std::optional<Children> Make(const pugi::xml_node& element, const Context& context,
                               Art* container);
  // outer: what the element's parent hands down; inner: what the element hands its children.
  std::optional<Children> Container(const pugi::xml_node& element, const Context& outer,
                                    const Context& inner, const ElementStyle& style,
                                    Art* container);
  void Shape(const pugi::xml_node& element, const Context& outer, const Context& inner,
             const ElementStyle& style, Art* container, std::vector<std::string>& problems);
  std::shared_ptr<ArtSource> Source(const pugi::xml_node& node, const Context& outer,
                                    const Context& inner) const;
  // Keeps node (an element or a comment) as it is: as kept art in container (or the current
  // layer), or, for what draws nothing at the top of the drawing, beside the layers. Drawn
  // elements are counted in the import's kept list.
  void Keep(const pugi::xml_node& node, const Context& context, Art* container, bool drawn);
  // The document's layers that the drawing's top-level nodes so far come after.
  std::size_t LayersBefore() const;
  // Records art's source (with art's fingerprint) and the element's id.
  void Record(const pugi::xml_node& element, Art& art, Art* container,
              std::shared_ptr<ArtSource> source);
  // Makes the drawing program's layer `element` the document's current layer, by its name.
  void StartLayer(const pugi::xml_node& element, const Context& outer, const Context& inner);
  void Warn(const pugi::xml_node& element, std::string message);

  Document& document_;
  const IdIndex& ids_;
  const StyleSheet& sheet_;
  const LineIndex& lines_;
  WarningLog& log_;
  SvgImport& import_;
  ArtMaker maker_;
  SegmentBudget budget_;
  pugi::xml_node root_;
  DrawingSource drawing_;
  bool layerStarted_ = false;
};

}  // namespace host::svg
