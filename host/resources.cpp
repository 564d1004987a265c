/*
 * Parses the two forms in which plug-in data reaches the host. The binary property list is scanned
 * for the kind, the interface version and the entry-point name. The JSON resource text is turned
 * into string and dialog maps, and ResourceSet's lookups return nullptr for an absent id.
 * Property-list errors come back as nullopt with a reason, while JSON errors are thrown as
 * runtime_error.
 */
#include "host/resources.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace host {

namespace {

std::uint32_t ReadU32(std::span<const std::uint8_t> b, std::size_t at) {
  // Little-endian and unchecked: callers must already have verified that four bytes remain at the
  // offset.
  return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
         std::uint32_t(b[at + 3]) << 24;
}

constexpr std::uint32_t Code(const char (&s)[5]) {
  // Packs the first character into the highest byte.
  return std::uint32_t(std::uint8_t(s[0])) << 24 | std::uint32_t(std::uint8_t(s[1])) << 16 |
         std::uint32_t(std::uint8_t(s[2])) << 8 | std::uint32_t(std::uint8_t(s[3]));
}

}  // namespace

std::optional<PropertyList> ParsePropertyList(std::span<const std::uint8_t> bytes,
                                              std::string* error) {
  auto fail = [&](std::string why) -> std::optional<PropertyList> {
    if (error) *error = "property list: " + why;
    return std::nullopt;
  };
  if (bytes.size() < 10) return fail("shorter than its header");
  if (bytes[0] != 1 || bytes[1] != 0) return fail("unknown version");
  // Bytes 2 to 5 of the header are not read; the property count sits at offset 6.
  const std::uint32_t count = ReadU32(bytes, 6);
  PropertyList list;
  std::size_t at = 10;
  for (std::uint32_t i = 0; i < count; ++i) {
    // Each property has a 16-byte header with its key at offset 4 and its data length at offset
    // 12. Comparing against the remaining size avoids overflow.
    if (bytes.size() - at < 16) return fail("property " + std::to_string(i + 1) + " is cut off");
    const std::uint32_t key = ReadU32(bytes, at + 4);
    const std::uint32_t length = ReadU32(bytes, at + 12);
    at += 16;
    if (length > bytes.size() - at) return fail("property data runs past the end");
    const auto data = bytes.subspan(at, length);
    // kind and ivrs count only when their length is exactly four bytes; other lengths are skipped
    // silently. A later duplicate key overwrites an earlier one.
    if (key == Code("kind") && length == 4) list.kind = ReadU32(data, 0);
    if (key == Code("ivrs") && length == 4) list.interfaceVersion = std::int32_t(ReadU32(data, 0));
    if (key == Code("wx86")) {
      std::size_t n = 0;
      while (n < data.size() && data[n] != 0) ++n;
      list.entryName.assign(data.begin(), data.begin() + n);
    }
    // Data is padded to a multiple of four, so a length of 5 advances 8 bytes.
    at += (length + 3) / 4 * 4;
    if (at > bytes.size()) return fail("property padding runs past the end");
  }
  return list;
}

const std::string* ResourceSet::String(int id) const {
  auto it = strings.find(id);
  return it == strings.end() ? nullptr : &it->second;
}

const DialogTemplate* ResourceSet::Dialog(int id) const {
  auto it = dialogs.find(id);
  return it == dialogs.end() ? nullptr : &it->second;
}

ResourceSet ParseResources(std::string_view text) {
  using nlohmann::json;
  ResourceSet set;
  try {
    const json doc = json::parse(text);
    for (const auto& [id, value] : doc.at("strings").items())
      set.strings[std::stoi(id)] = value.get<std::string>();
    for (const json& d : doc.at("dialogs")) {
      DialogTemplate t;
      t.id = d.at("id").get<int>();
      t.title = d.at("title").get<std::string>();
      t.width = d.at("size").at(0).get<int>();
      t.height = d.at("size").at(1).get<int>();
      t.fontName = d.at("font").at(0).get<std::string>();
      t.fontSize = d.at("font").at(1).get<int>();
      // style is given as a hex string, so "40" gives 64.
      t.style = static_cast<std::uint32_t>(std::stoul(d.at("style").get<std::string>(), nullptr, 16));
      for (const json& i : d.at("items")) {
        DialogItemTemplate item;
        item.id = i.at("id").get<int>();
        item.type = i.at("type").get<std::string>();
        // default and text are optional; every other field must be present or at() throws.
        item.isDefault = i.value("default", false);
        for (int k = 0; k < 4; ++k) item.rect[k] = i.at("rect").at(k).get<int>();
        item.text = i.value("text", "");
        t.items.push_back(std::move(item));
      }
      // A repeated id replaces the earlier dialog.
      set.dialogs[t.id] = std::move(t);
    }
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string("resources: ") + e.what());
  }
  return set;
}

}  // namespace host
