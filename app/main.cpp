// filterhost: runs the two filter plug-ins headless in the reference host.
#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/studio/studio_command.h"

int main(int argc, char** argv) {
  app::CommandLine commandLine;  // contoura, morfle, sheet, gallery, list, about
  // A further subcommand is one line here: commandLine.Add("name", "what it does", setup);
  commandLine.Add("studio", "Use both filters in the browser, with their dialogs and live preview",
                  app::studio::AddStudioOptions);
  // No exception leaves the program: whatever escapes a run is reported like a filter error.
  try {
    return app::RunCommand(commandLine.Parse(std::vector<std::string>(argv + 1, argv + argc)));
  } catch (const std::bad_alloc&) {
    std::cerr << "error: out of memory\n";
  } catch (const std::exception& e) {
    std::cerr << "error: " << e.what() << "\n";
  }
  return 1;
}
