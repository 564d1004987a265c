/*
 * Runs one filter plug-in in a fresh host session, driven by command-line options, and reports on
 * standard error what a user would have seen. OptionsProblem checks outputs and files before
 * anything runs. RunFilterInSession then seeds the session, opens and selects the input drawing,
 * and can join paths and set up the page or swatches. It then starts the plug-in, installs a
 * stored, defaulted or --set record, and plays the intents through an IntentDriver while the
 * filter command runs. Finally it hands the session to a callback. RunFilter is the callback user
 * that writes the document and the record, and ShowAbout reuses StartFilter to print the About
 * box.
 */
#include "app/filter_run.h"

#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/document_file.h"
#include "app/file_io.h"
#include "host/document/compound_paths.h"
#include "host/filter_command.h"
#include "host/input/svg_limits.h"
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
  // Every alert the toolkit holds is printed whatever runsBefore is; only the dialog runs are
  // limited to those from runsBefore on.
  for (const std::string& alert : toolkit.Alerts()) {
    std::cerr << "error: " << alert << "\n";
    any = true;
  }
  const auto& runs = toolkit.Runs();
  for (std::size_t i = runsBefore; i < runs.size(); ++i) {
    // Only the host's Error Dialog counts as an error; the filter's own dialog runs are skipped.
    if (runs[i].name != "Error Dialog") continue;
    std::string message, code;
    // Item 2 carries the message and item 3 the code; a missing item leaves its string empty, and
    // the line is still printed.
    for (const auto& item : runs[i].items) {
      if (item.id == 2) message = item.text;
      if (item.id == 3) code = item.text;
    }
    std::cerr << "error: " << message << " (code " << code << ")\n";
    any = true;
  }
  return any;
}

// Reads the drawing ("-": standard input) into the document and selects the art named by
// ids (all without ids). Warnings go to standard error; false (after a message) when it cannot
// be used.
bool OpenDrawing(host::Document& document, const std::string& path,
                 const std::vector<std::string>& ids, bool needsEditableArt,
                 host::SvgImport& imported) {
  // The label used in every message, so standard input is not shown as "-".
  const std::string name = path == "-" ? "standard input" : path;
  try {
    // A regular file only, so that a FIFO or a device is refused instead of waited on.
    const host::SvgImport& import = imported = host::ReadSvg(
        path == "-" ? ReadBoundedStdin(host::svg::kMaxFileBytes, "the drawing")
                    : ReadBoundedFile(path, host::svg::kMaxFileBytes, "the drawing"),
        document);
    // Warnings are only printed; they never make the drawing unusable.
    for (const host::SvgWarning& warning : import.warnings)
      std::cerr << "warning: " << name << ": " << host::ToString(warning) << "\n";
    const std::string kept = host::KeptSummary(import);
    if (!kept.empty()) std::cerr << "note: " << name << ": kept as it is: " << kept << "\n";
    // Each returned string is one refusal (such as an unknown id); any refusal fails the whole
    // open, after all of them are printed.
    const std::vector<std::string> refused = host::SelectImported(document, import, ids);
    for (const std::string& reason : refused) std::cerr << "error: " << name << " " << reason << "\n";
    if (!refused.empty()) return false;
    // Only filters that change the selection need paths or shapes; the message differs by whether
    // --select narrowed the selection.
    if (needsEditableArt && !host::SelectionHoldsEditableArt(document)) {
      std::cerr << "error: " << name << ": "
                << (ids.empty() ? "nothing in the drawing can be warped: it holds no paths or shapes"
                                : "nothing selected can be warped: the elements named by --select "
                                  "hold no paths or shapes")
                << "\n";
      return false;
    }
    return true;
  } catch (const std::runtime_error& e) {  // SvgError or FileError
    std::cerr << "error: " << name << ": " << e.what() << "\n";
    return false;
  }
}

// Joins the selected paths into one compound path, as Make Compound Path does in the drawing
// application, so that the filter treats them as one object; false (after a message) when no
// selected path can join.
bool JoinSelectedPaths(host::Document& document) {
  // Any status but kStatusOk is reported as nothing to join.
  if (host::MakeCompoundOfSelection(document) == kStatusOk) return true;
  std::cerr << "error: --make-compound found no selected path to join (select paths with --select)\n";
  return false;
}

}  // namespace

// The filter is looked up by name only after the startup message, so a filter the plug-in
// registered while starting is found; it stays null otherwise.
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
    // The About box needs no randomness, so the session gets a fixed seed of 0.
    host::Session session(0);
    auto plugin = StartFilter(session, filter, pluginDir).plugin;
    // Counted after startup, so only the dialog runs the About message opens are printed below.
    const std::size_t before = session.Toolkit().Runs().size();
    plugin->Send(kCallerInterface, kSelectorAbout);
    // Passing 0 makes error dialogs raised during startup fail the command too.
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

std::string OptionsProblem(const RunOptions& options) {
  // Checks run in this order and the first problem found is returned.
  if (options.pageSize && !options.input.empty())
    return "--page-size sets up a new document; the input drawing " + options.input + " brings its own page";
  if (!options.output.empty()) {
    std::string problem = OutputProblem(options.output);
    if (!problem.empty()) return problem;
    // The format comes from --format or, without it, from the output's extension; OutputFormat
    // fills in the problem when neither names a known one.
    if (!OutputFormat(options.output, options.format, &problem)) return problem;
  }
  if (!options.recordPath.empty()) {
    if (!options.output.empty() && SameFile(options.output, options.recordPath))
      return "-o and --record name the same file " + options.output + "; the document would replace the record";
    // Standard input or output cannot serve, since the record is both read and written back.
    if (options.recordPath == "-") return "--record needs a file; it is read and written back";
    const std::string problem = OutputProblem(options.recordPath);
    if (!problem.empty()) return "--record: " + problem;
  }
  // A record file may be missing (it is then created), but an input drawing must exist; "-" is
  // skipped because standard input cannot be checked this way.
  if (!options.input.empty() && options.input != "-" && !std::filesystem::exists(options.input))
    return "the input drawing " + options.input + " does not exist";
  return {};
}

int RunFilterInSession(const RunOptions& options,
                       const std::function<int(host::Session&, const RunOutcome&)>& use) {
  const FilterInfo& info = *options.filter;
  // Without --seed the clock picks one, and it is printed so the same run can be repeated.
  const std::uint64_t seed = options.seed.value_or(host::ClockSeed());
  if (!options.seed) std::cerr << "seed: " << seed << " (repeat this run with --seed " << seed << ")\n";
  try {
    host::Session session(seed);
    host::SvgImport imported;
    // The filter's changesSelection flag decides whether the opened drawing must hold editable
    // art.
    if (!options.input.empty() &&
        !OpenDrawing(session.Doc(), options.input, options.select, info.changesSelection, imported))
      return 2;
    // Joining comes after opening, so it acts on the selection --select made.
    if (options.makeCompound && !JoinSelectedPaths(session.Doc())) return 2;
    // A palette is read only when a file is named; ReadPalette errors reach the catch below and
    // give 2.
    if (options.pageSize || !options.swatchesPath.empty())
      SetUpDocument(session.Doc(), options.pageSize,
                    options.swatchesPath.empty() ? std::vector<host::Swatch>() : ReadPalette(options.swatchesPath));
    auto [plugin, filter] = StartFilter(session, info, options.pluginDir);
    // Dialogs and alerts raised while the plug-in started count as filter errors (exit 1).
    if (ReportWhatTheUserSaw(session.Toolkit(), 0)) return 1;
    if (!filter) {
      std::cerr << "error: " << info.library << " registered no filter\n";
      return 1;
    }

    // The record the host keeps: from the record file, or new when --set needs one to edit.
    std::vector<std::string> assignments;
    // With --no-dialog every intent must be a SetField; its argument is kept as a FIELD=VALUE
    // assignment.
    if (options.noDialog) {
      for (const Intent& intent : options.intents) {
        if (intent.kind != Intent::Kind::SetField) {
          std::cerr << "error: --no-dialog takes only --set; the other options act in the dialog\n";
          return 2;
        }
        assignments.push_back(intent.argument);
      }
    }
    // A named record file that does not exist yet counts as no stored record; RunFilter creates it
    // afterwards.
    const bool stored = !options.recordPath.empty() && std::filesystem::exists(options.recordPath);
    if (stored || !assignments.empty()) {
      // The buffer has the layout's size; it is either replaced by the file's record or filled
      // with the defaults a first Get Parameters would create.
      std::vector<unsigned char> record(info.layout.size);
      if (stored)
        record = ReadRecord(options.recordPath, info.layout);
      else
        info.fillDefaults(record, session.Doc());
      // Assignments are applied last, so --set overrides both stored and default values.
      for (const std::string& assignment : assignments) SetField(record, info.layout, assignment);
      // The record is copied into a handle from the session's memory so the plug-in finds it as
      // the filter's stored parameters.
      filter->parameters = session.Memory().NewHandle(record.size());
      std::memcpy(*filter->parameters, record.data(), record.size());
    } else if (options.noDialog) {
      std::cerr << "note: there is no stored record, so Go ran on nothing, as the drawing application does "
                   "before the filter's first dialog; the document is unchanged (give --record FILE, --set "
                   "FIELD=VALUE, or run the dialog)\n";
    }

    // The driver is installed only around the filter command and removed straight after, so it
    // never answers later dialogs.
    IntentDriver driver(info, options.intents, options.cancel);
    session.Toolkit().SetDriver(&driver);
    const std::size_t before = session.Toolkit().Runs().size();
    const host::CommandResult result =
        host::RunFilterCommand(session, *plugin, *filter, !options.noDialog);
    session.Toolkit().SetDriver(nullptr);
    // An intent that could not be played cancels the dialog and is treated as bad input (exit 2).
    if (!driver.Error().empty()) {
      std::cerr << "error: " << driver.Error() << " (the dialog was cancelled)\n";
      return 2;
    }
    if (!session.Toolkit().DriverErrors().empty()) {
      for (const std::string& error : session.Toolkit().DriverErrors())
        std::cerr << "error: " << error << "\n";
      return 2;
    }
    for (const std::string& note : driver.Notes()) std::cerr << "note: " << note << "\n";
    // Error dialogs raised before the command were already checked, so only runs from `before` on
    // are read here.
    if (ReportWhatTheUserSaw(session.Toolkit(), before)) return 1;
    // The budget is shown in MiB by shifting out 20 bits: 268435456 bytes >> 20 gives 256.
    if (session.Doc().RanOutOfMemory()) {
      std::cerr << "error: the run was stopped at the document's bound of "
                << session.Doc().ArtLimit() << " art objects and "
                << (session.Doc().MemoryBudget() >> 20)
                << " MiB of art, segments and undo (out of memory)\n";
      return 1;
    }
    RunOutcome outcome;
    // A cancelled dialog still reaches `use`, which decides what to keep.
    outcome.cancelled = result.getParameters == kStatusStop;
    if (outcome.cancelled) std::cerr << "cancelled: the document and the record stay as they were\n";
    // Art handles outlive warps (an expanded envelope's handle names the expanded art), so the
    // input's ids follow their art; art the run removed is found no more.
    for (const auto& [id, handle] : imported.ids)
      if (const host::Art* art = session.Doc().FindArt(handle)) outcome.ids.emplace(art, id);

    // The plug-in is shut down only after `use` has seen the session; a runtime_error from `use`
    // is caught below and gives 2.
    const int code = use(session, outcome);
    plugin->Send(kCallerInterface, kSelectorShutdown);
    return code;
  } catch (const std::runtime_error& e) {  // the plug-in, a record, a palette or a document file
    std::cerr << "error: " << e.what() << "\n";
    return 2;
  }
}

int RunFilter(const RunOptions& options) {
  if (const std::string problem = OptionsProblem(options); !problem.empty()) {
    std::cerr << "error: " << problem << "\n";
    return 2;
  }
  return RunFilterInSession(options, [&](host::Session& session, const RunOutcome& outcome) {
    // The run seed is printed only after a dialog run that was not cancelled.
    if (!outcome.cancelled && !options.noDialog) {  // the seed of the run that made the document
      const std::uint64_t runSeed = session.Random().LastRunSeed();
      // Without --record the suggested command shows FILE for the user to fill in.
      const std::string record = options.recordPath.empty() ? "FILE" : options.recordPath;
      std::cerr << "run seed: " << runSeed << " (repeat with --no-dialog --seed " << runSeed
                << " --record " << record << ")\n";
    }
    // Writing over the input is refused only when some changed art cannot be written back whole.
    if (!options.input.empty() && !options.output.empty() && SameFile(options.input, options.output)) {
      const std::vector<std::string> losses = host::LossesOfChangedArt(session.Doc());
      if (!losses.empty()) {
        std::cerr << "error: -o would write over the input " << options.input
                  << ", but the run changed art that cannot be written back whole:\n";
        for (const std::string& loss : losses) std::cerr << "  " << loss << "\n";
        std::cerr << "nothing was written; give -o another file\n";
        return 2;
      }
    }
    if (!options.output.empty()) {
      std::string unused;
      // OptionsProblem already accepted this format, so the result is dereferenced without a
      // check.
      WriteDocument(session.Doc(), options.output, *OutputFormat(options.output, options.format, &unused),
                    outcome.ids, options.numbers);
    }
    const host::RegisteredFilter* filter = session.Filters().FindByName(options.filter->filterName);
    // The record is written only when the run was not cancelled and the filter holds a parameters
    // handle; its size comes from the layout.
    if (!outcome.cancelled && !options.recordPath.empty() && filter && filter->parameters) {
      const auto* bytes = static_cast<const unsigned char*>(*filter->parameters);
      WriteRecord(options.recordPath, {bytes, options.filter->layout.size}, options.filter->layout);
    }
    return 0;
  });
}

}  // namespace app
