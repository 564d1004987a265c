/*
 * Runs the filter once per seed and gathers each run's document into one section of cells, each
 * labelled with its seed and the command that repeats it. The cells are then written as one SVG
 * sheet.
 */
#include "app/sheet.h"

#include <cmath>
#include <iostream>

#include "app/command_line.h"
#include "app/file_io.h"
#include "app/sheet_grid.h"

namespace app {

int WriteSheet(const SheetCommand& command) {
  // Output and format are cleared so that no per-seed run writes a file of its own; the sheet's
  // path is checked separately and may not name the record file.
  RunOptions options = command.run;
  options.output.clear();
  options.format.clear();
  const std::string sheetPath = command.run.output;
  std::string problem = OptionsProblem(options);
  if (problem.empty()) problem = SheetOutputProblem(sheetPath);
  if (problem.empty() && SameFile(sheetPath, options.recordPath)) problem = "-o names the record file";
  if (!problem.empty()) {
    std::cerr << "error: " << problem << "\n";
    return 2;
  }
  // The record is the sheet's starting point for every cell: read, never written back.
  SheetSection section;
  for (const std::uint64_t seed : command.seeds) {
    options.seed = seed;
    const int code = RunFilterInSession(options, [&](host::Session& session, const RunOutcome&) {
      section.cells.push_back(CellOf(session, "seed " + std::to_string(seed),
                                     {command.reproduce + " --seed " + std::to_string(seed) + " -o cell.svg"}));
      return 0;
    });
    if (code != 0) return code;
  }
  SheetLayout layout;
  // Columns near a square grid, at most six: 10 seeds give ceil(3.16) = 4, 50 give 6, and no seeds
  // still give 1.
  layout.columns = std::clamp(int(std::ceil(std::sqrt(double(command.seeds.size())))), 1, 6);
  layout.cell = 220.0f;
  layout.detailChars = 38;
  try {
    WriteFileAtomically(sheetPath, SheetSvg("One variation per seed", command.reproduce + " --seed N", {section}, layout));
  } catch (const FileError& e) {
    std::cerr << "error: " << e.what() << "\n";
    return 2;
  }
  if (sheetPath != "-")
    std::cout << "The sheet of " << command.seeds.size() << " seeds is in " << sheetPath << "\n";
  return 0;
}

}  // namespace app
