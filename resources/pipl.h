// The property list by which the host recognises a plug-in library: three properties (kind,
// interface version, entry point name), little-endian, 79 bytes. Built at compile time so
// that the same bytes go into the ELF section and into the Windows resource.
#pragma once

#include <array>
#include <cstdint>

namespace resources {

inline constexpr std::size_t kPiplSize = 79;
inline constexpr std::uint32_t FourCC(char a, char b, char c, char d) {
  return (std::uint32_t(std::uint8_t(a)) << 24) | (std::uint32_t(std::uint8_t(b)) << 16) |
         (std::uint32_t(std::uint8_t(c)) << 8) | std::uint32_t(std::uint8_t(d));
}

// entry is "PluginMain"; its property data is the name plus two zero bytes (12 bytes).
constexpr std::array<std::uint8_t, kPiplSize> MakePipl() {
  std::array<std::uint8_t, kPiplSize> b{};
  std::size_t at = 0;
  auto put16 = [&](std::uint16_t v) {
    b[at++] = std::uint8_t(v);
    b[at++] = std::uint8_t(v >> 8);
  };
  auto put32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at++] = std::uint8_t(v >> (8 * i));
  };
  auto property = [&](std::uint32_t key, const std::uint8_t* data, std::uint32_t length) {
    put32(FourCC('A', 'D', 'B', 'E'));
    put32(key);
    put32(0);
    put32(length);
    for (std::uint32_t i = 0; i < length; ++i) b[at++] = data[i];
    for (std::uint32_t i = length; i % 4 != 0; ++i) b[at++] = 0;  // pad to a multiple of 4
  };
  put16(1);  // version
  put32(0);  // reserved
  put32(3);  // property count
  const std::uint32_t kind = FourCC('S', 'P', 'E', 'A');
  const std::uint8_t kindData[4] = {std::uint8_t(kind), std::uint8_t(kind >> 8),
                                    std::uint8_t(kind >> 16), std::uint8_t(kind >> 24)};
  property(FourCC('k', 'i', 'n', 'd'), kindData, 4);
  const std::uint8_t versionData[4] = {2, 0, 0, 0};
  property(FourCC('i', 'v', 'r', 's'), versionData, 4);
  const std::uint8_t entryData[12] = {'P', 'l', 'u', 'g', 'i', 'n', 'M', 'a', 'i', 'n', 0, 0};
  property(FourCC('w', 'x', '8', '6'), entryData, 12);
  b[at++] = 0;  // one zero byte closes the list
  return b;
}

inline constexpr auto kPipl = MakePipl();

}  // namespace resources
