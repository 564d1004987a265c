/*
 * Reads CSS from <style> elements into rules of simple selectors and matches them to elements. A
 * selector is built from types, classes, ids and '*', joined by descendant or child combinators.
 * Add splits each selector list, stores each selector's compounds rightmost first, scores its
 * specificity and files the rule by its rightmost compound. Each rule's declaration block is
 * stored once and shared by index. Matching collects candidate rules from those indexes, keeps
 * those Matches accepts, and orders them by specificity, then source order. Unsupported at-rules
 * and selectors are skipped with a problem noted once. Too many selectors or matching steps throw
 * SvgError.
 */
#include "host/input/svg_style_sheet.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "host/input/svg_diagnostics.h"
#include "host/input/svg_number.h"

namespace host::svg {

namespace {

bool IsNameChar(char c) {
  // Bytes from 0x80 up count as name characters, so UTF-8 class and id names are read whole.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

// The text without its comments; an unclosed comment runs to the end.
std::string WithoutComments(std::string_view css) {
  std::string out;
  out.reserve(css.size());
  for (std::size_t at = 0; at < css.size();) {
    const std::size_t open = css.find("/*", at);
    out.append(css.substr(at, open - at));
    if (open == std::string_view::npos) break;
    const std::size_t close = css.find("*/", open + 2);
    if (close == std::string_view::npos) break;
    at = close + 2;
  }
  return out;
}

// The end of the block that opens at `open` ('{'), past its '}', counting nested blocks;
// the text's end when it is not closed.
std::size_t BlockEnd(std::string_view css, std::size_t open) {
  int depth = 0;
  for (std::size_t at = open; at < css.size(); ++at) {
    // For "{a{b}c}" at 0, depth reaches 2 and returns to 0 at the last '}', giving 7.
    if (css[at] == '{') ++depth;
    if (css[at] == '}' && --depth == 0) return at + 1;
  }
  return css.size();
}

void NoteOnce(std::vector<std::string>& problems, std::string problem) {
  // The problems list may already hold notes from elsewhere, and a repeated message is dropped
  // against those too, so a skipped construct used many times is reported once.
  if (std::ranges::find(problems, problem) == problems.end()) problems.push_back(std::move(problem));
}

// The text of a <style> element: its character data, CDATA sections included.
std::string StyleText(const pugi::xml_node& style) {
  std::string text;
  for (const pugi::xml_node child : style.children())
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
  return text;
}

}  // namespace

std::vector<StyleDeclaration> ParseDeclarations(std::string_view block) {
  std::vector<StyleDeclaration> declarations;
  while (!block.empty()) {
    // find gives npos when there is no ';', so the clamp makes the last declaration run to the
    // end.
    const std::size_t end = std::min(block.find(';'), block.size());
    const std::string_view declaration = block.substr(0, end);
    // Drops the declaration and its ';', or everything when there was none.
    block.remove_prefix(std::min(end + 1, block.size()));
    const std::size_t colon = declaration.find(':');
    // Text without a colon, such as a stray word between semicolons, is dropped.
    if (colon == std::string_view::npos) continue;
    std::string_view value = TrimSpace(declaration.substr(colon + 1));
    bool important = false;
    // "Fill: Red !important" becomes property "fill", value "Red", important. Only the property is
    // lowercased; the value keeps its case.
    if (const std::size_t bang = value.rfind('!'); bang != std::string_view::npos &&
                                                   AsciiLower(TrimSpace(value.substr(bang + 1))) == "important") {
      important = true;
      value = TrimSpace(value.substr(0, bang));
    }
    const std::string_view property = TrimSpace(declaration.substr(0, colon));
    if (!property.empty())
      declarations.push_back({AsciiLower(property), std::string(value), important});
  }
  return declarations;
}

StyleSheet StyleSheet::Read(const pugi::xml_node& root, std::vector<std::string>& problems) {
  StyleSheet sheet;
  // IndexElements has bounded the depth and the count of elements; this walk needs no stack.
  pugi::xml_node node = root;
  // Visits nodes in document order, so sheets are added, and their rules numbered, in the order
  // they appear.
  for (;;) {
    if (node.type() == pugi::node_element && std::strcmp(node.name(), "style") == 0) {
      const std::string_view type = node.attribute("type").value();
      // A <style> with any type other than none given or "text/css" is passed over.
      if (type.empty() || type == "text/css") sheet.Add(StyleText(node), problems);
    }
    // Descends only into elements other than <style>: a style's children are its text and are
    // never searched for further sheets.
    if (const pugi::xml_node child = node.first_child(); child && node.type() == pugi::node_element &&
                                                         std::strcmp(node.name(), "style") != 0) {
      node = child;
      continue;
    }
    while (node != root && !node.next_sibling()) node = node.parent();
    if (node == root) return sheet;
    node = node.next_sibling();
  }
}

void StyleSheet::Add(std::string_view text, std::vector<std::string>& problems) {
  const std::string css = WithoutComments(text);
  const std::string_view all = css;
  for (std::size_t at = 0; at < all.size();) {
    while (at < all.size() && IsSpace(all[at])) ++at;
    if (at >= all.size()) break;
    const std::size_t open = all.find('{', at);
    // An at-rule is skipped to its ';' when that comes before any '{', else through its whole
    // block (nested braces counted), else to the end. "@import x;" resumes after the ';', and
    // "@media print { g {} }" resumes after the outer '}'.
    if (all[at] == '@') {
      const std::size_t semicolon = all.find(';', at);
      NoteOnce(problems, "style sheet: at-rules (@media, @import, ...) are not supported; skipped");
      at = semicolon < open ? semicolon + 1 : open == std::string_view::npos ? all.size() : BlockEnd(all, open);
      continue;
    }
    // Text after the last block that has no '{' ends the sheet.
    if (open == std::string_view::npos) break;
    const std::size_t end = BlockEnd(all, open);
    const std::string_view selectors = all.substr(at, open - at);
    // Leaves out both braces. When the block is unclosed, end is the text's end and its last
    // character is not '}', so the body runs to the end.
    const std::string_view body = all.substr(open + 1, end - open - 1 - (all[end - 1] == '}'));
    at = end;
    std::vector<StyleDeclaration> declarations = ParseDeclarations(body);
    // A rule with no declarations is dropped before its selectors are read, so it notes no
    // problems and uses none of the selector limit.
    if (declarations.empty()) continue;
    // This is the index the declarations will get, because they are pushed only after at least one
    // selector uses it.
    const std::size_t block = blocks_.size();
    bool used = false;
    for (std::string_view rest = selectors; !rest.empty();) {
      const std::size_t comma = std::min(rest.find(','), rest.size());
      const std::string_view selector = TrimSpace(rest.substr(0, comma));
      rest.remove_prefix(std::min(comma + 1, rest.size()));
      // Past the limit the whole read fails; the rule is not merely skipped.
      if (rules_.size() >= kMaxStyleRules)
        throw SvgError("the style sheets hold more than " + std::to_string(kMaxStyleRules) + " selectors");
      // Compounds left to right, then reversed.
      std::vector<Compound> parts(1);
      bool supported = !selector.empty(), childNext = false;
      for (std::size_t i = 0; supported && i < selector.size();) {
        const char c = selector[i];
        // A run of spaces and '>' between compounds is one combinator. It is a child combinator if
        // any '>' is in the run, so "a  >  b" has one child step.
        if (IsSpace(c) || c == '>') {
          if (c == '>') childNext = true;
          ++i;
          const bool last = std::all_of(selector.begin() + static_cast<std::ptrdiff_t>(i), selector.end(),
                                        [](char k) { return IsSpace(k) || k == '>'; });
          // Only combinator characters remain. If they held a '>', childNext stays set and the
          // selector is refused below.
          if (last) break;
          if (IsSpace(selector[i]) || selector[i] == '>') continue;
          if (parts.size() >= kMaxSelectorParts) {
            supported = false;
            break;
          }
          parts.back().childOfNext = childNext;
          parts.emplace_back();
          childNext = false;
          continue;
        }
        // '*' adds nothing, so "*.x" equals ".x" and "*" alone is an empty compound that matches
        // any element.
        if (c == '*') {
          ++i;
          continue;
        }
        const std::size_t start = i + (c == '.' || c == '#');
        std::size_t stop = start;
        while (stop < selector.size() && IsNameChar(selector[stop])) ++stop;
        // A character that starts no name, such as ':' or '[', or a bare '.', makes the selector
        // unsupported.
        if (stop == start) {
          supported = false;
          break;
        }
        const std::string name(selector.substr(start, stop - start));
        Compound& part = parts.back();
        if (c == '.') part.classes.push_back(name);
        else if (c == '#') part.id = name;
        else if (i == start && part.type.empty()) part.type = name;
        else supported = false;
        i = stop;
      }
      if (!supported || childNext) {
        NoteOnce(problems, "style sheet: selector '" + std::string(selector) + "' is not supported; skipped");
        continue;
      }
      // The leftmost compound's flag says nothing; shift so that each flag joins a part to
      // the one on its left.
      std::reverse(parts.begin(), parts.end());
      for (std::size_t i = 0; i + 1 < parts.size(); ++i) parts[i].childOfNext = parts[i + 1].childOfNext;
      parts.back().childOfNext = false;
      Rule rule{std::move(parts), 0, rules_.size(), block};
      // An id weighs 10000, each class 100 and a type 1. So "#m .a g" scores 10101.
      for (const Compound& part : rule.parts)
        rule.specificity += (part.id.empty() ? 0 : 10000) + 100 * static_cast<int>(part.classes.size()) +
                            (part.type.empty() ? 0 : 1);
      // After the reversal, front() is the rightmost compound. The rule is filed under its id,
      // else its first class, else its type, else as universal, so it sits in exactly one bucket.
      const Compound& key = rule.parts.front();
      const std::size_t index = rules_.size();
      if (!key.id.empty()) byId_[key.id].push_back(index);
      else if (!key.classes.empty()) byClass_[key.classes.front()].push_back(index);
      else if (!key.type.empty()) byType_[key.type].push_back(index);
      else universal_.push_back(index);
      rules_.push_back(std::move(rule));
      used = true;
    }
    if (used) blocks_.push_back(std::move(declarations));
  }
}

bool StyleSheet::Matches(const Rule& rule, const pugi::xml_node& element) const {
  // steps bounds this one rule: past kMaxMatchSteps the rule just fails to match. steps_ counts
  // across all matching on the sheet, and past kMaxStyleMatchSteps it throws.
  std::size_t steps = 0;
  const auto compound = [](const Compound& part, const pugi::xml_node& node) {
    // Type and id are compared exactly. An absent id reads as empty and never equals a required
    // id.
    if (!part.type.empty() && part.type != node.name()) return false;
    if (!part.id.empty() && part.id != node.attribute("id").value()) return false;
    const std::string_view classes = node.attribute("class").value();
    // Each required class must be one of the whitespace-separated tokens of the class attribute.
    for (const std::string& name : part.classes) {
      bool found = false;
      for (std::size_t at = 0; !found && at < classes.size();) {
        while (at < classes.size() && IsSpace(classes[at])) ++at;
        std::size_t end = at;
        while (end < classes.size() && !IsSpace(classes[end])) ++end;
        found = classes.substr(at, end - at) == name;
        at = end;
      }
      if (!found) return false;
    }
    return true;
  };
  // One compound, as most rules are: no walk up the tree.
  if (rule.parts.size() == 1) {
    if (++steps_ > kMaxStyleMatchSteps)
      throw SvgError("matching the style sheets' selectors takes more than " +
                     std::to_string(kMaxStyleMatchSteps) + " steps");
    return compound(rule.parts[0], element);
  }
  // Right to left, trying each ancestor for a descendant combinator, within a step budget
  // (a long selector against a deep file could otherwise take exponential time).
  const std::function<bool(std::size_t, const pugi::xml_node&)> match = [&](std::size_t i,
                                                                            const pugi::xml_node& node) {
    if (++steps_ > kMaxStyleMatchSteps)
      throw SvgError("matching the style sheets' selectors takes more than " +
                     std::to_string(kMaxStyleMatchSteps) + " steps");
    if (++steps > kMaxMatchSteps || !compound(rule.parts[i], node)) return false;
    if (i + 1 == rule.parts.size()) return true;
    // Tries ancestors while they are elements. For a child step only the immediate parent is
    // tried; for a descendant step each ancestor is tried in turn, backtracking into the rest of
    // the selector.
    for (pugi::xml_node up = node.parent(); up.type() == pugi::node_element; up = up.parent()) {
      if (match(i + 1, up)) return true;
      if (rule.parts[i].childOfNext || steps > kMaxMatchSteps) return false;
    }
    return false;
  };
  return match(0, element);
}

std::vector<const StyleDeclaration*> StyleSheet::Matching(const pugi::xml_node& element) const {
  // Candidates gather from universal rules and from the buckets of the element's id, each distinct
  // class and its name. Since each rule sits in one bucket, no rule is gathered twice.
  std::vector<std::size_t> candidates = universal_;
  const auto add = [&](const auto& index, std::string_view key) {
    if (const auto found = index.find(std::string(key)); found != index.end())
      candidates.insert(candidates.end(), found->second.begin(), found->second.end());
  };
  if (const pugi::xml_attribute id = element.attribute("id")) add(byId_, id.value());
  std::string_view classes = element.attribute("class").value();
  std::vector<std::string_view> seen;
  while (!classes.empty()) {
    const std::size_t start = std::min(classes.find_first_not_of(" \t\r\n"), classes.size());
    classes.remove_prefix(start);
    const std::size_t end = std::min(classes.find_first_of(" \t\r\n"), classes.size());
    const std::string_view name = classes.substr(0, end);
    classes.remove_prefix(end);
    // Skipping a repeated class keeps "a a" from gathering the same rules, and their declarations,
    // twice.
    if (name.empty() || std::ranges::find(seen, name) != seen.end()) continue;
    seen.push_back(name);
    add(byClass_, name);
  }
  add(byType_, element.name());
  std::erase_if(candidates, [&](std::size_t r) { return !Matches(rules_[r], element); });
  // Ascending order puts the most specific rule last, so it wins in ForEachDeclaration. Order
  // values are unique, so the result does not depend on the sort being stable.
  std::ranges::sort(candidates, [&](std::size_t a, std::size_t b) {
    return std::pair(rules_[a].specificity, rules_[a].order) < std::pair(rules_[b].specificity, rules_[b].order);
  });
  // The pointers refer into the sheet's blocks, so the sheet must outlive them.
  std::vector<const StyleDeclaration*> declarations;
  for (const std::size_t r : candidates)
    for (const StyleDeclaration& declaration : blocks_[rules_[r].block])
      declarations.push_back(&declaration);
  return declarations;
}

}  // namespace host::svg
