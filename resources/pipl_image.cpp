// The property list as the target's compiler lays out resources::kPipl, alone in section
// .pipl, so that the build can copy those very bytes into the Windows resource "PIPL" 16000.
// The length comes first (32-bit little-endian): the object file may pad the section.
#include "resources/pipl.h"

namespace {

struct PiplImage {
  std::uint32_t length;
  std::array<std::uint8_t, resources::kPiplSize> bytes;
};

[[gnu::section(".pipl"), gnu::used]] constexpr PiplImage kImage{resources::kPiplSize,
                                                                resources::kPipl};

}  // namespace
