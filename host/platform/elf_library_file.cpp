// Plug-in libraries on Linux: shared objects whose property list and resources sit in ELF
// sections of their own (resources/embed.cpp), mapped with dlopen.
#include <dlfcn.h>

#include <algorithm>
#include <stdexcept>

#include "host/elf_sections.h"
#include "host/platform/library_file.h"

namespace host::platform {

namespace {
constexpr const char* kPiplSection = ".vt27_pipl";
constexpr const char* kResourceSection = ".vt27_rsrc";
}  // namespace

// Sections absent from the result leave propertyList empty and resources nullopt. Nothing in the
// library runs here.
LibraryFile ReadLibraryFile(const std::string& path) {
  auto sections = ReadElfSections(path, {kPiplSection, kResourceSection});
  LibraryFile file;
  if (const auto pipl = sections.find(kPiplSection); pipl != sections.end())
    file.propertyList = std::move(pipl->second);
  if (const auto resources = sections.find(kResourceSection); resources != sections.end()) {
    const auto& bytes = resources->second;
    // The resource text ends at the first zero byte, or at the section's end if there is none, so
    // bytes after the terminator never reach the JSON parser.
    const auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t(0));
    try {
      file.resources = ParseResources(std::string(bytes.begin(), end));
    } catch (const std::exception& e) {
      // The path is prefixed so the error names the file.
      throw std::runtime_error(path + ": " + e.what());
    }
  }
  return file;
}

void* OpenLibrary(const std::string& path, std::string* error) {
  // RTLD_NOW resolves every symbol at load time, so an unresolved import fails here rather than
  // mid-call. RTLD_LOCAL keeps the plug-in's symbols out of later libraries' symbol lookups.
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) *error = dlerror();
  return library;
}

PluginMainProc FindEntry(void* library, const std::string& name) {
  return reinterpret_cast<PluginMainProc>(dlsym(library, name.c_str()));
}

void CloseLibrary(void* library) { dlclose(library); }

std::vector<std::string> ExportedNames(const std::string& path) {
  return ListExportedSymbols(path);
}

}  // namespace host::platform
