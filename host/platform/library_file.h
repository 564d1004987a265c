// What the host asks of the operating system to use a plug-in library, implemented once per
// platform and chosen by the build: the property list and resources read out of the file
// without running any of its code, the library mapped and its entry found by name, and the
// names it exports.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "api/plugin.h"
#include "host/resources.h"

namespace host::platform {

struct LibraryFile {
  std::vector<std::uint8_t> propertyList;  // empty: the file carries none
  std::optional<ResourceSet> resources;    // nullopt: the file carries none
};

// Throws std::runtime_error, naming the file, when it cannot be read as a library of this
// platform or its resources are malformed.
LibraryFile ReadLibraryFile(const std::string& path);

// The mapped library, or nullptr with *error set to the system's reason.
void* OpenLibrary(const std::string& path, std::string* error);
// The exported function of that name; nullptr when there is none.
PluginMainProc FindEntry(void* library, const std::string& name);
void CloseLibrary(void* library);

// The names the library file exports, sorted. Throws as ReadLibraryFile does.
std::vector<std::string> ExportedNames(const std::string& path);

}  // namespace host::platform
