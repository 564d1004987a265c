/*
 * Builds the Contoura preset gallery. For each preset index in kKinds, it opens a fresh session
 * with the same seed and picks that preset in the dialog through an IntentDriver. It then reads
 * the preset's name back from the popup item and renders the result as a sheet cell. The cells are
 * grouped into one section per kind, and the sheet is written to the output in one atomic write.
 */
#include "app/gallery.h"

#include <iostream>
#include <vector>

#include "app/dialog_intents.h"
#include "app/file_io.h"
#include "app/filter_run.h"
#include "app/filters.h"
#include "app/sheet_grid.h"
#include "host/filter_command.h"
#include "host/plugin_library.h"
#include "host/session.h"

namespace app {

namespace {

// The dialog item whose text is the chosen preset's name.
constexpr int kPresetPopup = 65;

// The presets by kind, as the popup orders them: index ranges [first, last].
struct Kind {
  const char* heading;
  int first, last;
};
// Ranges are inclusive and run on from each other, so 0 through 72 gives 73 presets.
constexpr Kind kKinds[] = {
    {"Outlines", 0, 61}, {"Sketches", 62, 68}, {"Shadows", 69, 70}, {"Many shapes", 71, 72}};

// Runs the shape filter with preset `index` chosen in its dialog, then OK and Go.
SheetCell RunPreset(const std::string& pluginDir, std::uint64_t seed, int index) {
  // A new session for each preset keeps one preset's art out of the next; every preset uses the
  // same seed.
  host::Session session(seed);
  auto [plugin, filter] = StartFilter(session, Contoura(), pluginDir);
  // Thrown as LoadError so WriteGallery's catch reports it and exits with 2.
  if (!filter) throw host::LoadError("the shape filter registered no filter");
  IntentDriver driver(Contoura(), {{Intent::Kind::Preset, std::to_string(index)}}, false);
  session.Toolkit().SetDriver(&driver);
  host::RunFilterCommand(session, *plugin, *filter, true);
  session.Toolkit().SetDriver(nullptr);
  if (!driver.Error().empty()) throw host::LoadError(driver.Error());

  std::string name;
  // The last text seen for the popup item, over all runs, is taken as the name.
  for (const auto& run : session.Toolkit().Runs())
    for (const auto& item : run.items)
      if (item.id == kPresetPopup) name = item.text;
  // Leading spaces are stripped from the popup text before it labels the cell.
  name.erase(0, name.find_first_not_of(' '));
  SheetCell cell = CellOf(session, std::to_string(index) + "  " + name, {});
  plugin->Send(kCallerInterface, kSelectorShutdown);
  return cell;
}

}  // namespace

int WriteGallery(const std::string& pluginDir, std::uint64_t seed, const std::string& output) {
  if (const std::string problem = SheetOutputProblem(output); !problem.empty()) {
    std::cerr << "error: " << problem << "\n";
    return 2;
  }
  std::vector<SheetSection> sections;
  // Counted in the loop header, so it equals the number of cells.
  int presets = 0;
  try {
    for (const Kind& kind : kKinds) {
      SheetSection& section = sections.emplace_back();
      section.heading = kind.heading;
      for (int i = kind.first; i <= kind.last; ++i, ++presets)
        section.cells.push_back(RunPreset(pluginDir, seed, i));
    }
    WriteFileAtomically(output, SheetSvg("Contoura presets (seed " + std::to_string(seed) + ")", "", sections, {}));
  } catch (const std::runtime_error& e) {  // the plug-in or the output
    std::cerr << "error: " << e.what() << "\n";
    return 2;
  }
  // Nothing is printed when the sheet goes to standard output, so the SVG stays clean of text.
  if (output != "-") std::cout << "The gallery of " << presets << " presets is in " << output << "\n";
  return 0;
}

}  // namespace app
