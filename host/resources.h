// What the host reads out of a plug-in library: its property list and its resources (string
// lists and dialog templates). The parsers refuse malformed input with an exception that
// names the problem; nothing here trusts the library.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct PropertyList {
  std::uint32_t kind = 0;          // 'SPEA' for a plug-in the host loads
  std::int32_t interfaceVersion = 0;
  std::string entryName;           // from the 'wx86' property
};

// Parses the property list bytes; nullopt (with *error set) when they are malformed.
std::optional<PropertyList> ParsePropertyList(std::span<const std::uint8_t> bytes,
                                              std::string* error);

// A dialog template item; rect is x, y, width, height in dialog units.
struct DialogItemTemplate {
  int id = 0;
  std::string type;  // a toolkit type name, or "ADM Frame Type"
  bool isDefault = false;
  int rect[4] = {0, 0, 0, 0};
  std::string text;
};

struct DialogTemplate {
  int id = 0;
  std::string title;
  int width = 0, height = 0;  // dialog units
  std::string fontName;
  int fontSize = 0;
  std::uint32_t style = 0;
  std::vector<DialogItemTemplate> items;
};

// Dialog units to pixels for the templates' 8 point dialog font (6 x 13 pixel base units).
inline int DialogUnitsToPixelsX(int du) { return du * 6 / 4; }
inline int DialogUnitsToPixelsY(int du) { return du * 13 / 8; }

struct ResourceSet {
  std::map<int, std::string> strings;  // string resources by identifier
  std::map<int, DialogTemplate> dialogs;

  const std::string* String(int id) const;
  const DialogTemplate* Dialog(int id) const;
};

// Parses the JSON resource text embedded in a library; throws std::runtime_error with a clear
// message when it is malformed.
ResourceSet ParseResources(std::string_view json);

}  // namespace host
