// The second pass over a parsed SVG file: its elements become art, in document order.
#pragma once

#include <pugixml.hpp>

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

 private:
  // What an element hands down to its children.
  struct Context {
    InheritedStyle style;
    Affine toPage;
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
  std::optional<Children> Container(const pugi::xml_node& element, const Context& inner,
                                    const ElementStyle& style, Art* container);
  void Shape(const pugi::xml_node& element, const Context& inner, const ElementStyle& style,
             Art* container, std::vector<std::string>& problems);
  void Record(const pugi::xml_node& element, Art& art, Art* container);
  // Makes the drawing program's layer `element` the document's current layer, by its name.
  void StartLayer(const pugi::xml_node& element);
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
  bool layerStarted_ = false;
};

}  // namespace host::svg
