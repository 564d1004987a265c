// Runs a filter the way the drawing application does (Get Parameters with the plug-in's
// dialog, then Go, or Go alone) and reports what the user would have seen.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/dialog_intents.h"
#include "app/document_setup.h"
#include "app/filters.h"
#include "host/output/write_svg.h"
#include "host/plugin_library.h"
#include "host/session.h"

namespace app {

struct RunOptions {
  const FilterInfo* filter = nullptr;
  std::string pluginDir;
  std::optional<std::uint64_t> seed;
  std::string input;              // an SVG drawing to open first ("-": standard input); empty: a new document
  std::optional<PageSize> pageSize;  // of the new document (not with an input)
  std::string swatchesPath;       // a palette file for the document's swatches; empty: the defaults
  std::vector<std::string> select;  // ids of the input's elements to select; empty: all
  bool makeCompound = false;      // join the selected paths into one compound path before the run
  std::string recordPath;         // the stored record: read when it exists, then written back
  std::vector<Intent> intents;    // played in the dialog in this order
  bool noDialog = false;          // Go alone; FIELD=VALUE intents then write the record
  bool cancel = false;
  std::string output;             // .svg or .json ("-": standard output); empty: no document is written
  std::string format;             // "svg" or "json" for the output; empty: by its extension
  host::output::NumberFormat numbers;  // how the output prints lengths; exact by default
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
// Outputs are checked before the run and written through temporary files afterwards; the
// record is written back unless the dialog was cancelled.
int RunFilter(const RunOptions& options);

// What is wrong with the options' outputs and files before anything runs (an output that
// cannot be written, -o and --record naming one file, --page-size with an input); empty when
// nothing is.
std::string OptionsProblem(const RunOptions& options);

// How a run that succeeded ended.
struct RunOutcome {
  bool cancelled = false;
  host::SvgArtIds ids;  // the input's element ids, on the art that survived the run
};

// Runs the filter as RunFilter does, without writing anything, and hands the session to `use`
// after a run that succeeded (cancelled included); `use` returns the exit code. Messages go to
// standard error as RunFilter's.
int RunFilterInSession(const RunOptions& options,
                       const std::function<int(host::Session&, const RunOutcome&)>& use);

// Prints the About box's text; the exit code as RunFilter's.
int ShowAbout(const FilterInfo& filter, const std::string& pluginDir);

}  // namespace app
