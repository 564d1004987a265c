// Drawings as other programs save them (Inkscape, a commercial program's SVG export, a web tool)
// go through a warp of one object and through adding shapes, and come out whole: every element
// the run did not change is there with the same attributes, an independent renderer draws the
// same picture outside the changed art, and reading the output again changes nothing.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "png_pixels.h"
#include "temp_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

const fs::path kCorpus = fs::path(VT27_SOURCE_DIR) / "tests" / "corpus";

// Anti-aliasing of the same edges drawn through slightly different transforms.
constexpr int kAntiAliasing = 4;

// An element as canonical text: its name, its attributes sorted, then its content (elements,
// comments and text other than white space), so that formatting and attribute order do not count.
std::string StartTag(const pugi::xml_node& element) {
  std::set<std::string> attributes;
  for (const pugi::xml_attribute a : element.attributes())
    attributes.insert(std::string(a.name()) + "=\"" + a.value() + '"');
  std::string tag = std::string("<") + element.name();
  for (const std::string& a : attributes) tag += ' ' + a;
  return tag + '>';
}

std::string Canonical(const pugi::xml_node& node) {
  switch (node.type()) {
    case pugi::node_comment:
      return std::string("<!--") + node.value() + "-->";
    case pugi::node_pcdata:
    case pugi::node_cdata:
      return node.value();
    case pugi::node_element: {
      std::string text = StartTag(node);
      for (const pugi::xml_node child : node.children()) text += Canonical(child);
      return text + "</" + node.name() + '>';
    }
    default:
      return {};
  }
}

pugi::xml_document Load(const fs::path& path) {
  pugi::xml_document xml;
  const auto result = xml.load_file(path.c_str(), pugi::parse_default | pugi::parse_comments |
                                                      pugi::parse_ws_pcdata);
  EXPECT_TRUE(result) << path << ": " << result.description();
  return xml;
}

void CollectCanonical(const pugi::xml_node& element, std::multiset<std::string>& all) {
  for (const pugi::xml_node child : element.children()) {
    if (child.type() == pugi::node_element) CollectCanonical(child, all);
    if (child.type() == pugi::node_element || child.type() == pugi::node_comment)
      all.insert(Canonical(child));
  }
}

// The input's elements (and comments) under element that the output lacks: each must be there
// as it came, or, when it holds what the run changed or added, keep its start tag while all it
// held is there. `changed` (an id) is the element the run was asked to change.
void FindMissing(const pugi::xml_node& element, const std::multiset<std::string>& output,
                 const std::set<std::string>& outputTags, const std::string& changed,
                 std::vector<std::string>& missing) {
  for (const pugi::xml_node child : element.children()) {
    if (child.type() != pugi::node_element && child.type() != pugi::node_comment) continue;
    if (child.attribute("id").value() == changed && !changed.empty()) continue;
    if (output.contains(Canonical(child))) continue;
    if (child.type() == pugi::node_element && outputTags.contains(StartTag(child))) {
      FindMissing(child, output, outputTags, changed, missing);
      continue;
    }
    missing.push_back(StartTag(child));
  }
}

void CollectTags(const pugi::xml_node& element, std::set<std::string>& tags) {
  for (const pugi::xml_node child : element.children())
    if (child.type() == pugi::node_element) {
      tags.insert(StartTag(child));
      CollectTags(child, tags);
    }
}

// Removes what the input did not have: elements that are not the input's and hold none of its.
bool HoldsInput(const pugi::xml_node& node, const std::multiset<std::string>& input) {
  if (input.contains(Canonical(node))) return true;
  for (const pugi::xml_node child : node.children())
    if (child.type() == pugi::node_element && HoldsInput(child, input)) return true;
  return false;
}

void Prune(pugi::xml_node element, const std::multiset<std::string>& input) {
  for (pugi::xml_node child = element.first_child(); child;) {
    const pugi::xml_node next = child.next_sibling();
    if (child.type() == pugi::node_element && !input.contains(Canonical(child))) {
      if (HoldsInput(child, input))
        Prune(child, input);
      else
        element.remove_child(child);
    }
    child = next;
  }
}

struct CorpusCase {
  const char* name;
  const char* file;
  const char* warped;  // the id of the object warped
};

const CorpusCase kCases[] = {
    {"Inkscape", "keep-inkscape.svg", "wave"},
    {"CommercialExport", "keep-export.svg", "Hill_Front"},
    {"WebTool", "keep-web.svg", "bar-b"},
};

// A folder of the test's own, where the command line runs.
class CorpusFolderTest : public TempFolderTest {
 protected:
  struct Outcome {
    int code;
    std::string err;
  };
  Outcome RunIn(std::vector<std::string> args) {
    const fs::path here = fs::current_path();
    fs::current_path(dir);
    args.insert(args.begin(), {"--plugin-dir", VT27_PLUGIN_DIR});
    std::stringstream err;
    auto* oldErr = std::cerr.rdbuf(err.rdbuf());
    const int code = RunCommand(ParseCommandLine(args));
    std::cerr.rdbuf(oldErr);
    fs::current_path(here);
    return {code, err.str()};
  }
  // Runs the command line; its messages when it fails, else empty.
  std::string Run(std::vector<std::string> args) {
    const Outcome outcome = RunIn(std::move(args));
    return outcome.code == 0 ? std::string() : "exit " + std::to_string(outcome.code) + ": " + outcome.err;
  }
  // The drawing as rsvg-convert draws it.
  Pixels Render(const std::string& svg) {
    const std::string png = Path(svg + ".png");
    const std::string command = "rsvg-convert -o '" + png + "' '" + Path(svg) + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    const std::optional<Pixels> pixels = ReadPng(png);
    EXPECT_TRUE(pixels) << png;
    return pixels.value_or(Pixels{});
  }
};

class CorpusTest : public CorpusFolderTest, public testing::WithParamInterface<CorpusCase> {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    fs::copy_file(kCorpus / GetParam().file, dir / "input.svg");
  }

  // The output holds every element of the input the run did not change, as it came.
  void ExpectInputKept(const std::string& output, const std::string& changed) {
    const pugi::xml_document in = Load(Path("input.svg")), out = Load(Path(output));
    std::multiset<std::string> outputElements;
    CollectCanonical(out, outputElements);
    std::set<std::string> outputTags;
    CollectTags(out.document_element(), outputTags);
    std::vector<std::string> missing;
    FindMissing(in.document_element(), outputElements, outputTags, changed, missing);
    EXPECT_EQ(missing, std::vector<std::string>{}) << "elements of the input lost or altered";
  }

  // Rendered, the output without what the run made equals the input without what it changed,
  // at the same size.
  void ExpectSamePictureElsewhere(const std::string& output, const std::string& changed) {
    pugi::xml_document in = Load(Path("input.svg"));
    if (!changed.empty()) {
      const pugi::xml_node element = in.find_node([&](const pugi::xml_node& n) {
        return n.attribute("id").value() == changed;
      });
      ASSERT_TRUE(element) << changed;
      element.parent().remove_child(element);
    }
    std::multiset<std::string> inputElements;
    CollectCanonical(in, inputElements);
    pugi::xml_document out = Load(Path(output));
    Prune(out.document_element(), inputElements);
    ASSERT_TRUE(in.save_file(Path("input-rest.svg").c_str()));
    ASSERT_TRUE(out.save_file(Path("output-rest.svg").c_str()));

    const Pixels whole = Render("input.svg"), rendered = Render(output);
    EXPECT_EQ(rendered.width, whole.width) << "the page keeps its size";
    EXPECT_EQ(rendered.height, whole.height);
    const Pixels before = Render("input-rest.svg"), after = Render("output-rest.svg");
    EXPECT_EQ(DifferingPixels(before, after, kAntiAliasing), 0);
    EXPECT_GT(DifferingPixels(whole, rendered, kAntiAliasing), 0) << "the run changed the picture";
  }

  // Reading the output and writing it again gives the same bytes.
  void ExpectFixedPoint(const std::string& output) {
    ASSERT_EQ(Run({"contoura", output, "--no-dialog", "-o", "again.svg"}), "");
    EXPECT_EQ(Read("again.svg"), Read(output));
  }
};

TEST_P(CorpusTest, WarpingOneObjectKeepsTheRestOfTheDrawing) {
  ASSERT_EQ(Run({"morfle", "input.svg", "--seed", "7", "--select", GetParam().warped, "--set",
                 "warpStyle=flag", "--set", "bend=40", "-o", "warped.svg"}),
            "");
  ExpectInputKept("warped.svg", GetParam().warped);
  ExpectSamePictureElsewhere("warped.svg", GetParam().warped);
  ExpectFixedPoint("warped.svg");
}

TEST_P(CorpusTest, AddingShapesKeepsTheWholeDrawing) {
  ASSERT_EQ(Run({"contoura", "input.svg", "--seed", "7", "--preset", "Star", "-o", "shapes.svg"}),
            "");
  ExpectInputKept("shapes.svg", "");
  ExpectSamePictureElsewhere("shapes.svg", "");
  ExpectFixedPoint("shapes.svg");
}

INSTANTIATE_TEST_SUITE_P(Drawings, CorpusTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

using InPlaceTest = CorpusFolderTest;

TEST_F(CorpusFolderTest, SymbolsAreOneDefinitionEachAndUsedWhereTheirArtIs) {
  const std::vector<std::string> run{"contoura", "--seed", "3", "--preset", "Star",
                                     "--set", "shapeCount=3"};
  auto symbolized = run;
  symbolized.insert(symbolized.end(), {"--set", "symbolize=on", "-o", "symbols.svg"});
  auto plain = run;
  plain.insert(plain.end(), {"-o", "plain.svg"});
  ASSERT_EQ(Run(symbolized), "");
  ASSERT_EQ(Run(plain), "");

  const pugi::xml_document xml = Load(Path("symbols.svg"));
  const pugi::xpath_node_set symbols = xml.select_nodes("/svg/defs/symbol");
  const pugi::xpath_node_set uses = xml.select_nodes("//use");
  ASSERT_EQ(symbols.size(), 3u);
  ASSERT_EQ(uses.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(std::string(uses[i].node().attribute("href").value()),
              std::string("#") + symbols[i].node().attribute("id").value());
  EXPECT_EQ(xml.select_nodes("//path[not(ancestor::symbol)]").size(), 0u) << "no loose copies";

  EXPECT_EQ(DifferingPixels(Render("symbols.svg"), Render("plain.svg"), 0), 0)
      << "the instances draw the shapes where they were made";
}

TEST_F(InPlaceTest, WarpingOntoTheInputKeepsItsTextAndSaysWhatWasKept) {
  fs::copy_file(kCorpus / "keep-inkscape.svg", dir / "poster.svg");
  const Outcome outcome = RunIn({"morfle", "poster.svg", "--seed", "7", "--select", "wave",
                                 "--set", "warpStyle=flag", "-o", "poster.svg"});
  ASSERT_EQ(outcome.code, 0) << outcome.err;
  EXPECT_NE(outcome.err.find("note: poster.svg: kept as it is: 1 text, 1 image\n"),
            std::string::npos)
      << outcome.err;
  const std::string poster = Read("poster.svg");
  EXPECT_NE(poster.find(">Summer <tspan style=\"font-weight:bold\" id=\"tspan2\">sale</tspan>"),
            std::string::npos);
  EXPECT_EQ(poster.find(R"svg(d="m 20,80)svg"), std::string::npos) << "the wave was warped";
}

TEST_F(InPlaceTest, WritingOverTheInputIsRefusedWhenChangedArtWouldLoseItsPaint) {
  fs::copy_file(kCorpus / "keep-inkscape.svg", dir / "poster.svg");
  const Outcome outcome = RunIn({"morfle", "poster.svg", "--seed", "7", "--select", "backdrop",
                                 "-o", "poster.svg"});
  EXPECT_EQ(outcome.code, 2);
  EXPECT_NE(outcome.err.find("-o would write over the input poster.svg"), std::string::npos)
      << outcome.err;
  EXPECT_NE(outcome.err.find(R"svg(<rect id="backdrop">: fill: gradients and patterns are not supported; painted with one flat colour)svg"),
            std::string::npos)
      << outcome.err;
  std::ifstream original(kCorpus / "keep-inkscape.svg", std::ios::binary);
  EXPECT_EQ(Read("poster.svg"), std::string(std::istreambuf_iterator<char>(original), {}))
      << "the input is as it was";

  EXPECT_EQ(Run({"morfle", "poster.svg", "--seed", "7", "--select", "backdrop", "-o", "copy.svg"}),
            "")
      << "another file may take it";
}

TEST_F(InPlaceTest, ADrawingWithNothingToWarpSaysSoAndWritesNothing) {
  Write("badges.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)svg"
                      R"svg(<defs><symbol id="b"><circle r="4" cx="5" cy="5"/></symbol></defs>)svg"
                      R"svg(<use id="one" href="#b"/><use href="#b" x="20"/><text id="t">x</text></svg>)svg");
  struct Case {
    std::vector<std::string> select;
    const char* message;
  };
  const Case cases[] = {
      {{}, "error: badges.svg: nothing in the drawing can be warped: it holds no paths or shapes\n"},
      {{"--select", "t"},
       "error: badges.svg: nothing selected can be warped: the elements named by --select hold no "
       "paths or shapes\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"morfle", "badges.svg", "--seed", "1", "-o", "out.svg"};
    args.insert(args.end(), c.select.begin(), c.select.end());
    const Outcome outcome = RunIn(args);
    EXPECT_EQ(outcome.code, 2);
    EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
    EXPECT_FALSE(fs::exists(dir / "out.svg"));
  }
}

}  // namespace
}  // namespace app
