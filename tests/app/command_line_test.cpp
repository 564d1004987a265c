// filterhost as a person types it: the mistakes people make, each met with a clear message and
// an honest exit code, and what the parser makes of good command lines.
#include "app/command_line.h"
#include "app/version.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "app/svg_ids.h"
#include "temp_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Runs in its folder, so that relative names in the command lines land there.
class CommandLineTest : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    fs::current_path(dir);
  }
  void TearDown() override {
    // Leaves the folder before the base class removes it, so the working directory never names a
    // deleted folder.
    fs::current_path(fs::temp_directory_path());
    TempFolderTest::TearDown();
  }

  struct Outcome {
    int code;
    std::string out, err;
  };
  // Parses and runs the command line (the plug-ins from the build), capturing both streams.
  Outcome Run(std::vector<std::string> args) {
    // Prepended, so every case's own arguments follow the plug-in folder option.
    args.insert(args.begin(), {"--plugin-dir", VT27_PLUGIN_DIR});
    std::stringstream out, err;
    // Both streams are swapped to string buffers for the run and swapped back before the outcome
    // is built.
    auto* oldOut = std::cout.rdbuf(out.rdbuf());
    auto* oldErr = std::cerr.rdbuf(err.rdbuf());
    // Parse failures also come back through RunCommand's exit code, which the cases expecting 2
    // rely on.
    const int code = RunCommand(ParseCommandLine(args));
    std::cout.rdbuf(oldOut);
    std::cerr.rdbuf(oldErr);
    return {code, out.str(), err.str()};
  }
};

const std::string kDrawing = std::string(VT27_SOURCE_DIR) + "/samples/drawing.svg";
// Ends in a slash, so corpus file names are appended directly.
const std::string kCorpus = std::string(VT27_SOURCE_DIR) + "/tests/corpus/";

// The page size, in points, at which an independent renderer (rsvg-convert, to PDF) opens an
// SVG file; {0, 0} when it cannot.
std::pair<double, double> RenderedPageSize(const fs::path& svg) {
  // The path is quoted for the shell that popen starts.
  const std::string command = "rsvg-convert -f pdf '" + svg.string() + "'";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return {0, 0};
  std::string pdf;
  char piece[4096];
  // Reads the renderer's whole PDF output before looking for the page box.
  for (std::size_t n; (n = std::fread(piece, 1, sizeof piece, pipe)) > 0;) pdf.append(piece, n);
  ::pclose(pipe);
  std::smatch box;
  // Takes the first MediaBox with origin 0 0: "MediaBox [ 0 0 612 792" gives (612, 792). When the
  // renderer cannot run, the {0, 0} makes the size checks fail.
  if (!std::regex_search(pdf, box, std::regex(R"(MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+))")))
    return {0, 0};
  return {std::stod(box[1]), std::stod(box[2])};
}

TEST_F(CommandLineTest, MistakesAreRefusedWithTheirReason) {
  // Gives the "-o folder" case a real folder to refuse.
  fs::create_directories(dir / "folder");
  // Gives the same-file cases an existing file, whose content is checked afterwards to prove that
  // refused runs write nothing.
  std::ofstream(dir / "shape.json") << R"({"shapeCount": 2})";
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* phrase;
  };
  // Each case expects exit code 2 and its phrase somewhere in standard error.
  // "./folder/../shape.json" must be seen as the same file as "shape.json", and "1-9999" asks for
  // more than the 256 cells allowed.
  const Case cases[] = {
      {{"contoura", "--sed", "3"}, 2, "did you mean '--seed'"},
      {{"contoura", "--seed", "3", "--preset", "Star", "--outptu", "a.svg"}, 2, "'--output'"},
      {{"contoura", "--no-dialog", "-o", "folder"}, 2, "folder is a folder"},
      {{"contoura", "--no-dialog", "-o", "missing/a.svg"}, 2, "the folder missing does not exist"},
      {{"contoura", "--no-dialog", "-o", "a.txt"}, 2, "must end in .svg, .svgz or .json"},
      {{"contoura", "-o", "shape.json", "--record", "shape.json"}, 2, "name the same file"},
      {{"contoura", "-o", "./folder/../shape.json", "--record", "shape.json"}, 2, "name the same file"},
      {{"gallery", "-o", "g.json"}, 2, "the sheet is SVG"},
      {{"contoura", "--seed", "1", "--preset", "Stra", "--cancel"}, 2, "did you mean 'Streamlined', 'Star'"},
      {{"contoura", "--seed", "1", "--preset", "sta", "--cancel"}, 2, "could be"},
      {{"contoura", "--seed", "1", "--set", "shapeCont=3"}, 2, "did you mean 'shapeCount'"},
      {{"contoura", "--seed", "1", "--press", "Explode"}, 2, "did you mean"},
      {{"contoura", "--seed", "1", "--page", "9"}, 2, "the pages are 1 to 5"},
      {{"contoura", "--page-size", "10x10km"}, 2, "--page-size takes WIDTHxHEIGHT"},
      {{"contoura", "--page-size", "0x10"}, 2, "above 0"},
      {{"morfle", kDrawing, "--page-size", "a4"}, 2, "brings its own page"},
      {{"morfle", "nowhere.svg"}, 2, "nowhere.svg does not exist"},
      {{"morfle", "/dev/zero", "--seed", "1"}, 2, "the drawing /dev/zero is not a regular file"},
      {{"contoura", "--swatches", "none.gpl", "--seed", "1", "--cancel"}, 2, "none.gpl"},
      {{"contoura", "--format", "png", "-o", "-"}, 2, "--format"},
      {{"contoura", "--precision", "10", "-o", "-"}, 2, "--precision"},
      {{"morfle", kDrawing, "--precision", "-1", "-o", "-"}, 2, "--precision"},
      {{"contoura", "--precision", "two", "-o", "-"}, 2, "--precision"},
      {{"sheet", "contoura", "--seeds", "5-1", "-o", "s.svg"}, 2, "--seeds takes"},
      {{"sheet", "contoura", "--seeds", "1-9999", "-o", "s.svg"}, 2, "at most 256 cells"},
      {{"contoura", "--make-compound", "--seed", "1", "--cancel"}, 2, "no selected path to join"},
      {{"sheet", "contoura", "--seeds", "1-2", "-o", "s.json"}, 2, "the sheet is SVG"},
      {{"list", "colours"}, 2, "presets,fields"},
      {{"list", "placements", "morfle"}, 2, "morfle has no placements; contoura has"},
      {{"about"}, 2, "filter is required"},
      {{}, 2, "subcommand"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = Run(c.args);
    std::string line;
    // Rebuilds the command line only for the failure message.
    for (const std::string& arg : c.args) line += arg + " ";
    EXPECT_EQ(outcome.code, c.code) << line << "\n" << outcome.err;
    EXPECT_NE(outcome.err.find(c.phrase), std::string::npos) << line << "\n" << outcome.err;
  }
  // The gallery refused for JSON output must not have created its file.
  EXPECT_FALSE(fs::exists(dir / "g.json"));
  // A refused output path creates no folders.
  EXPECT_FALSE(fs::exists(dir / "missing"));
  EXPECT_EQ(Read("shape.json"), R"({"shapeCount": 2})");
}

TEST_F(CommandLineTest, NotesSayWhatTheDialogChangedAndWhatGoRanOn) {
  struct Case {
    std::vector<std::string> args;
    const char* phrase;
  };
  // Each note goes to standard error while the run still exits 0: a shapeCount of 5000 is held to
  // the dialog's 400, Go on a new document finds no art, and a cancelled dialog keeps the record
  // unchanged.
  const Case cases[] = {
      {{"contoura", "--seed", "1", "--set", "shapeCount=5000", "--cancel"},
       "shapeCount=5000 is outside the dialog's range 1 to 400; the dialog used 400"},
      {{"contoura", "--seed", "1", "--no-dialog", "-o", "empty.json"}, "Go ran on nothing"},
      {{"contoura", "--seed", "1", "--record", "new.json", "--cancel"}, "stay as they were"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = Run(c.args);
    EXPECT_EQ(outcome.code, 0) << outcome.err;
    EXPECT_NE(outcome.err.find(c.phrase), std::string::npos) << outcome.err;
  }
  // A cancelled run must not write the record file named by --record.
  EXPECT_FALSE(fs::exists(dir / "new.json")) << "a cancelled dialog created the record";
}

TEST_F(CommandLineTest, EveryFieldTheDialogShowsTakesSet) {
  // Morfle also gets the sample drawing, since it needs art to open on.
  for (const FilterInfo* filter : {&Contoura(), &Morfle()}) {
    std::vector<std::string> args = {filter->command};
    if (filter == &Morfle()) args.push_back(kDrawing);
    // The preset first (it resets every other field), then numbers (a sketch count of 1
    // enables the sketch switches, an interpolation of 1 its target popup), then switches.
    args.insert(args.end(), {"--set", "presetIndex=1"});
    // Two passes over the fields, numbers first and switches second, in the order the comment
    // above requires.
    for (const bool switches : {false, true})
      for (const shell::FieldInfo& field : filter->layout.fields) {
        // Fields with no dialog item cannot be set through the dialog and are left out.
        if (field.item == 0 || switches != (field.kind == shell::FieldKind::Boolean)) continue;
        // presetIndex was already set first and is not set again.
        if (field.name == std::string("presetIndex")) continue;
        args.insert(args.end(), {"--set", std::string(field.name) + "=" + (switches ? "on" : "1")});
      }
    args.insert(args.end(), {"--seed", "1", "--cancel"});
    const Outcome outcome = Run(args);
    // Exit code 0 means every --set found its item and was accepted.
    EXPECT_EQ(outcome.code, 0) << filter->command << ": " << outcome.err;
  }
}

TEST_F(CommandLineTest, DistortionsOfTheWarpDialogReachTheRecord) {
  // The dialog values must appear in the JSON record: reals written with a decimal point, switches
  // as true.
  const Outcome outcome = Run({"morfle", kDrawing, "--seed", "1", "--set", "horizontalDistort=30", "--set",
                               "verticalDistort=-20", "--set", "randomHorizontalDistort=on", "--set",
                               "randomVerticalDistort=on", "--record", "warp.json"});
  ASSERT_EQ(outcome.code, 0) << outcome.err;
  const std::string record = Read("warp.json");
  for (const char* line : {"\"horizontalDistort\": 30.0", "\"verticalDistort\": -20.0",
                           "\"randomHorizontalDistort\": true", "\"randomVerticalDistort\": true"})
    EXPECT_NE(record.find(line), std::string::npos) << line << "\n" << record;
}

TEST_F(CommandLineTest, NamesMatchIgnoringCaseAndByUniquePrefix) {
  // Lower-case and prefix names must resolve to the same preset, field, button and page as the
  // full names, so with the same seed the two JSON files must match byte for byte.
  const Outcome prefix = Run({"contoura", "--seed", "2", "--preset", "infinity", "--set", "SHAPECOUNT=2",
                              "--press", "tum", "--page", "sett", "-o", "a.json"});
  const Outcome whole = Run({"contoura", "--seed", "2", "--preset", " Infinity (...set even-odd fill rule)",
                             "--set", "shapeCount=2", "--press", "Tumble", "--page", "Settings", "-o", "b.json"});
  ASSERT_EQ(prefix.code, 0) << prefix.err;
  ASSERT_EQ(whole.code, 0) << whole.err;
  EXPECT_EQ(Read("a.json"), Read("b.json"));
}

TEST_F(CommandLineTest, StandardInputAndOutput) {
  // With -o - and --format json, standard output must carry the same bytes that -o star.json
  // writes.
  const Outcome json = Run({"contoura", "--seed", "4", "--preset", "Star", "-o", "-", "--format", "json"});
  const Outcome file = Run({"contoura", "--seed", "4", "--preset", "Star", "-o", "star.json"});
  ASSERT_EQ(json.code, 0) << json.err;
  EXPECT_EQ(json.out, Read("star.json"));
  // Without --format, output to standard output is SVG.
  const Outcome svg = Run({"contoura", "--seed", "4", "--preset", "Star", "-o", "-"});
  EXPECT_TRUE(svg.out.starts_with("<?xml")) << svg.out.substr(0, 80);
}

// Rounded output is smaller and its coordinates have no more decimals than asked; the same
// run without the option keeps every number exact.
TEST_F(CommandLineTest, PrecisionRoundsTheOutputsCoordinates) {
  const struct {
    const char* extension;
    const char* coordinates;  // a run of coordinates in the format's text
  } cases[] = {{".svg", R"re( d="([^"]*)")re"}, {".json", R"re("anchor": \[([^\]]*)\])re"}};
  for (const auto& c : cases) {
    const std::string rounded = std::string("rounded") + c.extension;
    const std::string exact = std::string("exact") + c.extension;
    // Same seed and preset; only the precision differs between the two runs.
    ASSERT_EQ(Run({"morfle", kDrawing, "--seed", "3", "--precision", "1", "-o", rounded}).code, 0);
    ASSERT_EQ(Run({"morfle", kDrawing, "--seed", "3", "-o", exact}).code, 0);
    const std::string text = Read(rounded);
    EXPECT_LT(text.size(), Read(exact).size()) << c.extension;
    // tooLong matches a point followed by two digits, that is a number with two or more decimals.
    const std::regex coordinates(c.coordinates), tooLong(R"(\.\d\d)");
    int runs = 0;
    // Each match is one run of coordinates; no run may hold a number with more than one decimal.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), coordinates); it != std::sregex_iterator();
         ++it, ++runs)
      EXPECT_FALSE(std::regex_search((*it)[1].str(), tooLong)) << (*it)[1].str();
    // More than ten runs shows that the pattern really found the coordinates.
    EXPECT_GT(runs, 10) << c.extension;
    // The exact output must hold two-decimal numbers, or the rounding check above would prove
    // nothing.
    EXPECT_TRUE(std::regex_search(Read(exact), tooLong)) << c.extension;
  }
}

TEST_F(CommandLineTest, OutputOntoTheInputReplacesItWholeAndKeepsNoTemporaryFile) {
  // Works on a copy, so the sample itself is never overwritten.
  fs::copy_file(kDrawing, dir / "drawing.svg");
  const Outcome outcome = Run({"morfle", "drawing.svg", "--seed", "3", "--preset", "MultiArc", "-o", "drawing.svg"});
  ASSERT_EQ(outcome.code, 0) << outcome.err;
  // The same run from the untouched sample to another file gives the expected bytes.
  const Outcome again = Run({"morfle", kDrawing, "--seed", "3", "--preset", "MultiArc", "-o", "expected.svg"});
  ASSERT_EQ(again.code, 0) << again.err;
  EXPECT_EQ(Read("drawing.svg"), Read("expected.svg"));
  // Any entry whose name starts with a dot counts as a temporary file left behind.
  for (const auto& entry : fs::directory_iterator(dir))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
}

// The centre of the bounds of a path's anchors in the JSON output: (x, y).
std::pair<double, double> CentreOf(const nlohmann::json& path) {
  // Starting at the infinities lets the first anchor set all four bounds; a path without segments
  // gives NaN.
  double left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
  for (const auto& segment : path["segments"]) {
    const double x = segment["anchor"][0], y = segment["anchor"][1];
    left = std::min(left, x), right = std::max(right, x);
    bottom = std::min(bottom, y), top = std::max(top, y);
  }
  return {(left + right) / 2, (bottom + top) / 2};
}

TEST_F(CommandLineTest, MakeCompoundWarpsTheSelectedWordAsOne) {
  // The sample word is a group of four letters; A, R and P are compound paths of an outline and
  // a counter. Its paths in paint order, whether joined or not: W, A, A's counter, R, R's
  // counter, P, P's counter; the letters' centres are those of paths 0, 1, 3 and 5.
  const auto letterCentres = [&](const std::string& output) {
    const nlohmann::json doc = nlohmann::json::parse(Read(output));
    std::vector<nlohmann::json> paths;
    // std::function lets the lambda call itself for nested members.
    const std::function<void(const nlohmann::json&)> collect = [&](const nlohmann::json& art) {
      if (art["type"] == "path") paths.push_back(art);
      if (art.contains("members"))
        for (const auto& member : art["members"]) collect(member);
    };
    std::vector<std::pair<double, double>> centres;
    for (const auto& art : doc["layers"][0]["art"]) {
      // Cleared for each top-level art item, so a count of 7 refers to one group alone.
      paths.clear();
      if (art["type"] == "group") collect(art);
      if (paths.size() == 7)  // the word's group
        for (int i : {0, 1, 3, 5}) centres.push_back(CentreOf(paths[i]));
    }
    return centres;
  };
  const std::vector<std::string> arc{"morfle", kDrawing, "--seed", "1", "--select", "word",
                                     "--set", "warpStyle=arc", "--set", "bend=50"};
  std::vector<std::string> one = arc, each = arc;
  one.insert(one.end(), {"--make-compound", "-o", "one.json"});
  each.insert(each.end(), {"-o", "each.json"});
  const Outcome madeOne = Run(one), warpedEach = Run(each);
  ASSERT_EQ(madeOne.code, 0) << madeOne.err;
  ASSERT_EQ(warpedEach.code, 0) << warpedEach.err;

  // One envelope: the centres follow one arc, the middle letters well above the outer ones.
  const auto joined = letterCentres("one.json");
  ASSERT_EQ(joined.size(), 4u);
  // The mean height of the outer letters, W and P; larger heights lie higher on the page.
  const double chord = (joined[0].second + joined[3].second) / 2;
  EXPECT_GT(joined[1].second, chord + 8);
  EXPECT_GT(joined[2].second, chord + 8);
  EXPECT_NEAR(joined[1].second, joined[2].second, 3);  // the arc is symmetric about the word
  // An envelope per letter: every letter bends in its own box, and their centres stay level.
  const auto apart = letterCentres("each.json");
  ASSERT_EQ(apart.size(), 4u);
  // Within 1 point of the first letter for every letter.
  for (const auto& centre : apart) EXPECT_NEAR(centre.second, apart[0].second, 1);
}

TEST_F(CommandLineTest, TheInputsIdsStayOnTheArtThatSurvives) {
  // Holds ids on a rectangle, a group and one of its circles, plus a rectangle whose id is
  // layer-7.
  std::ofstream(dir / "in.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                                << R"(<rect id="box" x="10" y="10" width="30" height="20"/>)"
                                << R"(<g id="pair"><circle id="dot" cx="70" cy="70" r="5"/><circle cx="80" cy="70" r="5"/></g>)"
                                << R"(<rect id="layer-7" width="1" height="1"/></svg>)";
  const Outcome kept = Run({"contoura", "in.svg", "--seed", "1", "--preset", "Star", "-o", "kept.svg"});
  ASSERT_EQ(kept.code, 0) << kept.err;
  const std::string svg = Read("kept.svg");
  // All three input ids must survive a contoura run.
  for (const char* id : {"id=\"box\"", "id=\"pair\"", "id=\"dot\""}) EXPECT_NE(svg.find(id), std::string::npos) << id;
  // The rectangle must come back with exactly the attributes it was given.
  EXPECT_NE(svg.find(R"(<rect id="layer-7" width="1" height="1"/>)"), std::string::npos)
      << "untouched art is written back as it came";

  // Only the box is selected, so only it is warped and expanded.
  const Outcome warped = Run({"morfle", "in.svg", "--seed", "1", "--select", "box", "-o", "warped.svg"});
  ASSERT_EQ(warped.code, 0) << warped.err;
  EXPECT_NE(Read("warped.svg").find("id=\"box\""), std::string::npos) << "an expanded warp keeps its art's id";
}

TEST_F(CommandLineTest, TheInputsLayersKeepTheirNamesAndAreWarpedAll) {
  // Two Inkscape layers; the second label holds an escaped ampersand, which must come back escaped
  // the same way.
  std::ofstream(dir / "layers.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape")"
      << R"( width="100" height="100"><g inkscape:groupmode="layer" inkscape:label="Ground">)"
      << R"(<rect id="a" x="10" y="10" width="30" height="20"/></g>)"
      << R"(<g inkscape:groupmode="layer" inkscape:label="Sky &amp; sun"><rect id="b" x="50" y="50" width="20" height="20"/></g></svg>)";
  const Outcome outcome = Run({"morfle", "layers.svg", "--seed", "1", "--set", "warpStyle=arc", "-o", "warped.svg"});
  ASSERT_EQ(outcome.code, 0) << outcome.err;
  const std::string svg = Read("warped.svg");
  const auto ground = svg.find("inkscape:label=\"Ground\""), sky = svg.find("inkscape:label=\"Sky &amp; sun\"");
  ASSERT_NE(ground, std::string::npos) << svg;
  ASSERT_NE(sky, std::string::npos) << svg;
  // Each rectangle must come after its own layer's label.
  EXPECT_LT(ground, svg.find("id=\"a\""));
  EXPECT_LT(sky, svg.find("id=\"b\""));
  // An absent " L " means no straight segment is left in the output.
  EXPECT_EQ(svg.find(" L "), std::string::npos) << "both rectangles are warped into curves";
}

// The colours an independent renderer paints an SVG file with, in paint order: each fill ("rg")
// and stroke ("RG") colour of rsvg-convert's PostScript.
std::vector<std::string> RenderedColours(const fs::path& svg) {
  // PostScript output, so that colours appear as "r g b rg" and "r g b RG" operators.
  FILE* pipe = ::popen(("rsvg-convert -f ps '" + svg.string() + "'").c_str(), "r");
  if (!pipe) return {};
  std::string ps;
  char piece[4096];
  for (std::size_t n; (n = std::fread(piece, 1, sizeof piece, pipe)) > 0;) ps.append(piece, n);
  ::pclose(pipe);
  std::vector<std::string> colours;
  // Three numbers and the operator at the start of a line, captured together.
  const std::regex colour(R"((?:^|\n)([0-9.]+ [0-9.]+ [0-9.]+ (?:rg|RG))\b)");
  for (std::sregex_iterator it(ps.begin(), ps.end(), colour), end; it != end; ++it)
    colours.push_back((*it)[1]);
  return colours;
}

// Every output opens at its true size: a new page in points or in the unit the page size was
// given in, a drawing read from a file at that file's size (its width, height and viewBox
// written back as they were).
TEST_F(CommandLineTest, OutputsOpenAtTheirPhysicalSize) {
  struct Case {
    std::vector<std::string> args;
    double width, height;  // points
  };
  // Sizes in points at 72 per inch: the default page is 612 by 792, "4x3in" gives 288 by 216, and
  // the 200 by 100 mm page gives 566.93 by 283.46.
  const Case cases[] = {
      {{"contoura", "--preset", "Star"}, 612, 792},
      {{"contoura", "--preset", "Star", "--page-size", "a4"}, 595.28, 841.89},
      {{"contoura", "--preset", "Star", "--page-size", "210x297mm"}, 595.276, 841.89},
      {{"contoura", "--preset", "Star", "--page-size", "4x3in"}, 288, 216},
      {{"morfle", kCorpus + "unit-mm-page.svg", "--set", "warpStyle=arc", "--select", "box"}, 566.93, 283.46},
      {{"morfle", kCorpus + "unit-inkscape-letter.svg", "--set", "warpStyle=arc"}, 612, 792},
      {{"contoura", kCorpus + "unit-mm-page.svg", "--preset", "Star"}, 566.93, 283.46},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    // Every case is written with the same seed to out.svg.
    args.insert(args.end(), {"--seed", "1", "-o", "out.svg"});
    const Outcome outcome = Run(args);
    ASSERT_EQ(outcome.code, 0) << outcome.err;
    const auto [width, height] = RenderedPageSize(dir / "out.svg");
    EXPECT_NEAR(width, c.width, 0.01) << args[0] << ' ' << args[1] << ' ' << args[3];
    EXPECT_NEAR(height, c.height, 0.01) << args[0] << ' ' << args[1] << ' ' << args[3];
  }
}

// A drawing in millimetres is written back in millimetres: its page attributes unchanged and
// the art that was not warped at the coordinates it had.
TEST_F(CommandLineTest, ADrawingKeepsItsUnitsAndViewBox) {
  const Outcome outcome = Run({"morfle", kCorpus + "unit-inkscape-letter.svg", "--seed", "1", "--set",
                               "warpStyle=arc", "-o", "out.svg"});
  ASSERT_EQ(outcome.code, 0) << outcome.err;
  // Read from the written file and inspected as XML.
  pugi::xml_document xml;
  ASSERT_TRUE(xml.load_string(Read("out.svg").c_str()));
  const pugi::xml_node svg = xml.document_element();
  // 8.5 in by 11 in with a viewBox of 215.9 by 279.4, the same page in millimetres, as the input
  // had it.
  EXPECT_STREQ(svg.attribute("width").value(), "8.5in");
  EXPECT_STREQ(svg.attribute("height").value(), "11in");
  EXPECT_STREQ(svg.attribute("viewBox").value(), "0 0 215.9 279.4");

  const Outcome unchanged = Run({"contoura", kCorpus + "unit-mm-page.svg", "--seed", "1", "--preset", "Star",
                                 "-o", "kept.svg"});
  ASSERT_EQ(unchanged.code, 0) << unchanged.err;
  ASSERT_TRUE(xml.load_string(Read("kept.svg").c_str()));
  // The millimetre viewBox of the input is kept, not rewritten in points.
  EXPECT_STREQ(xml.document_element().attribute("viewBox").value(), "0 0 200 100");
  // The box, not warped, is written as it came, in millimetres.
  const pugi::xml_node box = xml.select_node("//*[@id='box']").node();
  EXPECT_STREQ(box.name(), "rect");
  // Each attribute keeps the value the input had.
  for (const auto& [name, value] : {std::pair{"x", "20"}, {"y", "10"}, {"width", "60"}, {"height", "40"}})
    EXPECT_STREQ(box.attribute(name).value(), value) << name;
}

// Hidden and locked art, and art in hidden or locked layers and groups, is neither selected by
// Select all nor by --select, is not warped, and is written back hidden or locked.
TEST_F(CommandLineTest, HiddenAndLockedArtIsNotWarpedAndKept) {
  // The corpus drawing holds a shown rectangle with id free and hidden or locked art under the
  // other ids.
  const std::string drawing = kCorpus + "hidden-locked-layers.svg";
  const Outcome outcome = Run({"morfle", drawing, "--seed", "1", "--set", "warpStyle=arc", "-o", "out.svg"});
  ASSERT_EQ(outcome.code, 0) << outcome.err;
  pugi::xml_document xml;
  ASSERT_TRUE(xml.load_string(Read("out.svg").c_str()));
  // Returns the path data of the element with the given id, or an empty string for elements
  // without it.
  const auto d = [&](const char* id) {
    return std::string(xml.select_node(("//*[@id='" + std::string(id) + "']").c_str()).node().attribute("d").value());
  };
  // A " C " in the path data shows curves, which the arc warp makes from the rectangle.
  EXPECT_NE(d("free").find(" C "), std::string::npos) << "the shown rectangle is warped: " << d("free");
  // The rest is kept and not warped: written as it came, a rectangle still.
  for (const char* id : {"in-gone", "invisible", "stuck", "ghost", "pinned"})
    EXPECT_STREQ(xml.select_node(("//*[@id='" + std::string(id) + "']").c_str()).node().name(), "rect") << id;
  EXPECT_TRUE(xml.select_node("//*[@style='display:none']//*[@id='ghost']")) << "the hidden layer stays hidden";
  EXPECT_TRUE(xml.select_node("//*[@sodipodi:insensitive='true']//*[@id='pinned']")) << "the locked layer stays locked";
  EXPECT_TRUE(xml.select_node("//*[@id='stuck'][@sodipodi:insensitive='true']"));

  // Selecting any hidden or locked item by id is refused with exit code 2 and names it in the
  // message.
  for (const char* id : {"ghost", "pinned", "in-gone", "stuck", "invisible"}) {
    const Outcome chosen = Run({"morfle", drawing, "--seed", "1", "--set", "warpStyle=arc", "--select", id, "-o", "x.svg"});
    EXPECT_EQ(chosen.code, 2) << id;
    EXPECT_NE(chosen.err.find("'" + std::string(id) + "' is hidden or locked; it cannot be selected"), std::string::npos)
        << chosen.err;
  }
}

// A compressed drawing is read, warped in place and written compressed, as gzip's own tool and
// an independent renderer read it.
TEST_F(CommandLineTest, CompressedDrawingsAreReadAndWritten) {
  // Compresses the millimetre page with gzip itself, so the reader meets a file made by the
  // standard tool.
  ASSERT_EQ(std::system(("gzip -c '" + kCorpus + "unit-mm-page.svg' > '" + (dir / "in.svgz").string() + "'").c_str()), 0);
  const Outcome outcome = Run({"morfle", "in.svgz", "--seed", "1", "--set", "warpStyle=arc", "--select", "box", "-o", "in.svgz"});
  ASSERT_EQ(outcome.code, 0) << outcome.err;
  // gzip -t checks that the file written over the input is valid gzip.
  ASSERT_EQ(std::system(("gzip -t '" + (dir / "in.svgz").string() + "'").c_str()), 0);
  // The compressed output opens at the millimetre page's size in points.
  const auto [width, height] = RenderedPageSize(dir / "in.svgz");
  EXPECT_NEAR(width, 566.93, 0.01);
  EXPECT_NEAR(height, 283.46, 0.01);
  // Reads the compressed result back and writes it plain, to show the box and its warp are stored
  // inside.
  const Outcome plain = Run({"contoura", "in.svgz", "--seed", "1", "--cancel", "-o", "out.svg"});
  ASSERT_EQ(plain.code, 0) << plain.err;
  EXPECT_NE(Read("out.svg").find("id=\"box\""), std::string::npos);
  EXPECT_NE(Read("out.svg").find(" C "), std::string::npos) << "the warp is in the compressed file";
}

// Art painted by a style sheet keeps its colours: read through the sheet's classes, and written
// so that it shows them even where the sheet stays in the file with rules that would match the
// written art otherwise.
TEST_F(CommandLineTest, CssStyledArtKeepsItsColours) {
  const std::string drawing = kCorpus + "style-defs-classes.svg";
  const Outcome outcome = Run({"contoura", drawing, "--seed", "1", "--cancel", "-o", "out.svg"});
  ASSERT_EQ(outcome.code, 0) << outcome.err;
  // No note mentioning style may be printed for the style sheet.
  EXPECT_EQ(outcome.err.find("style"), std::string::npos) << outcome.err;
  std::string svg = Read("out.svg");
  const std::string input = Read(drawing);
  // Adding 8, the length of "</style>", keeps the closing tag in the sheet.
  const std::size_t sheet = input.find("<style"), sheetEnd = input.find("</style>") + 8;
  std::string kept = input.substr(sheet, sheetEnd - sheet);
  // Five characters, the length of "&ink;".
  kept.replace(kept.find("&ink;"), 5, "#1D3557");  // the entity, which the DOCTYPE declared
  // Placed just after the '>' that ends the svg start tag, so the sheet's rules apply to all the
  // written art.
  svg.insert(svg.find('>', svg.find("<svg")) + 1, kept);
  std::ofstream(dir / "with-sheet.svg") << svg;
  const std::vector<std::string> expected = RenderedColours(drawing);
  ASSERT_EQ(expected.size(), 4u) << "red, navy stroke, blue, yellow";
  // The written art must render in the input's colours and order even with the sheet in place.
  EXPECT_EQ(RenderedColours(dir / "with-sheet.svg"), expected);
}

TEST_F(CommandLineTest, TheNewDocumentTakesThePageSizeAndThePalette) {
  // A palette file in GIMP format: the header line, then red, green, blue and a name.
  std::ofstream(dir / "ink.gpl") << "GIMP Palette\n10 20 30 Ink\n";
  const Outcome outcome = Run({"contoura", "--seed", "1", "--no-dialog", "--set", "randomFillSwatch=on", "--page-size",
                               "200x100mm", "--swatches", "ink.gpl", "-o", "doc.json"});
  ASSERT_EQ(outcome.code, 0) << outcome.err;
  const std::string json = Read("doc.json");
  EXPECT_NE(json.find("\"Ink\""), std::string::npos) << json.substr(0, 800);
  // The default swatch named RGB Red must be gone, so the palette replaces the default swatches.
  EXPECT_EQ(json.find("RGB Red"), std::string::npos);
  // 200 mm is 566.93 points, so the page width shows as 566.9 in the JSON.
  EXPECT_NE(json.find("566.9"), std::string::npos) << json.substr(0, 300);
}

TEST_F(CommandLineTest, TheParserRunsNothingAndKeepsTheDialogOrder) {
  // Parsing only: the output folder nowhere must not be created.
  const ParsedCommand parsed = ParseCommandLine(
      {"contoura", "--preset", "Star", "--set", "shapeCount=3", "--page", "2", "--preview", "off", "--seed",
       "5", "--page-size", "8.5x11in", "-o", "nowhere/a.svg"});
  const auto* run = std::get_if<RunOptions>(&parsed.command);
  ASSERT_NE(run, nullptr) << parsed.err;
  EXPECT_EQ(run->seed, 5u);
  // Preset, set, page and preview become intents in the order given; seed and page size are kept
  // apart from them.
  ASSERT_EQ(run->intents.size(), 4u);
  EXPECT_EQ(run->intents[0].kind, Intent::Kind::Preset);
  EXPECT_EQ(run->intents[2].argument, "2");
  // --preview off is held as the field assignment preview=off.
  EXPECT_EQ(run->intents[3].argument, "preview=off");
  ASSERT_TRUE(run->pageSize);
  // 8.5 by 11 inches at 72 points per inch is 612 by 792.
  EXPECT_FLOAT_EQ(run->pageSize->width, 612.0f);
  EXPECT_FLOAT_EQ(run->pageSize->height, 792.0f);
  EXPECT_FALSE(fs::exists(dir / "nowhere"));

  const ParsedCommand sheet = ParseCommandLine(
      {"sheet", "contoura", "--preset", "Multi shapes 1", "--seeds", "1-3,7", "-o", "s.svg"});
  const auto* cells = std::get_if<SheetCommand>(&sheet.command);
  ASSERT_NE(cells, nullptr) << sheet.err;
  // "1-3,7" expands to the range and the single seed.
  EXPECT_EQ(cells->seeds, (std::vector<std::uint64_t>{1, 2, 3, 7}));
  // The reproducing command leaves out the seeds and output, and quotes the multi-word preset
  // name.
  EXPECT_EQ(cells->reproduce, "filterhost contoura --preset 'Multi shapes 1'");
}

TEST_F(CommandLineTest, OddArgumentsAreParsedWithoutThrowing) {
  // Empty and lone-dash arguments, seeds beyond the 64-bit range or at its maximum, a NUL
  // character and a 0xff byte.
  const std::vector<std::vector<std::string>> odd = {
      {""}, {"-"}, {"--"}, {"="}, {"contoura", ""}, {"contoura", "--set="}, {"contoura", "--seed", "-1"},
      {"contoura", "--seed", "99999999999999999999999"}, {"sheet"}, {"sheet", "contoura", "--seeds", ","},
      {"sheet", "contoura", "--seeds", "18446744073709551615", "-o", "s.svg"}, {"list", "presets", "x", "y"},
      {"contoura", "--", "--seed"}, {"-o", "-", "contoura"}, {std::string(1, '\0')}, {"contoura", "-\xff"}};
  for (const auto& args : odd) {
    ParsedCommand parsed;
    EXPECT_NO_THROW(parsed = ParseCommandLine(args)) << args.size();
    // A parse that yields no command must carry exit code 2.
    if (std::holds_alternative<std::monostate>(parsed.command)) {
      EXPECT_EQ(parsed.exitCode, 2) << parsed.out;
    }
  }
}

TEST_F(CommandLineTest, HelpNamesOptionValuesAndShowsOnlyItsOwnExamples) {
  // Help goes to standard output with exit code 0.
  const Outcome contoura = Run({"contoura", "--help"});
  EXPECT_EQ(contoura.code, 0);
  for (const char* phrase : {"--preset NAME|INDEX", "--page NUMBER|NAME", "--format svg|svgz|json", "--track ITEM:X,Y",
                             "value beside the button is taken from where the mouse is", "filterhost contoura --preset Star"})
    EXPECT_NE(contoura.out.find(phrase), std::string::npos) << phrase;
  // Morfle's example must not appear in contoura's help.
  EXPECT_EQ(contoura.out.find("filterhost morfle samples"), std::string::npos);
}

TEST_F(CommandLineTest, VersionSaysWhichPluginsItLoadsFromWhere) {
  // Each line as its words: the version, then each plug-in and its file or why it did not load.
  const auto words = [](const std::string& text) {
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
      std::istringstream words(line);
      lines.emplace_back(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>());
    }
    return lines;
  };
  const Outcome found = Run({"--version"});
  EXPECT_EQ(found.code, 0);
  const auto lines = words(found.out);
  // The version line and then one line for each of the two plug-ins.
  ASSERT_EQ(lines.size(), 3u) << found.out;
  EXPECT_EQ(lines[0].at(0), "filterhost");
  EXPECT_EQ(lines[1], (std::vector<std::string>{"VT27_Contoura", VT27_PLUGIN_DIR "/VT27_Contoura.so"}));
  EXPECT_EQ(lines[2], (std::vector<std::string>{"VT27_Morfle", VT27_PLUGIN_DIR "/VT27_Morfle.so"}));
  // A folder without the plug-in files yields each plug-in's reason in place of its path.
  const auto missing = words(VersionText(dir.string()));
  ASSERT_EQ(missing.size(), 3u);
  EXPECT_EQ(missing[2], (std::vector<std::string>{"VT27_Morfle", "not", "loaded:", "cannot", "open",
                                                  Path("VT27_Morfle.so")}));
}

TEST_F(CommandLineTest, ListsWhatTheDialogsOffer) {
  struct Case {
    std::vector<std::string> args;
    std::vector<const char*> lines;
  };
  // Numbers are right-aligned in three columns before the name, as in "  0  Reset" and " 59
  // Infinity"; the category name is matched ignoring case.
  const Case cases[] = {
      {{"list", "presets", "contoura"}, {"  0  Reset", " 59  Infinity (...set even-odd fill rule)", " 72  Multi shapes 2"}},
      {{"list", "styles"}, {"morfle styles:", "  8  Flag", " 15  Twist"}},
      {{"list", "placements"}, {"contoura placements:", "  2  Place shape anywhere in document"}},
      {{"list", "fields", "morfle"}, {"horizontalDistort", "6  Warp", "-100.00 to 100.00"}},
      {{"list", "fields", "contoura"}, {"shapeCount", "13  Create", "1 to 400", "currentPage"}},
      {{"list", "buttons", "morfle"}, {"  Shuffle", "  Boost"}},
      {{"list", "PAGES"}, {"contoura pages:", "  5  Settings", "morfle pages:", "  2  Options"}},
      // The bare names, one a line, for the shell's completion.
      {{"list", "presets", "contoura", "--names"}, {"Reset\nCore (30)\n", "\nInfinity (...set even-odd fill rule)\n"}},
      {{"list", "fields", "morfle", "--names"}, {"\nhorizontalDistort\n"}},
      {{"list", "pages", "--names"}, {"Shape\nPoints\n", "\nWarp\nOptions\nSettings\n"}},
  };
  for (const Case& c : cases) {
    const Outcome outcome = Run(c.args);
    EXPECT_EQ(outcome.code, 0) << outcome.err;
    // Each expected piece must appear somewhere in standard output.
    for (const char* line : c.lines) EXPECT_NE(outcome.out.find(line), std::string::npos) << line << "\n" << outcome.out;
  }
}

TEST_F(CommandLineTest, SheetCellsAreLabelledWithSeedAndCommandAndReproduceTheirRun) {
  // Seeds 3 and 4 give two cells.
  const Outcome sheet = Run({"sheet", "contoura", "--preset", "Multi shapes 1", "--seeds", "3-4", "-o", "s.svg"});
  ASSERT_EQ(sheet.code, 0) << sheet.err;
  const std::string svg = Read("s.svg");
  EXPECT_NE(svg.find(">seed 3<"), std::string::npos);
  EXPECT_NE(svg.find(">seed 4<"), std::string::npos);
  EXPECT_NE(svg.find("contoura --preset 'Multi shapes 1' --seed 4 -o cell.svg</title>"),
            std::string::npos);
  // The cell of seed 4 holds the document the reproducing command writes.
  const Outcome cell = Run({"contoura", "--preset", "Multi shapes 1", "--seed", "4", "-o", "cell.svg"});
  ASSERT_EQ(cell.code, 0) << cell.err;
  // Seed 4 is the second cell, and its content must equal the reproducing command's file with
  // every id prefixed cell-2-.
  EXPECT_NE(svg.find(ContentWithPrefixedIds(Read("cell.svg"), "cell-2-")), std::string::npos);
}

// Every id of a sheet names one element, though each cell is a document of its own with the
// same layer ids; and the sheet opens at its size in points.
TEST_F(CommandLineTest, SheetsHaveUniqueIdsAndAPhysicalSize) {
  // The gallery and a seed sheet both put several documents into one SVG.
  const std::vector<std::vector<std::string>> runs = {
      {"gallery", "-o", "s.svg"},
      {"sheet", "contoura", "--preset", "Multi shapes 1", "--seeds", "1-3", "-o", "s.svg"}};
  for (const auto& args : runs) {
    const Outcome outcome = Run(args);
    ASSERT_EQ(outcome.code, 0) << outcome.err;
    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_string(Read("s.svg").c_str()));
    std::set<std::string> ids;
    std::size_t count = 0;
    for (const pugi::xpath_node node : xml.select_nodes("//*[@id]")) {
      ++count;
      ids.insert(node.node().attribute("id").value());
    }
    EXPECT_GT(count, 1u) << args[0];
    // As many distinct ids as elements carrying an id means no id repeats.
    EXPECT_EQ(ids.size(), count) << args[0];
    // The sheet's width is given in points.
    EXPECT_TRUE(std::string_view(xml.document_element().attribute("width").value()).ends_with("pt"));
  }
}

}  // namespace
}  // namespace app
