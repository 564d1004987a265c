/*
 * Parses the command line's page size and palette file and applies them to a new document. A page
 * size comes either from a table of named sizes or from WIDTHxHEIGHT with a unit suffix that is
 * converted to points. A palette is a GIMP or JSON file whose lines or entries become swatches
 * through HexSwatch and RgbSwatch, with limits on size and count. SetUpDocument then sets the
 * page, adds a frame in the given unit and replaces the tail of the swatch list.
 */
#include "app/document_setup.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <strings.h>

#include "app/file_io.h"
#include "host/output/number_text.h"

namespace app {

namespace {

struct Unit {
  const char* name;
  float points;
};
// Points per unit, at 72 points to the inch, so 1 mm is 72 / 25.4, about 2.835 points.
constexpr Unit kUnits[] = {{"pt", 1.0f}, {"px", 1.0f}, {"pc", 12.0f},
                           {"in", 72.0f}, {"mm", 72.0f / 25.4f}, {"cm", 72.0f / 2.54f}};

struct NamedSize {
  const char* name;
  PageSize size;
};
// Sizes are in points: a4 is 210 by 297 mm, about 595.28 by 841.89.
const NamedSize kNamedSizes[] = {{"letter", {612, 792}}, {"legal", {612, 1008}},
                                 {"tabloid", {792, 1224}}, {"a3", {841.89f, 1190.55f}},
                                 {"a4", {595.28f, 841.89f}}, {"a5", {419.53f, 595.28f}}};

// The whole text must parse as a float, so "12pt" gives nullopt.
std::optional<float> Number(std::string_view text) {
  float v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return v;
}

host::Swatch RgbSwatch(std::string name, int r, int g, int b, const std::string& where) {
  // Each component must lie in 0 to 255; it is then divided by 255 to give the 0 to 1 value
  // MakeColor takes.
  for (int c : {r, g, b})
    if (c < 0 || c > 255) throw std::runtime_error(where + ": colour components go from 0 to 255");
  // An unnamed colour is named by its hex code: 255, 128, 0 gives "#ff8000". hex holds those seven
  // characters and the terminator.
  if (name.empty()) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", r, g, b);
    name = hex;
  }
  return {0, std::move(name), host::MakeColor(kColorThree, r / 255.0f, g / 255.0f, b / 255.0f)};
}

host::Swatch HexSwatch(std::string name, const std::string& hex, const std::string& where) {
  unsigned value = 0;
  // Requires '#' followed by exactly six hex digits: "#ff8000" gives 0xff8000, which is split into
  // 255, 128 and 0.
  const bool ok = hex.size() == 7 && hex[0] == '#' &&
                  std::from_chars(hex.data() + 1, hex.data() + 7, value, 16).ptr == hex.data() + 7;
  if (!ok) throw std::runtime_error(where + ": a colour is written #rrggbb, not '" + hex + "'");
  return RgbSwatch(std::move(name), int(value >> 16), int((value >> 8) & 0xff), int(value & 0xff), where);
}

std::vector<host::Swatch> ParseGimp(const std::string& text, const std::string& file) {
  std::istringstream lines(text);
  std::string line;
  std::getline(lines, line);
  if (!line.starts_with("GIMP Palette")) throw std::runtime_error(file + ": a GIMP palette starts with \"GIMP Palette\"");
  std::vector<host::Swatch> swatches;
  for (int number = 2; std::getline(lines, line); ++number) {
    // A trailing carriage return from CRLF line ends is dropped before the line is read.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto first = line.find_first_not_of(" \t");
    // Blank lines, '#' comments and the Name: and Columns: lines give no swatch.
    if (first == std::string::npos || line[first] == '#' || line.starts_with("Name:") || line.starts_with("Columns:"))
      continue;
    std::istringstream fields(line);
    int r = -1, g = -1, b = -1;
    const std::string where = file + " line " + std::to_string(number);
    if (!(fields >> r >> g >> b)) throw std::runtime_error(where + ": expected \"R G B name\"");
    std::string name;
    // The name is the rest of the line after the three numbers and the spaces before it; it may be
    // empty.
    std::getline(fields >> std::ws, name);
    swatches.push_back(RgbSwatch(name, r, g, b, where));
  }
  return swatches;
}

std::vector<host::Swatch> ParseJson(const std::string& text, const std::string& file) {
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text);
  } catch (const std::exception& e) {
    throw std::runtime_error(file + " is not valid JSON: " + e.what());
  }
  if (!doc.is_array()) throw std::runtime_error(file + " must hold a JSON array of colours");
  std::vector<host::Swatch> swatches;
  for (std::size_t i = 0; i < doc.size(); ++i) {
    const nlohmann::json& entry = doc[i];
    const std::string where = file + " entry " + std::to_string(i + 1);
    // An object needs a string "color". A missing or non-string "name" becomes empty, so the hex
    // code names the colour.
    if (entry.is_object() && entry.contains("color") && entry["color"].is_string()) {
      const std::string name = entry.contains("name") && entry["name"].is_string() ? entry["name"].get<std::string>() : "";
      swatches.push_back(HexSwatch(name, entry["color"].get<std::string>(), where));
    } else if (entry.is_array() && (entry.size() == 3 || entry.size() == 4) && entry[0].is_number_integer() &&
               entry[1].is_number_integer() && entry[2].is_number_integer() &&
               (entry.size() == 3 || entry[3].is_string())) {
      // An array needs three integers and, optionally, a fourth element that is a string and
      // serves as the name.
      swatches.push_back(RgbSwatch(entry.size() == 4 ? entry[3].get<std::string>() : "", entry[0].get<int>(),
                                   entry[1].get<int>(), entry[2].get<int>(), where));
    } else {
      throw std::runtime_error(where + ": expected {\"name\": ..., \"color\": \"#rrggbb\"} or [r, g, b, \"name\"]");
    }
  }
  return swatches;
}

}  // namespace

std::optional<PageSize> ParsePageSize(const std::string& text, std::string* problem) {
  for (const NamedSize& named : kNamedSizes)
    if (strcasecmp(named.name, text.c_str()) == 0) return named.size;
  *problem = "--page-size takes WIDTHxHEIGHT[unit] (unit pt, px, pc, in, mm or cm) or letter, legal, "
             "tabloid, a3, a4, a5; not '" + text + "'";
  // problem is filled before parsing so that every later nullopt carries it, and it is cleared
  // only on success.
  const auto x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  std::string_view rest(text);
  float scale = 1.0f;
  std::string unit;
  // Units are matched at the end of the text, the first listed match wins, and no match means
  // points.
  for (const Unit& known : kUnits) {
    if (rest.ends_with(known.name)) {
      scale = known.points;
      rest.remove_suffix(std::string_view(known.name).size());
      // A pixel is a point here, and is written as one.
      if (known.points != 1.0f) unit = known.name;
      break;
    }
  }
  // x was found in the full text and only a suffix was removed, so it still splits rest:
  // "210x297mm" gives "210" and "297", times about 2.835, about 595.28 by 841.89.
  const auto width = Number(rest.substr(0, x)), height = Number(rest.substr(x + 1));
  if (!width || !height) return std::nullopt;
  PageSize size{*width * scale, *height * scale};
  // Only a unit other than points keeps the sides as given, so that the page can be written in
  // that unit.
  if (!unit.empty()) size = {size.width, size.height, std::string(rest.substr(0, x)),
                             std::string(rest.substr(x + 1)), unit};
  // The test is negated so that a NaN side, which from_chars can parse from "nan", also fails and
  // is refused.
  if (!(size.width > 0 && size.height > 0 && size.width <= kMaxPageSide && size.height <= kMaxPageSide)) {
    *problem = "--page-size: each side must be above 0 and at most " + std::to_string(int(kMaxPageSide)) +
               " points, not '" + text + "'";
    return std::nullopt;
  }
  problem->clear();
  return size;
}

std::vector<host::Swatch> ParsePalette(const std::string& text, bool gimp, const std::string& name) {
  // An empty palette, or one with more than kMaxPaletteColors colours, is refused after parsing.
  std::vector<host::Swatch> swatches = gimp ? ParseGimp(text, name) : ParseJson(text, name);
  if (swatches.empty()) throw std::runtime_error(name + " names no colours");
  if (swatches.size() > kMaxPaletteColors)
    throw std::runtime_error(name + " names more than " + std::to_string(kMaxPaletteColors) + " colours");
  return swatches;
}

std::vector<host::Swatch> ReadPalette(const std::string& path) {
  // ".gpl" in any case selects the GIMP reader; every other name is read as JSON.
  const bool gimp = path.size() >= 4 && strcasecmp(path.c_str() + path.size() - 4, ".gpl") == 0;
  return ParsePalette(ReadBoundedFile(path, kMaxPaletteBytes, "palette"), gimp, path);
}

void SetUpDocument(host::Document& document, const std::optional<PageSize>& page,
                   const std::vector<host::Swatch>& palette) {
  if (page) document.SetPageSize(page->width, page->height);
  // For a page given as 210x297mm, the frame's width and height are "210mm" and "297mm", while its
  // viewBox holds the sides in points.
  if (page && !page->unit.empty()) {
    host::PageFrame frame;
    frame.width = page->givenWidth + page->unit;
    frame.height = page->givenHeight + page->unit;
    std::ostringstream box;
    box << "0 0 ";
    host::output::WriteFloat(box, page->width);
    box << ' ';
    host::output::WriteFloat(box, page->height);
    frame.viewBox = box.str();
    frame.f = page->height;
    document.SetFrame(std::move(frame));
  }
  if (palette.empty()) return;
  const auto& old = document.Swatches();
  // Keeps at most the first two swatches of the current list and appends the palette after them.
  std::vector<host::Swatch> swatches(old.begin(), old.begin() + std::min<std::ptrdiff_t>(2, std::ssize(old)));
  swatches.insert(swatches.end(), palette.begin(), palette.end());
  document.SetSwatches(std::move(swatches));
}

}  // namespace app
