// How a new document is set up from the command line: its page size and its swatch list.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/document/document.h"

namespace app {

struct PageSize {
  float width;   // points
  float height;
  // As given, when in a unit other than points ("210", "297", "mm"): the page is written in it.
  std::string givenWidth = {}, givenHeight = {}, unit = {};
};

// The largest page side accepted, in points (about 5.7 m, the drawing application's limit).
constexpr float kMaxPageSide = 16383.0f;

// "WIDTHxHEIGHT[unit]" (unit pt, the default, px (one point), pc, in, mm or cm), or a named
// size: letter, legal, tabloid, a3, a4, a5 (case-insensitive). nullopt with *problem set for
// anything else, or for a side not above 0 or above kMaxPageSide.
std::optional<PageSize> ParsePageSize(const std::string& text, std::string* problem);

// The most colours a palette file may name, and the most bytes it may hold.
constexpr std::size_t kMaxPaletteColors = 4096;
constexpr std::size_t kMaxPaletteBytes = 1 << 20;

// The named colours of a palette file: a GIMP palette (*.gpl: "R G B name" lines after the
// "GIMP Palette" header) or JSON (an array of {"name": ..., "color": "#rrggbb"}, or of
// [r, g, b] 0 to 255 with an optional fourth element, the name). Throws FileError or
// std::runtime_error naming the file and the line or entry at fault.
std::vector<host::Swatch> ReadPalette(const std::string& path);
std::vector<host::Swatch> ParsePalette(const std::string& text, bool gimp, const std::string& name);

// Sets the page size (written in the unit it was given in) and replaces the swatches after "[None]" and "[Registration]" (which every
// swatch list starts with) by the palette's, when given.
void SetUpDocument(host::Document& document, const std::optional<PageSize>& page,
                   const std::vector<host::Swatch>& palette);

}  // namespace app
