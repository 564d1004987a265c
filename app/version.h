// What `filterhost --version` prints: the program's version, then each plug-in with the file
// it is loaded from, or why it cannot be.
#pragma once

#include <string>

namespace app {

// pluginDir as --plugin-dir gives it (empty: the usual places).
std::string VersionText(const std::string& pluginDir);

}  // namespace app
