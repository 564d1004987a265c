#include "app/version.h"

#include <cstring>

#include "app/filters.h"
#include "host/plugin_library.h"
#include "host/session.h"

#ifndef VT27_VERSION
#error "VT27_VERSION must give the program's version"
#endif

namespace app {

std::string VersionText(const std::string& pluginDir) {
  std::string text = "filterhost " VT27_VERSION;
  host::Session session(0);
  for (const FilterInfo* filter : {&Contoura(), &Morfle()}) {
    text += "\n  " + std::string(filter->library) + std::string(15 - std::strlen(filter->library), ' ');
    try {
      text += host::PluginLibrary::Load(session, PluginPath(*filter, pluginDir))->Path();
    } catch (const host::LoadError& e) {
      text += std::string("not loaded: ") + e.what();
    }
  }
  return text;
}

}  // namespace app
