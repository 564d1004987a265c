// filterhost's command line: the options of every subcommand, parsed into a value without
// running anything (so that tests and a fuzzer can call it), and run separately.
#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/filter_run.h"

namespace app {

struct AboutCommand {
  const FilterInfo* filter = nullptr;
  std::string pluginDir;
};

struct GalleryCommand {
  std::string pluginDir;
  std::uint64_t seed = 1;
  std::string output;
};

// One run of a filter per seed, drawn as a labelled cell of a sheet.
struct SheetCommand {
  RunOptions run;                   // run.output is the sheet; the record is read, never written
  std::vector<std::uint64_t> seeds;
  std::string reproduce;            // the command line of one cell, without its --seed
};

// What `filterhost list` prints.
struct ListCommand {
  std::string what;                     // presets, fields, styles, placements, buttons or pages
  const FilterInfo* filter = nullptr;   // null: every filter that has such a list
  bool names = false;                   // the bare names, one a line (for shell completion)
  std::string pluginDir;
};

// A subcommand added with CommandLine::Add: what runs it, given the plug-ins' folder.
struct ExtraCommand {
  std::function<int(const std::string& pluginDir)> run;
  std::string pluginDir;
};

struct ParsedCommand {
  std::variant<std::monostate, AboutCommand, RunOptions, GalleryCommand, SheetCommand, ListCommand,
               ExtraCommand>
      command;
  // With no command, the program ends here: help (on standard output) or a mistake (on
  // standard error), and its exit code.
  int exitCode = 0;
  std::string out, err;
};

// The most cells a sheet may hold.
constexpr std::size_t kMaxSheetSeeds = 256;

class CommandLine {
 public:
  CommandLine();
  ~CommandLine();

  // Another subcommand: `setup` adds its options to the subcommand and returns what runs it
  // when it is chosen.
  using Setup = std::function<std::function<int(const std::string& pluginDir)>(CLI::App& command)>;
  void Add(const std::string& name, const std::string& description, const Setup& setup);

  // Parses the arguments that follow the program's name. Call once per CommandLine.
  ParsedCommand Parse(const std::vector<std::string>& args);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

// Parses with the built-in subcommands only.
ParsedCommand ParseCommandLine(const std::vector<std::string>& args);

// Runs the parsed command (or prints what parsing left) and answers the exit code.
int RunCommand(const ParsedCommand& parsed);

// "3", "1-16", "1-4,9,20-22": the seeds in order; nullopt with *problem for anything else or
// for more than kMaxSheetSeeds.
std::optional<std::vector<std::uint64_t>> ParseSeeds(const std::string& text, std::string* problem);

}  // namespace app
