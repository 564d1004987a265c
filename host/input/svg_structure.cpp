/*
 * Walks the parsed tree once, without recursion, counting elements and comments and tracking
 * depth. It throws SvgError as soon as either bound is passed, so later recursive passes can rely
 * on both. It also records the first element of each id.
 */
#include "host/input/svg_structure.h"

#include <string>

#include "host/input/svg_limits.h"

namespace host::svg {

namespace {

[[noreturn]] void Refuse(const std::string& what, const pugi::xml_node& at,
                         const LineIndex& lines) {
  // The line is prefixed only when LineOf gives a positive number; otherwise the message stands
  // alone.
  const int line = lines.LineOf(at.offset_debug());
  throw SvgError((line > 0 ? "line " + std::to_string(line) + ": " : std::string()) + what);
}

}  // namespace

IdIndex IndexElements(const pugi::xml_node& root, const LineIndex& lines) {
  IdIndex ids;
  std::size_t elements = 0;
  // The root is level 1; depth rises on each step down and falls on each step back up.
  int depth = 1;
  pugi::xml_node node = root;
  for (;;) {
    // Comments count with the elements: the document keeps each of them as art.
    if (node.type() == pugi::node_comment && ++elements > kMaxElements)
      Refuse("more than " + std::to_string(kMaxElements) + " elements", node, lines);
    if (node.type() == pugi::node_element) {
      if (++elements > kMaxElements)
        Refuse("more than " + std::to_string(kMaxElements) + " elements", node, lines);
      if (depth > kMaxDepth)
        Refuse("elements nested more than " + std::to_string(kMaxDepth) + " levels deep", node,
               lines);
      // try_emplace keeps the first element of an id that is used twice. Keys are views into the
      // parsed document's text, so the index must not outlive it.
      if (const pugi::xml_attribute id = node.attribute("id")) ids.try_emplace(id.value(), node);
    }
    if (const pugi::xml_node child = node.first_child()) {
      node = child;
      ++depth;
      continue;
    }
    // Climbs until a node has a next sibling. Reaching root ends the walk, so siblings of root are
    // never visited.
    while (node != root && !node.next_sibling()) {
      node = node.parent();
      --depth;
    }
    if (node == root) return ids;
    node = node.next_sibling();
  }
}

}  // namespace host::svg
