/*
 * Gives each id of one SVG document a prefix so that the document can sit inside another without
 * clashes. A first walk gathers every id in the tree. A second walk prefixes each id attribute and
 * rewrites each local reference (href, xlink:href, url(#...)) whose target is among the gathered
 * ids. The outer element's children are then printed raw, without the outer element itself.
 */
#include "app/svg_ids.h"

#include <cstring>
#include <pugixml.hpp>
#include <set>
#include <sstream>

namespace app {

namespace {

using Ids = std::set<std::string, std::less<>>;

void CollectIds(const pugi::xml_node& element, Ids& ids) {
  if (const pugi::xml_attribute id = element.attribute("id")) ids.emplace(id.value());
  for (const pugi::xml_node child : element.children())
    if (child.type() == pugi::node_element) CollectIds(child, ids);
}

// value with each url(#id), url('#id') or url("#id") of a known id prefixed.
std::string PrefixUrls(std::string_view value, const Ids& ids, std::string_view prefix) {
  std::string out;
  std::size_t at = 0;
  // Worked case, with ids {a} and prefix c1-: for url(#a) the loop copies url(, finds the id a
  // ending at the ), writes #c1-a and resumes at the ), which gives url(#c1-a). An unknown id, or
  // one with no closing ) or quote, is left as it was, because at stays on the # and the next
  // append copies it unchanged.
  for (std::size_t open; (open = value.find("url(", at)) != std::string_view::npos;) {
    std::size_t hash = open + 4;
    if (hash < value.size() && (value[hash] == '\'' || value[hash] == '"')) ++hash;
    out.append(value.substr(at, hash - at));
    at = hash;
    if (hash >= value.size() || value[hash] != '#') continue;
    const std::size_t end = value.find_first_of(")'\"", hash);
    const std::string_view id = value.substr(hash + 1, end - std::min(end, hash + 1));
    if (end == std::string_view::npos || !ids.contains(id)) continue;
    out += '#';
    out += prefix;
    out += id;
    at = end;
  }
  out.append(value.substr(at));
  return out;
}

void Rename(pugi::xml_node element, const Ids& ids, std::string_view prefix) {
  for (pugi::xml_attribute attribute : element.attributes()) {
    const std::string_view name = attribute.name(), value = attribute.value();
    if (name == "id") {
      attribute.set_value((std::string(prefix) + attribute.value()).c_str());
    } else if ((name == "href" || name == "xlink:href") && value.starts_with('#') &&
               ids.contains(value.substr(1))) {
      attribute.set_value(("#" + std::string(prefix) + std::string(value.substr(1))).c_str());
    } else if (value.find("url(") != std::string_view::npos) {
      attribute.set_value(PrefixUrls(value, ids, prefix).c_str());
    }
  }
  for (pugi::xml_node child : element.children())
    if (child.type() == pugi::node_element) Rename(child, ids, prefix);
}

}  // namespace

std::string ContentWithPrefixedIds(std::string_view svg, std::string_view prefix) {
  pugi::xml_document xml;
  if (!xml.load_buffer(svg.data(), svg.size())) return {};
  const pugi::xml_node root = xml.document_element();
  Ids ids;
  // All ids are gathered before any renaming, because a reference may come before the element it
  // names.
  CollectIds(root, ids);
  Rename(root, ids, prefix);
  std::ostringstream out;
  for (const pugi::xml_node child : root.children())
    child.print(out, "", pugi::format_raw);
  return out.str();
}

}  // namespace app
