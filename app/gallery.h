// The preset gallery: every shape preset run through the dialog as a user would choose it,
// each drawn in its own cell with its name, on one SVG sheet.
#pragma once

#include <cstdint>
#include <string>

namespace app {

// Returns the process exit code, as RunFilter does.
int WriteGallery(const std::string& pluginDir, std::uint64_t seed, const std::string& output);

}  // namespace app
