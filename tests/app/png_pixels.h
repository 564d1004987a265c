// Pixels of a PNG file, decoded by libpng, for comparing what a renderer drew.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // row by row, top first
};

// nullopt when the file is missing or not a PNG.
std::optional<Pixels> ReadPng(const std::string& path);

// How many pixels differ by more than `tolerance` in some channel; -1 when the sizes differ.
long DifferingPixels(const Pixels& a, const Pixels& b, int tolerance);

}  // namespace app
