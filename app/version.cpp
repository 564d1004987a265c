/*
 * Builds the version text: the version, then one line per filter with its library name padded to
 * 15 columns and either the loaded file's path or the load error.
 */
#include "app/version.h"

#include <iomanip>
#include <sstream>

#include "app/filters.h"
#include "host/plugin_library.h"
#include "host/session.h"

#ifndef VT27_VERSION
#error "VT27_VERSION must give the program's version"
#endif

namespace app {

std::string VersionText(const std::string& pluginDir) {
  std::ostringstream text;
  text << "filterhost " VT27_VERSION;
  host::Session session(0);
  for (const FilterInfo* filter : {&Contoura(), &Morfle()}) {
    text << "\n  " << std::left << std::setw(15) << filter->library;
    // Only LoadError is caught; any other exception leaves VersionText.
    try {
      text << host::PluginLibrary::Load(session, PluginPath(*filter, pluginDir))->Path();
    } catch (const host::LoadError& e) {
      text << "not loaded: " << e.what();
    }
  }
  return text.str();
}

}  // namespace app
