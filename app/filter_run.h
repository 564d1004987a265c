// Runs a filter the way the drawing application does (Get Parameters with the plug-in's
// dialog, then Go, or Go alone) and reports what the user would have seen.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/dialog_intents.h"
#include "app/filters.h"
#include "host/plugin_library.h"
#include "host/session.h"

namespace app {

struct RunOptions {
  const FilterInfo* filter = nullptr;
  std::string pluginDir;
  std::optional<std::uint64_t> seed;
  std::string input;              // an SVG drawing to open first; empty: a new document
  std::vector<std::string> select;  // ids of the input's elements to select; empty: all
  std::string recordPath;         // the stored record: read when it exists, then written back
  std::vector<Intent> intents;    // played in the dialog in this order
  bool noDialog = false;          // Go alone; FIELD=VALUE intents then write the record
  bool cancel = false;
  std::string output;             // .svg or .json; empty: no document is written
};

// The plug-in loaded and started in the session, and the filter it registered (null when it
// registered none). Throws host::LoadError when the library cannot be loaded.
struct StartedFilter {
  std::unique_ptr<host::PluginLibrary> plugin;
  host::RegisteredFilter* filter = nullptr;
};
StartedFilter StartFilter(host::Session& session, const FilterInfo& info,
                          const std::string& pluginDir);

// The process exit code: 0 done (or cancelled), 1 the filter reported an error, 2 bad input.
int RunFilter(const RunOptions& options);

// Prints the About box's text; the exit code as RunFilter's.
int ShowAbout(const FilterInfo& filter, const std::string& pluginDir);

}  // namespace app
