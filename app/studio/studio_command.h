// `filterhost studio`: the subcommand's options, kept here so that main.cpp only adds it.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "app/studio/server.h"

namespace app::studio {

class StudioCommand {
 public:
  // Adds the subcommand to the program's options.
  explicit StudioCommand(CLI::App& cli);

  bool Chosen() const { return command_->parsed(); }
  // Serves until SIGINT or SIGTERM; the process exit code.
  int Run(const std::string& pluginDir);

 private:
  CLI::App* command_;
  ServerOptions options_;
  std::string input_;
  std::uint64_t seed_ = 0;
};

}  // namespace app::studio
