#include "app/studio/studio_command.h"

#include <malloc.h>

#include <csignal>
#include <iostream>
#include <memory>
#include <optional>

#include "app/studio/saved_work.h"
#include "app/studio/server.h"
#include "host/random_source.h"

namespace app::studio {

namespace {

struct CommandOptions {
  ServerOptions server;
  std::string input;
  std::optional<std::uint64_t> seed;
};

int Serve(CommandOptions options, const std::string& pluginDir) {
  // The signals are taken by sigwait below, so every thread started from here blocks them.
  // SIGHUP comes when the terminal closes: the studio ends as cleanly as on Ctrl-C.
  sigset_t stop;
  sigemptyset(&stop);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stop, signal);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);
  // Large blocks (an uploaded drawing, its text copies) are mapped on their own and go back to
  // the system when freed, instead of raising the heap for good.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);

  options.server.studio.pluginDir = pluginDir;
  options.server.studio.input = options.input;
  options.server.studio.seed = options.seed.value_or(host::ClockSeed());
  try {
    options.server.studio.stateFolder = DefaultStateFolder().string();
    Server server(options.server);
    std::cout << "seed: " << options.server.studio.seed << "\n"
              << "work saved in: " << options.server.studio.stateFolder << "\n"
              << "studio: " << server.Url() << "\n"
              << "(Ctrl-C stops it)" << std::endl;
    int signal = 0;
    sigwait(&stop, &signal);
    std::cout << "stopping: an open dialog is cancelled" << std::endl;
    server.Stop();
    return 0;
  } catch (const std::runtime_error& e) {
    std::cerr << "error: " << e.what() << "\n";
    return 2;
  }
}

}  // namespace

std::function<int(const std::string& pluginDir)> AddStudioOptions(CLI::App& command) {
  auto options = std::make_shared<CommandOptions>();
  command.add_option("input", options->input, "A drawing to open (SVG)")->check(CLI::ExistingFile);
  command.add_option("--port", options->server.port, "Port on 127.0.0.1 (0: a free one, printed)")
      ->option_text("N")
      ->check(CLI::Range(0, 65535));
  command.add_option("--seed", options->seed, "Seed of the host's random numbers (printed when not given)")
      ->option_text("N");
  command.add_flag("--recover", options->server.studio.recover,
                   "Start from the work saved by the last run (done anyway after an unclean end)");
  command.add_option("--web-dir", options->server.webDir,
                     "Serve the page's files from this folder (default: those built into the program)")
      ->option_text("DIR");
  command.footer(R"(
Examples:
  filterhost studio
      Serve a new document; open the printed address in a browser.
  filterhost studio samples/drawing.svg --port 8080 --seed 7
      Serve the sample drawing on port 8080, with the host's random numbers from seed 7.)");
  return [options](const std::string& pluginDir) { return Serve(*options, pluginDir); };
}

}  // namespace app::studio
