#include "app/filter_run.h"

#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/document_file.h"
#include "host/filter_command.h"
#include "host/input/svg_reader.h"
#include "host/input/svg_selection.h"
#include "host/plugin_library.h"
#include "host/random_source.h"
#include "host/session.h"

namespace app {

namespace {

// What the Error Dialogs, alerts and the driver showed, on standard error; true if anything.
bool ReportWhatTheUserSaw(const host::dialog::Toolkit& toolkit, std::size_t runsBefore) {
  bool any = false;
  for (const std::string& alert : toolkit.Alerts()) {
    std::cerr << "error: " << alert << "\n";
    any = true;
  }
  const auto& runs = toolkit.Runs();
  for (std::size_t i = runsBefore; i < runs.size(); ++i) {
    if (runs[i].name != "Error Dialog") continue;
    std::string message, code;
    for (const auto& item : runs[i].items) {
      if (item.id == 2) message = item.text;
      if (item.id == 3) code = item.text;
    }
    std::cerr << "error: " << message << " (code " << code << ")\n";
    any = true;
  }
  return any;
}

// Reads the drawing into the document and selects the art named by ids (all without ids).
// Warnings go to standard error; false (after a message) when it cannot be used.
bool OpenDrawing(host::Document& document, const std::string& path,
                 const std::vector<std::string>& ids) {
  try {
    const host::SvgImport import = host::ReadSvgFile(path, document);
    for (const host::SvgWarning& warning : import.warnings)
      std::cerr << "warning: " << path << ": " << host::ToString(warning) << "\n";
    const std::vector<std::string> unknown = host::SelectImported(document, import, ids);
    for (const std::string& id : unknown)
      std::cerr << "error: " << path << " has no element with id '" << id << "'\n";
    return unknown.empty();
  } catch (const host::SvgError& e) {
    std::cerr << "error: " << path << ": " << e.what() << "\n";
    return false;
  }
}

}  // namespace

StartedFilter StartFilter(host::Session& session, const FilterInfo& info,
                          const std::string& pluginDir) {
  StartedFilter started;
  started.plugin = host::PluginLibrary::Load(session, PluginPath(info, pluginDir));
  started.plugin->Send(kCallerInterface, kSelectorStartup);
  started.filter = session.Filters().FindByName(info.filterName);
  return started;
}

int ShowAbout(const FilterInfo& filter, const std::string& pluginDir) {
  try {
    host::Session session(0);
    auto plugin = StartFilter(session, filter, pluginDir).plugin;
    const std::size_t before = session.Toolkit().Runs().size();
    plugin->Send(kCallerInterface, kSelectorAbout);
    if (ReportWhatTheUserSaw(session.Toolkit(), 0)) return 1;
    for (std::size_t i = before; i < session.Toolkit().Runs().size(); ++i) {
      const auto& run = session.Toolkit().Runs()[i];
      std::cout << run.title << "\n";
      for (const auto& item : run.items)
        if (item.id != kDialogOkItem && !item.text.empty()) std::cout << "  " << item.text << "\n";
    }
    return 0;
  } catch (const host::LoadError& e) {
    std::cerr << "error: " << e.what() << "\n";
    return 2;
  }
}

int RunFilter(const RunOptions& options) {
  const FilterInfo& info = *options.filter;
  const std::uint64_t seed = options.seed.value_or(host::ClockSeed());
  if (!options.seed) std::cerr << "seed: " << seed << " (repeat this run with --seed " << seed << ")\n";
  try {
    host::Session session(seed);
    if (!options.input.empty() && !OpenDrawing(session.Doc(), options.input, options.select))
      return 2;
    auto [plugin, filter] = StartFilter(session, info, options.pluginDir);
    if (ReportWhatTheUserSaw(session.Toolkit(), 0)) return 1;
    if (!filter) {
      std::cerr << "error: " << info.library << " registered no filter\n";
      return 1;
    }

    // The record the host keeps: from the record file, or new when --set needs one to edit.
    std::vector<std::string> assignments;
    if (options.noDialog) {
      for (const Intent& intent : options.intents) {
        if (intent.kind != Intent::Kind::SetField) {
          std::cerr << "error: --no-dialog takes only --set; the other options act in the dialog\n";
          return 2;
        }
        assignments.push_back(intent.argument);
      }
    }
    const bool stored = !options.recordPath.empty() && std::filesystem::exists(options.recordPath);
    if (stored || !assignments.empty()) {
      std::vector<unsigned char> record(info.layout.size);
      if (stored)
        record = ReadRecord(options.recordPath, info.layout);
      else
        info.fillDefaults(record, session.Doc());
      for (const std::string& assignment : assignments) SetField(record, info.layout, assignment);
      filter->parameters = session.Memory().NewHandle(record.size());
      std::memcpy(*filter->parameters, record.data(), record.size());
    }

    IntentDriver driver(info, options.intents, options.cancel);
    session.Toolkit().SetDriver(&driver);
    const std::size_t before = session.Toolkit().Runs().size();
    const host::CommandResult result =
        host::RunFilterCommand(session, *plugin, *filter, !options.noDialog);
    session.Toolkit().SetDriver(nullptr);
    if (!driver.Error().empty()) {
      std::cerr << "error: " << driver.Error() << " (the dialog was cancelled)\n";
      return 2;
    }
    if (!session.Toolkit().DriverErrors().empty()) {
      for (const std::string& error : session.Toolkit().DriverErrors())
        std::cerr << "error: " << error << "\n";
      return 2;
    }
    if (ReportWhatTheUserSaw(session.Toolkit(), before)) return 1;
    if (session.Doc().RanOutOfMemory()) {
      std::cerr << "error: the run was stopped at the document's bound of "
                << session.Doc().ArtLimit() << " art objects and "
                << (session.Doc().MemoryBudget() >> 20)
                << " MiB of art, segments and undo (out of memory)\n";
      return 1;
    }
    if (result.getParameters == kStatusStop)
      std::cerr << "cancelled: the document and the record stay as they were\n";

    if (!options.output.empty()) WriteDocument(session.Doc(), options.output);
    if (!options.recordPath.empty() && filter->parameters) {
      const auto* bytes = static_cast<const unsigned char*>(*filter->parameters);
      WriteRecord(options.recordPath, {bytes, info.layout.size}, info.layout);
    }
    plugin->Send(kCallerInterface, kSelectorShutdown);
    return 0;
  } catch (const std::runtime_error& e) {  // the plug-in, a record or a document file
    std::cerr << "error: " << e.what() << "\n";
    return 2;
  }
}

}  // namespace app
