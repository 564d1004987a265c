#include "app/studio/studio_command.h"

#include <csignal>
#include <iostream>

#include "host/random_source.h"

namespace app::studio {

StudioCommand::StudioCommand(CLI::App& cli)
    : command_(cli.add_subcommand(
          "studio", "Use both filters in the browser, with their dialogs and live preview")) {
  command_->add_option("input", input_, "A drawing to open (SVG)")->check(CLI::ExistingFile);
  command_->add_option("--port", options_.port, "Port on 127.0.0.1 (0: a free one, printed)")
      ->check(CLI::Range(0, 65535));
  command_->add_option("--seed", seed_, "Seed of the host's random numbers (printed when not given)");
  command_->add_option("--web-dir", options_.webDir, "Folder of the page's files (default: web/)");
}

int StudioCommand::Run(const std::string& pluginDir) {
  // The signals are taken by sigwait below, so every thread started from here blocks them.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);

  options_.studio.pluginDir = pluginDir;
  options_.studio.input = input_;
  options_.studio.seed = command_->count("--seed") ? seed_ : host::ClockSeed();
  try {
    Server server(options_);
    std::cout << "seed: " << options_.studio.seed << "\n"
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

}  // namespace app::studio
