// `filterhost studio`: the subcommand's options, kept here so that main.cpp only adds it.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <string>

namespace app::studio {

// Adds the studio's options to its subcommand and answers what runs it: serve until SIGINT
// or SIGTERM, with the plug-ins of the given folder; the process exit code.
std::function<int(const std::string& pluginDir)> AddStudioOptions(CLI::App& command);

}  // namespace app::studio
