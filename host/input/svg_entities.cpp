/*
 * Expands the general entities that an SVG file declares in its DOCTYPE. The internal subset runs
 * from the '[' after "<!DOCTYPE" to the first ']', and ReadDeclarations turns it into a
 * name-to-value map. The text after the subset is then copied, with each "&name;" whose name is in
 * the map replaced by its value. Any other '&' is copied unchanged. The result's size is checked
 * as it grows.
 */
#include "host/input/svg_entities.h"

#include <map>

#include "host/input/svg_diagnostics.h"
#include "host/input/svg_limits.h"
#include "host/input/svg_number.h"

namespace host::svg {

namespace {

using Entities = std::map<std::string, std::string, std::less<>>;

// Any byte of 0x80 or above counts as a name character, so names in UTF-8 pass byte by byte.
bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '.' || c == ':' || static_cast<unsigned char>(c) >= 0x80;
}

// The entities of an internal subset: <!ENTITY name "value"> or with single quotes. Parameter
// entities (%) and external ones (SYSTEM, PUBLIC) are passed over.
Entities ReadDeclarations(std::string_view subset) {
  Entities entities;
  for (std::size_t at = subset.find("<!ENTITY"); at != std::string_view::npos;
       at = subset.find("<!ENTITY", at)) {
    // Skips the eight characters of "<!ENTITY".
    at += 8;
    std::size_t i = at;
    while (i < subset.size() && IsSpace(subset[i])) ++i;
    const std::size_t nameStart = i;
    while (i < subset.size() && IsNameChar(subset[i])) ++i;
    const std::string_view name = subset.substr(nameStart, i - nameStart);
    while (i < subset.size() && IsSpace(subset[i])) ++i;
    // A '%' (parameter entity) leaves the name empty. SYSTEM or PUBLIC puts a letter where the
    // quote should be. Either way the declaration is skipped, and the search goes on after
    // "<!ENTITY".
    if (name.empty() || i >= subset.size() || (subset[i] != '"' && subset[i] != '\'')) continue;
    // The value ends at the next instance of the quote it opened with, so the other kind of quote
    // may appear inside it.
    const std::size_t close = subset.find(subset[i], i + 1);
    // An unclosed value ends the reading, and the declarations read before it are kept.
    if (close == std::string_view::npos) break;
    // The first declaration of a name binds it, as XML says.
    entities.try_emplace(std::string(name), subset.substr(i + 1, close - i - 1));
    // Resuming past the value keeps a "<!ENTITY" written inside a value from being read as a
    // declaration.
    at = close + 1;
  }
  return entities;
}

}  // namespace

std::optional<std::string> ExpandEntities(std::string_view text) {
  const std::size_t doctype = text.find("<!DOCTYPE");
  if (doctype == std::string_view::npos) return std::nullopt;
  // A '>' before any '[' means the DOCTYPE has no internal subset.
  const std::size_t open = text.find_first_of("[>", doctype);
  if (open == std::string_view::npos || text[open] != '[') return std::nullopt;
  const std::size_t close = text.find("]", open);
  if (close == std::string_view::npos) return std::nullopt;
  const Entities entities = ReadDeclarations(text.substr(open + 1, close - open - 1));
  // nullopt tells the caller to parse the original text.
  if (entities.empty()) return std::nullopt;

  // Everything up to the ']' is copied unchanged, so references inside the DOCTYPE are never
  // expanded.
  std::string out(text.substr(0, close));
  for (std::size_t at = close; at < text.size();) {
    const std::size_t amp = text.find('&', at);
    // When no '&' remains, amp is npos, and substr takes the rest of the text before the loop
    // breaks.
    out.append(text.substr(at, amp - at));
    if (amp == std::string_view::npos) break;
    std::size_t end = amp + 1;
    while (end < text.size() && IsNameChar(text[end])) ++end;
    const auto found = end < text.size() && text[end] == ';'
                           ? entities.find(text.substr(amp + 1, end - amp - 1))
                           : entities.end();
    if (found == entities.end()) {
      // An undeclared reference or one without ';', such as "&amp;" when amp is not declared, is
      // copied as is for the XML parser. The scan then resumes just after the '&'.
      out += '&';
      at = amp + 1;
    } else {
      out += found->second;
      // The scan resumes in the source after the ';', so the inserted value is never scanned
      // again.
      at = end + 1;
    }
    // The check runs after every replacement, so expansion stops at the first reference that takes
    // the output past the bound.
    if (out.size() > kMaxFileBytes)
      throw SvgError("the entities of the DOCTYPE expand the file past " +
                     std::to_string(kMaxFileBytes >> 20) + " MiB");
  }
  return out;
}

}  // namespace host::svg
