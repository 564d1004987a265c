// filterhost's runs, as a user starts them: exit codes, messages, files written.
#include "app/filter_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "temp_folder.h"

namespace app {
namespace {

class FilterRunTest : public TempFolderTest {
 protected:

  // Options builds the baseline every test starts from: the Contoura filter, the plugin folder
  // given by VT27_PLUGIN_DIR, seed 7, and the given intents in order.
  RunOptions Options(std::vector<Intent> intents = {}) {
    RunOptions o;
    o.filter = &Contoura();
    o.pluginDir = VT27_PLUGIN_DIR;
    o.seed = 7;
    o.intents = std::move(intents);
    return o;
  }

  // Runs with standard error captured into *err.
  int Run(const RunOptions& options, std::string* err = nullptr) {
    std::stringstream captured;
    // Swapping cerr's buffer captures whatever RunFilter prints. The old buffer is put back before
    // the result is used, so later output reaches the terminal again.
    auto* old = std::cerr.rdbuf(captured.rdbuf());
    const int code = RunFilter(options);
    std::cerr.rdbuf(old);
    if (err) *err = captured.str();
    return code;
  }
};

// Four runs use the same seed and preset, with SVG and JSON chosen by the output name. Equal bytes
// between a and b show that nothing else varies between runs.
TEST_F(FilterRunTest, SameSeedGivesByteIdenticalSvgAndJson) {
  for (const char* out : {"a.svg", "b.svg", "a.json", "b.json"}) {
    RunOptions o = Options({{Intent::Kind::Preset, "Sketch 6"}});
    o.output = Path(out);
    ASSERT_EQ(Run(o), 0) << out;
  }
  EXPECT_FALSE(Read("a.svg").empty());
  EXPECT_EQ(Read("a.svg"), Read("b.svg"));
  EXPECT_EQ(Read("a.json"), Read("b.json"));
}

// The first run writes shapeCount 3 into the record. The cancelled run must exit 0, say
// "cancelled", and leave 3 in place rather than 9.
TEST_F(FilterRunTest, TheRecordIsKeptBetweenRunsAndCancelLeavesIt) {
  RunOptions first = Options({{Intent::Kind::SetField, "shapeCount=3"}});
  first.recordPath = Path("shape.json");
  ASSERT_EQ(Run(first), 0);
  EXPECT_NE(Read("shape.json").find("\"shapeCount\": 3"), std::string::npos);
  RunOptions cancelled = Options({{Intent::Kind::SetField, "shapeCount=9"}});
  cancelled.recordPath = Path("shape.json");
  cancelled.cancel = true;
  std::string err;
  ASSERT_EQ(Run(cancelled, &err), 0);
  EXPECT_NE(err.find("cancelled"), std::string::npos);
  EXPECT_NE(Read("shape.json").find("\"shapeCount\": 3"), std::string::npos);
}

// With noDialog the set field goes straight into the run. Counting "type": "path" in the JSON
// output, four shapes must give exactly four paths.
TEST_F(FilterRunTest, GoAloneOnFieldsWrittenIntoTheRecord) {
  RunOptions o = Options({{Intent::Kind::SetField, "shapeCount=4"}});
  o.noDialog = true;
  o.output = Path("go.json");
  ASSERT_EQ(Run(o), 0);
  const std::string json = Read("go.json");
  std::size_t paths = 0;
  // Each search restarts one character past the last match, so every occurrence is counted once.
  for (std::size_t at = json.find("\"type\": \"path\""); at != std::string::npos;
       at = json.find("\"type\": \"path\"", at + 1))
    ++paths;
  EXPECT_EQ(paths, 4u);
}

// After a dialog run the run seed is printed; Go alone with it on the saved record writes the
// same document byte for byte.
TEST_F(FilterRunTest, ThePrintedRunSeedRepeatsTheDialogsDocumentWithGoAlone) {
  // A field changed after Shuffle must still be kept. The seed printed afterwards, together with
  // the saved record, must be enough to reproduce the dialog's document exactly.
  RunOptions dialog = Options({{Intent::Kind::SetField, "placementMode=2"},
                               {Intent::Kind::SetField, "shapeCount=8"},
                               {Intent::Kind::Press, "Shuffle"},
                               {Intent::Kind::SetField, "outerRadius=150"}});
  dialog.recordPath = Path("shape.rec");
  dialog.output = Path("dialog.json");
  std::string err;
  ASSERT_EQ(Run(dialog, &err), 0) << err;
  const std::string prefix = "run seed: ";
  const std::size_t at = err.find(prefix);
  ASSERT_NE(at, std::string::npos) << err;
  // stoull reads the digits right after the prefix and stops at the first character that is not a
  // digit.
  const std::uint64_t runSeed = std::stoull(err.substr(at + prefix.size()));
  EXPECT_NE(err.find("(repeat with --no-dialog --seed " + std::to_string(runSeed) + " --record " +
                     Path("shape.rec") + ")"),
            std::string::npos)
      << err;
  EXPECT_NE(runSeed, 7u);  // Shuffle moved it on

  RunOptions again = Options();
  again.noDialog = true;
  again.seed = runSeed;
  again.recordPath = Path("shape.rec");
  again.output = Path("again.json");
  ASSERT_EQ(Run(again, &err), 0) << err;
  EXPECT_EQ(err.find(prefix), std::string::npos);  // Go alone has no run seed to tell
  EXPECT_EQ(Read("again.json"), Read("dialog.json"));
}

// Each refusal exits with code 2 and names its reason on standard error. Under --no-dialog only
// --set is taken, so a preset is refused. A field with no dialog item, such as currentPage, cannot
// be set in a dialog run.
TEST_F(FilterRunTest, WhatAUserCannotDoIsRefusedWithItsReason) {
  struct Case {
    std::vector<Intent> intents;
    bool noDialog;
    const char* message;
  };
  const Case cases[] = {
      {{{Intent::Kind::SetField, "bogus=1"}}, false, "no field named 'bogus'"},
      {{{Intent::Kind::SetField, "shapeCount=x"}}, true, "shapeCount takes a number"},
      {{{Intent::Kind::Press, "Explode"}}, false, "no button 'Explode'"},
      {{{Intent::Kind::Preset, "No Such Shape"}}, false, "No Such Shape"},
      {{{Intent::Kind::Page, "9"}}, false, "no page '9'"},
      {{{Intent::Kind::Preset, "Star"}}, true, "--no-dialog takes only --set"},
      {{{Intent::Kind::SetField, "currentPage=2"}}, false, "has no item in the dialog"},
  };
  for (const Case& c : cases) {
    RunOptions o = Options(c.intents);
    o.noDialog = c.noDialog;
    std::string err;
    EXPECT_EQ(Run(o, &err), 2) << c.message;
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
  }
}

// A plugin folder that does not exist also gives code 2, and the message names that folder.
TEST_F(FilterRunTest, AMissingPluginIsAClearError) {
  RunOptions o = Options();
  o.pluginDir = Path("nowhere");
  std::string err;
  EXPECT_EQ(Run(o, &err), 2);
  EXPECT_NE(err.find("nowhere"), std::string::npos);
}

}  // namespace
}  // namespace app
