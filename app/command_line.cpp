/*
 * Builds filterhost's command line with CLI11 and turns one parse of it into a ParsedCommand value
 * that RunCommand later executes. The constructor registers the subcommands contoura, morfle,
 * sheet contoura, sheet morfle, gallery, list and about, and Add can register more. Every option
 * writes into a member of Parts. Parse first scans the raw arguments for unknown options, then
 * lets CLI11 parse them, then copies the bound values of whichever subcommand was chosen into the
 * matching alternative, rebuilding the dialog intents from CLI11's parse order. RunCommand prints
 * what parsing left and dispatches on the alternative.
 */
#include "app/command_line.h"

#include <charconv>
#include <iostream>
#include <map>
#include <sstream>

#include "app/catalogue.h"
#include "app/gallery.h"
#include "app/name_match.h"
#include "app/sheet.h"
#include "app/version.h"

namespace app {

namespace {

constexpr const char* kMainFooter = R"(
Start with:
  filterhost gallery -o gallery.svg             every shape preset on one sheet
  filterhost list presets contoura              what you can choose by name
  filterhost contoura --preset Star -o star.svg
  filterhost sheet contoura --preset Petal --press Tumble --seeds 1-16 -o sheet.svg
  filterhost COMMAND --help                     the options and examples of one command

Names (presets, fields, buttons, pages, styles) are matched ignoring case, by their whole name
or by a prefix only one name starts with.
Exit codes: 0 done (or cancelled), 1 the filter reported an error, 2 bad input.)";

// The order promise here is kept by IntentsInOrder, which replays the intent options in the order
// CLI11 parsed them.
constexpr const char* kContouraFooter = R"(
The dialog options act in the order given, as a user would click; then OK (or --cancel) and Go.
--track presses one of the small buttons beside a value and moves the mouse to X,Y of the
document window: the value beside the button is taken from where the mouse is (buttons 170 to
177 beside core and outer radius, the four angles and the two interpolations).

Examples:
  filterhost contoura --preset Star -o star.svg
      Choose the preset "Star" in the dialog, OK, and write the shape as SVG.
  filterhost contoura --preset infinity --seed 3 -o - --format json
      A preset by a prefix of its name; the document as JSON on standard output.
  filterhost contoura --preset Star --press Tumble --set shapeCount=12 --preview off -o star.svg
      Choose "Star", press Tumble, type 12 shapes (the dialog turns to the page that shows
      the field), switch Preview off, then OK and Go.
  filterhost contoura --seed 7 --record shape.json -o run.svg
      Keep the dialog's settings in shape.json, so that the next run starts from them.
  filterhost contoura --no-dialog --record shape.json --seed 7 -o again.svg
      Apply the stored settings without the dialog ("apply last filter").
  filterhost contoura --no-dialog --set shapeCount=5 --set randomFillSwatch=on --swatches my.gpl -o five.svg
      Five shapes filled from your own palette (GIMP .gpl or JSON).
  filterhost contoura --page-size 210x297mm --preset "Multi shapes 1" -o a4.svg
  filterhost contoura --dump-dialog --page Settings --dump-dialog --cancel
      Print the dialog as JSON, turn to the Settings page, print it again, cancel.)";

constexpr const char* kMorfleFooter = R"(
The input drawing's art is selected (all of it, or the elements named by --select) and warped.
--track presses one of the small buttons beside Repeat warps, Bend and the two distortions
(items 90 to 93) and moves the mouse to X,Y of the document window: the value beside the
button is taken from where the mouse is.

Examples:
  filterhost morfle samples/drawing.svg --preset MultiArc --seed 3 -o warped.svg
      Warp every object of the drawing with the "MultiArc" preset.
  filterhost morfle samples/drawing.svg --select word --set warpStyle=flag --set bend=40 -o flag.svg
      Warp only the element with id "word", letter by letter, with the "Flag" style at bend 40.
  filterhost morfle samples/drawing.svg --select word --make-compound --set warpStyle=arc -o arc.svg
      Join the word's letters into one compound path first, so that the word bends as one.
  cat drawing.svg | filterhost morfle - --set horizontalDistort=30 -o - > warped.svg
      Read the drawing from standard input and write the SVG to standard output.
  filterhost morfle samples/drawing.svg --precision 2 -o small.svg
      Round every coordinate to hundredths of a point: a smaller file, not an exact one.
  filterhost morfle samples/drawing.svg --record warp.rec --cancel
      Open the dialog and cancel it: the record stays as it was.)";

// Attached both to "sheet" and to each of its two subcommands.
constexpr const char* kSheetFooter = R"(
Every cell is one run with its own seed and the same options; its label gives the seed and
the command that makes that cell alone. The record (--record) is read, never written.

Examples:
  filterhost sheet contoura --preset "Multi shapes 1" --seeds 1-16 -o sheet.svg
  filterhost sheet contoura --preset Petal --press Tumble --seeds 1-12 -o tumbles.svg
  filterhost sheet morfle samples/drawing.svg --preset Multiwarp --seeds 1-9 -o warps.svg)";

constexpr const char* kListFooter = R"(
Examples:
  filterhost list presets            the presets of both filters, by index and name
  filterhost list fields contoura    every record field: item, page, kind, range, default
  filterhost list styles             the warp styles of morfle
  filterhost list buttons morfle     the buttons --press takes)";

constexpr const char* kGalleryFooter = R"(
Examples:
  filterhost gallery -o gallery.svg
  filterhost gallery --seed 4 -o gallery4.svg)";

constexpr const char* kAboutFooter = R"(
Examples:
  filterhost about contoura)";

// The options that act in the dialog, each repeatable; they are played in the order given.
struct IntentOption {
  // Matched exactly against CLI11's option name in IntentsInOrder, and used as the option's name
  // when AddRunOptions registers it.
  const char* name;
  Intent::Kind kind;
  // The placeholder shown in help after the option name.
  const char* value;
  const char* help;
};
// A row here both registers the option on every run and sheet command (the loop in AddRunOptions)
// and maps its occurrences to intents. --preview and --dump-dialog are handled outside the table
// because their text is rewritten or absent.
constexpr IntentOption kIntentOptions[] = {
    {"--preset", Intent::Kind::Preset, "NAME|INDEX", "Choose a preset (filterhost list presets)"},
    {"--set", Intent::Kind::SetField, "FIELD=VALUE",
     "Set a record field in the item that shows it, as a user types it (filterhost list "
     "fields); VALUE a number, on/off, or a popup entry's name. With --no-dialog, written into "
     "the record"},
    {"--item", Intent::Kind::SetItem, "ITEM=VALUE", "Set a dialog item by its number"},
    {"--press", Intent::Kind::Press, "BUTTON", "Press a button by its label: Shuffle, Tumble, Tweak, Jitter, Boost"},
    {"--page", Intent::Kind::Page, "NUMBER|NAME", "Show a page of the dialog (filterhost list pages)"},
    {"--track", Intent::Kind::Track, "ITEM:X,Y[:MODIFIERS]",
     "Take a value from the mouse: press value button ITEM with the mouse at X,Y in the "
     "document window (see below); MODIFIERS 32 by default"},
};

// The intents in the order the user gave them.
std::vector<Intent> IntentsInOrder(const CLI::App& command) {
  // parse_order lists an option once per occurrence, so `used` counts how many of that option's
  // results have been consumed. For "--press Tumble --set a=1 --press Jitter" the order is press,
  // set, press and the intents come out Press "Tumble", SetField "a=1", Press "Jitter".
  std::vector<Intent> intents;
  std::map<const CLI::Option*, std::size_t> used;
  for (const CLI::Option* option : command.parse_order()) {
    for (const IntentOption& known : kIntentOptions) {
      if (option->get_name() != known.name) continue;
      // Each occurrence adds exactly one result, because these options take one argument and keep
      // all occurrences, so the n-th occurrence reads results()[n].
      intents.push_back({known.kind, option->results().at(used[option]++)});
    }
    // A flag with no value: each occurrence adds one intent with empty text at its own place, so
    // the dialog can be printed several times between other steps.
    if (option->get_name() == "--dump-dialog") intents.push_back({Intent::Kind::DumpDialog, ""});
    // "--preview off" becomes SetField "preview=off", the same intent "--set preview=off" would
    // give.
    if (option->get_name() == "--preview")
      intents.push_back({Intent::Kind::SetField, "preview=" + option->results().at(used[option]++)});
  }
  return intents;
}

// The options a filter run and a sheet share.
struct RunParts {
  RunOptions options;
  std::string pageSize;
  CLI::App* command = nullptr;
};

// inputRequired is true for the warp filter, whose positional drawing must be given. sheet drops
// --seed, --format and --precision, and changes help texts, since a sheet gives each cell its own
// seed and always writes SVG.
void AddRunOptions(CLI::App& command, RunParts& parts, bool inputRequired, bool sheet) {
  RunOptions& options = parts.options;
  parts.command = &command;
  auto* input = command.add_option("input", options.input,
                                   inputRequired ? "The drawing to warp (SVG; - for standard input)"
                                                 : "A drawing to open first (SVG; - for standard input)");
  input->option_text("INPUT.svg");
  if (inputRequired) input->required();
  command.add_option("--select", options.select,
                     "Select the input's element with this id (repeatable); default: all art")
      ->option_text("ID");
  command.add_flag("--make-compound", options.makeCompound,
                   "Join the selected paths into one compound path before the dialog opens, so that "
                   "they are filtered as one object");
  // These options are bound to no variable; their values are read back through results() in
  // IntentsInOrder. type_size(1) with allow_extra_args(false) makes each occurrence take exactly
  // one argument, and TakeAll keeps every occurrence instead of the last.
  for (const IntentOption& known : kIntentOptions)
    command.add_option(known.name)
        ->description(known.help)
        ->option_text(known.value)
        ->type_size(1)
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  // Registered like the table's options, but kept out of the table because its value becomes a
  // SetField intent.
  command.add_option("--preview")
      ->description("Switch Preview on or off in the dialog")
      ->option_text("on|off")
      ->type_size(1)
      ->allow_extra_args(false)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  command.add_flag("--dump-dialog")->description(
      "Print the dialog's items as JSON, at this point among the other dialog options");
  if (!sheet)
    command.add_option("--seed", options.seed,
                       "Seed of the host's random numbers (printed when not given)")
        ->option_text("N");
  command.add_option("--record", options.recordPath,
                     sheet ? "A stored record to start from: raw bytes, or JSON with field names (*.json)"
                           : "The stored record: raw bytes, or JSON with field names (*.json); read when "
                             "it exists, written back after the run (not after --cancel)")
      ->option_text("FILE");
  command.add_flag("--no-dialog", options.noDialog,
                   "Send Go alone on the stored record, as \"apply last filter\" does");
  command.add_flag("--cancel", options.cancel, "Press Cancel in the dialog instead of OK");
  command.add_option("--page-size", parts.pageSize,
                     "Page of the new document: WIDTHxHEIGHT[pt|px|pc|in|mm|cm] or letter, legal, "
                     "tabloid, a3, a4, a5 (default letter, 612x792pt)")
      ->option_text("SIZE");
  command.add_option("--swatches", options.swatchesPath,
                     "The document's swatches from a palette: GIMP .gpl, or JSON [{\"name\": ..., "
                     "\"color\": \"#rrggbb\"}]")
      ->option_text("FILE");
  command.add_option("-o,--output", options.output,
                     sheet ? "The sheet: SHEET.svg (- for standard output)"
                           : "Write the document: OUT.svg, OUT.svgz (compressed) or OUT.json, - for standard output")
      ->option_text("FILE");
  if (!sheet)
    command.add_option("--format", options.format, "Format of the output, instead of its extension")
        ->option_text("svg|svgz|json")
        ->check(CLI::IsMember({"svg", "svgz", "json"}));
  // CLI::Range rejects at parse time anything outside 0 to kMaxDecimals; when not given,
  // numbers.decimals keeps the default from RunOptions.
  if (!sheet)
    command.add_option("--precision", options.numbers.decimals,
                       "Round lengths in the output to this many decimals of a point, for smaller "
                       "files (default: every number exact)")
        ->option_text("DIGITS")
        ->check(CLI::Range(0, host::output::kMaxDecimals));
}

// The option a person meant by `typed`, among those of command (and of the program).
std::string UnknownOptionMessage(const CLI::App& command, const CLI::App& root, const std::string& typed) {
  std::vector<std::string> names;
  for (const CLI::App* app : {&command, &root})
    for (const CLI::Option* option : app->get_options()) {
      for (const std::string& name : option->get_lnames()) names.push_back("--" + name);
      for (const std::string& name : option->get_snames()) names.push_back("-" + name);
    }
  return "unknown option " + typed + "; did you mean " + ListOfChoices(NearestNames(names, typed)) + "?";
}

// The first option-like argument that no option of its command takes, with a suggestion; empty
// when there is none. CLI11 alone would take "--sed 3" as a stray option and "3" as the input.
std::string FirstUnknownOption(const CLI::App& root, const std::vector<std::string>& args) {
  // The deepest subcommand named so far, so each option is checked against the command it follows.
  const CLI::App* command = &root;
  for (const std::string& arg : args) {
    // After "--" every argument is positional, so nothing further is checked.
    if (arg == "--") return {};
    // Arguments that are not options: anything shorter than two characters (such as "-" for
    // standard input), anything not starting with '-', and negative numbers such as "-3" or "-.5".
    // One that names a subcommand of the current command moves the check into it.
    if (arg.size() < 2 || arg[0] != '-' || std::isdigit(static_cast<unsigned char>(arg[1])) || arg[1] == '.') {
      for (const CLI::App* sub : command->get_subcommands({}))
        if (sub->get_name() == arg) command = sub;
      continue;
    }
    // Only the part before '=' is looked up, so "--seed=3" is checked as "--seed".
    const std::string name = arg.substr(0, arg.find('='));
    if (arg[1] != '-' && name.size() > 2) continue;  // "-ofile": an option with its value
    if (command->get_option_no_throw(name) || root.get_option_no_throw(name)) continue;
    return UnknownOptionMessage(*command, root, name);
  }
  return {};
}

// Leaves an argument bare when it is non-empty and has no shell-special character; otherwise wraps
// it in single quotes, writing each embedded quote as '\'' (close, escaped quote, reopen): it's
// becomes 'it'\''s', and an empty argument becomes ''.
std::string Quoted(const std::string& arg) {
  if (!arg.empty() && arg.find_first_of(" \t\"'$\\*?;&|<>()") == std::string::npos) return arg;
  std::string quoted = "'";
  for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The command that makes one cell of a sheet: the sheet's arguments without "sheet", --seeds
// and the sheet's output.
std::string ReproduceCommand(const std::vector<std::string>& args) {
  // "sheet contoura --preset Star --seeds 1-4 -o s.svg" gives "filterhost contoura --preset Star";
  // the seed of a cell is added by whoever prints the label.
  std::string command = "filterhost";
  bool skipValue = false;
  for (const std::string& arg : args) {
    if (skipValue) {
      skipValue = false;
      continue;
    }
    // Every argument spelled exactly "sheet" is dropped, wherever it stands.
    if (arg == "sheet") continue;
    // Separate-value forms: the flag and the argument after it are both dropped.
    if (arg == "--seeds" || arg == "-o" || arg == "--output") {
      skipValue = true;
      continue;
    }
    // Attached-value forms: "--seeds=1-4", "--output=s.svg" and "-os.svg".
    if (arg.starts_with("--seeds=") || arg.starts_with("--output=") || (arg.starts_with("-o") && arg.size() > 2))
      continue;
    command += " " + Quoted(arg);
  }
  return command;
}

// A whole decimal number filling all of text. from_chars rejects a sign, leading spaces and values
// past 2^64-1, and the end check rejects "12a", so each of these gives nullopt.
std::optional<std::uint64_t> Whole(std::string_view text) {
  std::uint64_t v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return v;
}

}  // namespace

// *problem holds the general message from the start, so every early nullopt carries it. It is
// replaced for too many cells and cleared on success. Seeds keep their order, and repeats such as
// "1,1" are kept.
std::optional<std::vector<std::uint64_t>> ParseSeeds(const std::string& text, std::string* problem) {
  std::vector<std::uint64_t> seeds;
  std::string_view rest(text);
  *problem = "--seeds takes seeds and ranges such as 1-16 or 1-4,9, not '" + text + "'";
  while (true) {
    // The part up to the next comma, or all of rest when none is left; an empty part ("1,,2" or a
    // trailing comma) fails in Whole.
    const std::string_view part = rest.substr(0, rest.find(','));
    const auto dash = part.find('-');
    const auto first = Whole(part.substr(0, dash));
    // Without a dash the part is one seed; "4-2" is rejected below because last is less than
    // first.
    const auto last = dash == std::string_view::npos ? first : Whole(part.substr(dash + 1));
    if (!first || !last || *last < *first) return std::nullopt;
    // Checks use the difference, never last-first+1, so even a span up to 2^64-1 cannot wrap.
    // "1-256" passes (255 < 256) and gives 256 seeds; "1-257" fails. The second test keeps the
    // running total at kMaxSheetSeeds or fewer.
    if (*last - *first >= kMaxSheetSeeds || seeds.size() + (*last - *first) >= kMaxSheetSeeds) {
      *problem = "--seeds: a sheet holds at most " + std::to_string(kMaxSheetSeeds) + " cells";
      return std::nullopt;
    }
    // Stops on equality instead of testing seed <= last, so a range ending at 2^64-1 ends instead
    // of wrapping to 0.
    for (std::uint64_t seed = *first;; ++seed) {
      seeds.push_back(seed);
      if (seed == *last) break;
    }
    // Equal sizes mean no comma was found, so this was the last part.
    if (part.size() == rest.size()) break;
    rest.remove_prefix(part.size() + 1);
  }
  problem->clear();
  return seeds;
}

// CLI11 writes parsed values into these members through the references passed when options are
// added, so they must keep one address while cli is in use; Parse reads them back after parsing.
struct CommandLine::Parts {
  CLI::App cli{"filterhost: runs the VT27 filter plug-ins (Contoura shapes, Morfle warps) in the reference host.",
               "filterhost"};
  std::string pluginDir;
  AboutCommand about;
  std::string aboutName;
  CLI::App* aboutCommand = nullptr;
  RunParts contoura, morfle, sheetContoura, sheetMorfle;
  GalleryCommand gallery;
  CLI::App* galleryCommand = nullptr;
  CLI::App* sheetCommand = nullptr;
  // Shared by both sheet subcommands; only one of them can be chosen in a run.
  std::string seeds;
  ListCommand list;
  std::string listFilter;
  CLI::App* listCommand = nullptr;
  // Each subcommand added by Add, with what runs it when it is chosen.
  std::vector<std::pair<CLI::App*, std::function<int(const std::string&)>>> extras;
};

CommandLine::CommandLine() : parts_(std::make_unique<Parts>()) {
  Parts& p = *parts_;
  CLI::App& cli = p.cli;
  cli.footer(kMainFooter);
  // Exactly one subcommand must be given; none or two is a CLI11 parse error, which Parse turns
  // into exit code 2.
  cli.require_subcommand(1);
  cli.add_option("--plugin-dir", p.pluginDir, "Folder that holds the plug-in libraries")->option_text("DIR");
  // The lambda reads pluginDir through p when the version flag is handled, not when it is
  // registered.
  cli.set_version_flag("--version", [&p] { return VersionText(p.pluginDir); },
                       "Show the version, and which plug-ins it loads from where");

  CLI::App* contoura = cli.add_subcommand("contoura", "Run the shape filter: make shapes in a new document");
  contoura->footer(kContouraFooter);
  AddRunOptions(*contoura, p.contoura, false, false);
  p.contoura.options.filter = &Contoura();

  CLI::App* morfle = cli.add_subcommand("morfle", "Run the warp filter on a drawing");
  morfle->footer(kMorfleFooter);
  AddRunOptions(*morfle, p.morfle, true, false);
  p.morfle.options.filter = &Morfle();

  p.sheetCommand = cli.add_subcommand("sheet", "Draw one run per seed on a sheet of labelled cells");
  p.sheetCommand->footer(kSheetFooter);
  p.sheetCommand->require_subcommand(1);
  // Both sheet subcommands write their seeds into the same p.seeds. The filter's address tells
  // them apart for the help text and for whether the input drawing is required.
  for (auto [name, parts, filter] : {std::tuple{"contoura", &p.sheetContoura, &Contoura()},
                                     std::tuple{"morfle", &p.sheetMorfle, &Morfle()}}) {
    CLI::App* sub = p.sheetCommand->add_subcommand(name, std::string("Variations of the ") +
                                                             (filter == &Contoura() ? "shape" : "warp") + " filter");
    sub->footer(kSheetFooter);
    AddRunOptions(*sub, *parts, filter == &Morfle(), true);
    sub->add_option("--seeds", p.seeds, "The seeds, one cell each: 1-16, 3,5,8 or 1-4,10")
        ->option_text("LIST")
        ->required();
    // Unlike a single run, a sheet must name its output; the option was added by AddRunOptions
    // just above.
    sub->get_option("--output")->required();
    parts->options.filter = filter;
  }

  p.galleryCommand = cli.add_subcommand("gallery", "Draw every shape preset, one per cell, on one SVG sheet");
  p.galleryCommand->footer(kGalleryFooter);
  p.galleryCommand->add_option("-o,--output", p.gallery.output, "The sheet: SHEET.svg (- for standard output)")
      ->option_text("FILE")
      ->required();
  p.galleryCommand->add_option("--seed", p.gallery.seed, "Seed of the host's random numbers (default 1)")
      ->option_text("N");

  p.listCommand = cli.add_subcommand("list", "List what the dialogs offer: presets, fields, styles, ...");
  p.listCommand->footer(kListFooter);
  p.listCommand->add_option("what", p.list.what, "presets, fields, styles, placements, buttons or pages")
      ->required()
      ->check(CLI::IsMember(CatalogueKinds(), CLI::ignore_case));
  p.listCommand->add_option("filter", p.listFilter, "contoura or morfle (default: both)")
      ->check(CLI::IsMember({"contoura", "morfle"}, CLI::ignore_case));
  // Not in the help: for the shell's completion, which offers these names.
  p.listCommand->add_flag("--names", p.list.names, "Only the names, one a line")->group("");

  p.aboutCommand = cli.add_subcommand("about", "Show a filter's About box");
  p.aboutCommand->footer(kAboutFooter);
  p.aboutCommand->add_option("filter", p.aboutName, "contoura or morfle")
      ->required()
      ->check(CLI::IsMember({"contoura", "morfle"}, CLI::ignore_case));
}

CommandLine::~CommandLine() = default;

// setup runs at once: it adds its options to the new subcommand and returns the function stored
// for RunCommand.
void CommandLine::Add(const std::string& name, const std::string& description, const Setup& setup) {
  CLI::App* command = parts_->cli.add_subcommand(name, description);
  parts_->extras.emplace_back(command, setup(*command));
}

ParsedCommand CommandLine::Parse(const std::vector<std::string>& args) {
  Parts& p = *parts_;
  ParsedCommand parsed;
  // Checked before CLI11 parses, so a misspelt option is reported with a suggestion and is never
  // read as a positional value.
  if (const std::string unknown = FirstUnknownOption(p.cli, args); !unknown.empty()) {
    parsed.exitCode = 2;
    parsed.err = "error: " + unknown + "\n";
    return parsed;
  }
  try {
    std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them last first
    // CLI11's vector overload consumes from the back, so the reversed copy is parsed in the user's
    // order, the order IntentsInOrder depends on.
    p.cli.parse(reversed);
  } catch (const CLI::ParseError& e) {
    std::ostringstream out, err;
    // exit() returns 0 for help and version requests and nonzero for real errors, which all become
    // 2; it writes into these streams, not the console.
    parsed.exitCode = p.cli.exit(e, out, err) == 0 ? 0 : 2;
    parsed.out = out.str();
    parsed.err = err.str();
    return parsed;
  }
  // Each failure after parsing sets exit code 2 and returns parsed with no command.
  const auto fail = [&](const std::string& message) {
    parsed.exitCode = 2;
    parsed.err = "error: " + message + "\n";
    return parsed;
  };
  for (RunParts* run : {&p.contoura, &p.morfle, &p.sheetContoura, &p.sheetMorfle}) {
    if (!run->command->parsed()) continue;
    // A copy, so the values bound in Parts stay as CLI11 left them.
    RunOptions options = run->options;
    options.pluginDir = p.pluginDir;
    options.intents = IntentsInOrder(*run->command);
    // Without --page-size, options.pageSize keeps its default from RunOptions.
    if (!run->pageSize.empty()) {
      std::string problem;
      options.pageSize = ParsePageSize(run->pageSize, &problem);
      if (!options.pageSize) return fail(problem);
    }
    // Single runs end here; sheets go on to parse their seeds.
    if (run == &p.contoura || run == &p.morfle) {
      parsed.command = std::move(options);
      return parsed;
    }
    std::string problem;
    auto seeds = ParseSeeds(p.seeds, &problem);
    if (!seeds) return fail(problem);
    // Built from the original arguments, not the reversed ones, so the cell's command reads in the
    // user's order.
    parsed.command = SheetCommand{std::move(options), std::move(*seeds), ReproduceCommand(args)};
    return parsed;
  }
  if (p.galleryCommand->parsed()) {
    GalleryCommand gallery = p.gallery;
    gallery.pluginDir = p.pluginDir;
    parsed.command = gallery;
  } else if (p.listCommand->parsed()) {
    ListCommand list = p.list;
    list.pluginDir = p.pluginDir;
    // An empty filter gives null, which means every filter that has such a list.
    list.filter = p.listFilter.empty() ? nullptr : FindFilter(CLI::detail::to_lower(p.listFilter));
    list.what = CLI::detail::to_lower(list.what);
    parsed.command = list;
  } else if (p.aboutCommand->parsed()) {
    parsed.command = AboutCommand{FindFilter(CLI::detail::to_lower(p.aboutName)), p.pluginDir};
  } else {
    // With one subcommand required, at most one extra can have been parsed.
    for (const auto& [command, run] : p.extras)
      if (command->parsed()) parsed.command = ExtraCommand{run, p.pluginDir};
  }
  return parsed;
}

// A new CommandLine per call, since Parse is meant to be called once per CommandLine.
ParsedCommand ParseCommandLine(const std::vector<std::string>& args) { return CommandLine().Parse(args); }

// Help text and error messages from parsing are printed first. A command-free result returns its
// exit code; otherwise the alternative held decides what runs and gives the exit code.
int RunCommand(const ParsedCommand& parsed) {
  struct Runner {
    int operator()(std::monostate) const { return 0; }
    int operator()(const AboutCommand& c) const { return ShowAbout(*c.filter, c.pluginDir); }
    int operator()(const RunOptions& c) const { return RunFilter(c); }
    int operator()(const GalleryCommand& c) const { return WriteGallery(c.pluginDir, c.seed, c.output); }
    int operator()(const SheetCommand& c) const { return WriteSheet(c); }
    int operator()(const ListCommand& c) const { return PrintList(c); }
    int operator()(const ExtraCommand& c) const { return c.run(c.pluginDir); }
  };
  std::cout << parsed.out;
  std::cerr << parsed.err;
  if (std::holds_alternative<std::monostate>(parsed.command)) return parsed.exitCode;
  return std::visit(Runner{}, parsed.command);
}

}  // namespace app
