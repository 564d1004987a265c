// filterhost: runs the two filter plug-ins headless in the reference host.
#include <CLI/CLI.hpp>
#include <iostream>
#include <map>
#include <new>
#include <vector>

#include "app/document_file.h"
#include "app/filter_run.h"
#include "app/gallery.h"

namespace {

constexpr const char* kExamples = R"(
Examples:
  filterhost gallery -o gallery.svg
      Draw all 73 shape presets on one sheet.
  filterhost about contoura
      Show the About box of the shape filter.
  filterhost contoura --seed 7 --record shape.rec
      Open the shape filter's dialog, press OK, run it; keep the settings in shape.rec,
      so that the next run starts from them (as the drawing application keeps them).
  filterhost contoura --no-dialog --set shapeCount=5 --set randomScaling=on --seed 7
      Apply the filter without its dialog, on the default settings with two fields changed.
  filterhost contoura --preset Star --press Tumble --set shapeCount=12 --preview off -o star.svg
      In the dialog: choose the preset "Star", press Tumble, type 12 shapes (the dialog turns
      to the page that shows the field), switch Preview off, then OK and Go; write the SVG.
  filterhost morfle samples/drawing.svg --preset MultiArc --seed 3 -o warped.svg
      Warp every object of the sample drawing with the "MultiArc" preset.
  filterhost morfle samples/drawing.svg --select word --set warpStyle=8 --set bend=40 -o flag.svg
      Warp only the element with id "word", with the "Flag" style at bend 40.
  filterhost contoura --record shape.json --cancel
      Open the dialog and cancel it: the record stays as it was.
  filterhost contoura --dump-dialog --page Settings --dump-dialog --cancel
      Print the dialog as JSON, turn to the Settings page, print it again, cancel.

Exit codes: 0 done (or cancelled), 1 the filter reported an error, 2 bad input.)";

// The options that act in the dialog, each repeatable; they are played in the order given.
struct IntentOption {
  const char* name;
  app::Intent::Kind kind;
  const char* help;
};
constexpr IntentOption kIntentOptions[] = {
    {"--preset", app::Intent::Kind::Preset, "Choose a preset: NAME or INDEX"},
    {"--set", app::Intent::Kind::SetField,
     "Set a record field as the user would, in its dialog item: FIELD=VALUE (with --no-dialog, "
     "written into the record)"},
    {"--item", app::Intent::Kind::SetItem, "Set a dialog item: ID=VALUE"},
    {"--press", app::Intent::Kind::Press, "Press a button by its label: Shuffle, Tumble, ..."},
    {"--page", app::Intent::Kind::Page, "Show a page: NUMBER or NAME"},
    {"--track", app::Intent::Kind::Track,
     "A tracking click on a value button: ITEM:X,Y[:MODIFIERS] (modifiers 32 by default)"},
};

// The intents in the order the user gave them.
std::vector<app::Intent> IntentsInOrder(const CLI::App& command) {
  std::vector<app::Intent> intents;
  std::map<const CLI::Option*, std::size_t> used;
  for (const CLI::Option* option : command.parse_order()) {
    for (const IntentOption& known : kIntentOptions) {
      if (option->get_name() != known.name) continue;
      intents.push_back({known.kind, option->results().at(used[option]++)});
    }
    if (option->get_name() == "--dump-dialog") intents.push_back({app::Intent::Kind::DumpDialog, ""});
    if (option->get_name() == "--preview")
      intents.push_back({app::Intent::Kind::SetField, "preview=" + option->results().at(used[option]++)});
  }
  return intents;
}

void AddRunOptions(CLI::App& command, app::RunOptions& options) {
  command.add_option("--select", options.select,
                     "Select the input's element with this id (repeatable); default: all art");
  for (const IntentOption& known : kIntentOptions)
    command.add_option(known.name)
        ->description(known.help)
        ->type_size(1)
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  command.add_option("--preview")
      ->description("Switch Preview on or off in the dialog")
      ->type_size(1)
      ->allow_extra_args(false)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  command.add_flag("--dump-dialog")->description(
      "Print the dialog's items as JSON, at this point among the other dialog options");
  command.add_option("--seed", options.seed,
                     "Seed of the host's random numbers (printed when not given)");
  command.add_option("--record", options.recordPath,
                     "The stored record: raw bytes, or JSON with field names (*.json); read when "
                     "it exists, written back after the run");
  command.add_flag("--no-dialog", options.noDialog,
                   "Send Go alone on the stored record, as \"apply last filter\" does");
  command.add_flag("--cancel", options.cancel, "Press Cancel in the dialog instead of OK");
  command.add_option("-o,--output", options.output, "Write the document: OUT.svg or OUT.json")
      ->check([](const std::string& path) {
        return app::IsDocumentFormat(path) ? std::string() : "the output must end in .svg or .json";
      });
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli("filterhost: runs the VT27 filter plug-ins in the reference host.", "filterhost");
  cli.footer(kExamples);
  cli.require_subcommand(1);
  std::string pluginDir;
  cli.add_option("--plugin-dir", pluginDir, "Folder that holds the plug-in libraries");

  std::string aboutName;
  CLI::App* about = cli.add_subcommand("about", "Show a filter's About box");
  about->add_option("filter", aboutName, "contoura or morfle")->required()->check(
      CLI::IsMember({"contoura", "morfle"}));

  app::RunOptions contoura;
  contoura.filter = &app::Contoura();
  CLI::App* contouraCommand = cli.add_subcommand("contoura", "Run the shape filter");
  contouraCommand->add_option("input", contoura.input, "A drawing to open first (SVG)")
      ->check(CLI::ExistingFile);
  AddRunOptions(*contouraCommand, contoura);

  app::RunOptions morfle;
  morfle.filter = &app::Morfle();
  CLI::App* morfleCommand = cli.add_subcommand("morfle", "Run the warp filter on a drawing");
  morfleCommand->add_option("input", morfle.input, "The drawing to warp (SVG)")
      ->required()
      ->check(CLI::ExistingFile);
  AddRunOptions(*morfleCommand, morfle);

  std::string galleryOutput;
  std::uint64_t gallerySeed = 1;
  CLI::App* gallery =
      cli.add_subcommand("gallery", "Draw every shape preset, one per cell, on one SVG sheet");
  gallery->add_option("-o,--output", galleryOutput, "The sheet: SHEET.svg")->required();
  gallery->add_option("--seed", gallerySeed, "Seed of the host's random numbers (default 1)");

  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e) == 0 ? 0 : 2;
  }

  // No exception leaves the program: whatever escapes the run is reported like a filter error.
  try {
    if (*about) return app::ShowAbout(*app::FindFilter(aboutName), pluginDir);
    if (*gallery) return app::WriteGallery(pluginDir, gallerySeed, galleryOutput);
    app::RunOptions& options = *contouraCommand ? contoura : morfle;
    options.pluginDir = pluginDir;
    options.intents = IntentsInOrder(*contouraCommand ? *contouraCommand : *morfleCommand);
    return app::RunFilter(options);
  } catch (const std::bad_alloc&) {
    std::cerr << "error: out of memory\n";
  } catch (const std::exception& e) {
    std::cerr << "error: " << e.what() << "\n";
  }
  return 1;
}
