// filterhost: runs the two filter plug-ins headless in the reference host.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/filter_run.h"

namespace {

constexpr const char* kExamples = R"(
Examples:
  filterhost about contoura
      Show the About box of the shape filter.
  filterhost contoura --seed 7 --record shape.rec
      Open the shape filter's dialog, press OK, run it; keep the settings in shape.rec,
      so that the next run starts from them (as the drawing application keeps them).
  filterhost contoura --no-dialog --set shapeCount=5 --set randomScaling=on --seed 7
      Apply the filter without its dialog, on the default settings with two fields changed.
  filterhost contoura --record shape.json --cancel
      Open the dialog and cancel it: the record stays as it was.

Exit codes: 0 done (or cancelled), 1 the filter reported an error, 2 bad input.)";

void AddRunOptions(CLI::App& command, app::RunOptions& options) {
  command.add_option("--seed", options.seed,
                     "Seed of the host's random numbers (printed when not given)");
  command.add_option("--record", options.recordPath,
                     "The stored record: raw bytes, or JSON with field names (*.json); read when "
                     "it exists, written back after the run");
  command.add_option("--set", options.sets, "Set a record field: FIELD=VALUE (repeatable)");
  command.add_flag("--no-dialog", options.noDialog,
                   "Send Go alone on the stored record, as \"apply last filter\" does");
  command.add_flag("--cancel", options.cancel, "Press Cancel in the dialog instead of OK");
  command.add_flag("--dump-dialog", options.dumpDialog,
                   "Print the dialog's items as JSON once it is set up");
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
  AddRunOptions(*contouraCommand, contoura);

  app::RunOptions morfle;
  morfle.filter = &app::Morfle();
  CLI::App* morfleCommand = cli.add_subcommand("morfle", "Run the warp filter");
  AddRunOptions(*morfleCommand, morfle);

  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e) == 0 ? 0 : 2;
  }

  if (*about) return app::ShowAbout(*app::FindFilter(aboutName), pluginDir);
  app::RunOptions& options = *contouraCommand ? contoura : morfle;
  options.pluginDir = pluginDir;
  return app::RunFilter(options);
}
