// The CSS style sheets of an SVG file (<style> elements, wherever they are): rules of type,
// class, id and universal selectors, compound ("rect.a"), in lists, joined by descendant and
// child combinators, with their specificity, source order and "!important".
#pragma once

#include <cstddef>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/input/svg_limits.h"

namespace host::svg {

struct StyleDeclaration {
  std::string property, value;
  bool important = false;
};

class StyleSheet {
 public:
  // Reads the text of every <style> element under root (and root itself), in document order.
  // What the reader does not understand (other selectors, at-rules) is skipped, each kind
  // noted once in problems.
  static StyleSheet Read(const pugi::xml_node& root, std::vector<std::string>& problems);

  // Adds the rules of one sheet's text, after those read so far.
  void Add(std::string_view css, std::vector<std::string>& problems);

  bool Empty() const { return rules_.empty(); }

  // The declarations that apply to element, in the order they apply (lowest specificity and
  // earliest first; "!important" ones go after the others in the cascade). Throws SvgError when
  // matching the file's elements has taken more than kMaxStyleMatchSteps steps in all.
  std::vector<const StyleDeclaration*> Matching(const pugi::xml_node& element) const;

 private:
  struct Compound {
    std::string type;  // empty: any
    std::string id;
    std::vector<std::string> classes;
    bool childOfNext = false;  // joined to the compound on its left by '>', not by space
  };
  struct Rule {
    std::vector<Compound> parts;  // right to left: parts[0] is the element itself
    int specificity = 0;
    std::size_t order = 0;
    std::size_t block = 0;  // of blocks_
  };

  bool Matches(const Rule& rule, const pugi::xml_node& element) const;

  mutable std::size_t steps_ = 0;  // of matching, over the whole file
  std::vector<Rule> rules_;
  std::vector<std::vector<StyleDeclaration>> blocks_;
  // Rules by the rightmost compound's id, class, or type; the rest apply to any element.
  std::unordered_map<std::string, std::vector<std::size_t>> byId_, byClass_, byType_;
  std::vector<std::size_t> universal_;
};

// The declarations of a declaration block ("fill: red; stroke: blue !important").
std::vector<StyleDeclaration> ParseDeclarations(std::string_view block);

}  // namespace host::svg
