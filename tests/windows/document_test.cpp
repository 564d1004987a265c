// Filter commands with a pinned seed: shape runs on a new document and warps of a small
// drawing made through the document's own operations. Each gives one document; its JSON goes
// to results/. A build configured with a reference build's results (VT27_REFERENCE_RESULTS,
// as scripts/test-windows.sh gives the Windows build the native one's) must give the same
// documents (document_compare.h says how same).
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "deliverables.h"
#include "document_compare.h"
#include "host/filter_command.h"
#include "host/output/write_json.h"
#include "host/plugin_library.h"
#include "host/session.h"

namespace platform_test {
namespace {

using host::dialog::Action;

void Check(Status status) {
  if (status != kStatusOk) throw std::runtime_error("the document refused the drawing");
}

// A closed path through anchors with handles (in, out) relative to each anchor, selected.
void AddSelectedPath(host::Document& doc,
                     std::initializer_list<std::array<RealPoint, 3>> anchorsAndHandles) {
  std::vector<PathSegment> segments;
  for (const auto& [p, in, out] : anchorsAndHandles) {
    const bool corner = in.h == 0 && in.v == 0 && out.h == 0 && out.v == 0;
    segments.push_back({p, {p.h + in.h, p.v + in.v}, {p.h + out.h, p.v + out.v}, corner});
  }
  host::Art* path = nullptr;
  Check(doc.NewArt(kArtPath, kPlaceAboveAll, nullptr, &path));
  Check(doc.SetSegments(*path, 0, segments));
  Check(doc.SetClosed(*path, true));
  Check(doc.SetAttributes(*path, kArtSelected, kArtSelected));
}

// A square, an ellipse of four smooth curves and a triangle, all selected.
void AddDrawing(host::Document& doc) {
  AddSelectedPath(doc, {{{{100, 100}, {}, {}}},
                        {{{220, 100}, {}, {}}},
                        {{{220, 220}, {}, {}}},
                        {{{100, 220}, {}, {}}}});
  const float k = 0.5523f;  // the handle length of a quarter ellipse, as a fraction of a radius
  AddSelectedPath(doc, {{{{400, 300}, {0, -k * 60}, {0, k * 60}}},
                        {{{300, 360}, {k * 100, 0}, {-k * 100, 0}}},
                        {{{200, 300}, {0, k * 60}, {0, -k * 60}}},
                        {{{300, 240}, {-k * 100, 0}, {k * 100, 0}}}});
  AddSelectedPath(doc, {{{{300, 500}, {}, {}}}, {{{420, 520}, {}, {}}}, {{{340, 610}, {}, {}}}});
}

struct DocumentCase {
  const char* name;  // of the result file
  Deliverable deliverable;
  std::uint64_t seed;
  bool drawing;
  std::vector<Action> script;  // played in the filter's dialog; OK when it runs out
};

std::vector<DocumentCase> Cases() {
  return {
      {"contoura-defaults", kContoura, 7, false, {}},
      // A preset, thirty shapes (page "Create"), random fill, angle and warp (page
      // "Settings"), then Shuffle and Jitter.
      {"contoura-thirty-random-shapes", kContoura, 20061, false,
       {Action::Choose(kContoura.presetPopup, 9), Action::Click(103), Action::Type(13, "30"),
        Action::Click(104), Action::SetBoolean(130, true), Action::SetBoolean(135, true),
        Action::SetBoolean(143, true), Action::Click(kContoura.shuffleButton),
        Action::Click(63)}},
      {"morfle-drawing-defaults", kMorfle, 11, true, {}},
      {"morfle-drawing-multiwarp-shuffle", kMorfle, 1306, true,
       {Action::Choose(kMorfle.presetPopup, 1), Action::Click(kMorfle.shuffleButton)}},
  };
}

std::string Json(const host::Document& doc) {
  std::ostringstream out;
  host::WriteJson(doc, out);
  return out.str();
}

// The document the case starts from, as JSON.
std::string StartingDocument(const DocumentCase& c) {
  host::Session session(c.seed);
  if (c.drawing) AddDrawing(session.Doc());
  return Json(session.Doc());
}

// One filter command, Get Parameters with the case's dialog script and then Go, in a new
// session; the document it leaves, as JSON.
std::string RunCommand(const DocumentCase& c) {
  host::Session session(c.seed);
  if (c.drawing) AddDrawing(session.Doc());
  auto plugin = host::PluginLibrary::Load(session, PluginPath(c.deliverable));
  EXPECT_EQ(plugin->Send(kCallerInterface, kSelectorStartup), kStatusOk);
  host::RegisteredFilter* filter = session.Filters().FindByName(c.deliverable.library);
  if (!filter) throw std::runtime_error("the filter did not register");
  session.Toolkit().Scripts().SetScript(c.deliverable.library, c.script);
  const host::CommandResult result = host::RunFilterCommand(session, *plugin, *filter, true);
  EXPECT_EQ(result.getParameters, kStatusOk);
  EXPECT_TRUE(result.ranGo);
  EXPECT_TRUE(session.Toolkit().DriverErrors().empty());
  for (const auto& run : session.Toolkit().Runs()) EXPECT_NE(run.name, "Error Dialog");
  return Json(session.Doc());
}

class DocumentTest : public testing::TestWithParam<DocumentCase> {};

TEST_P(DocumentTest, PinnedSeedGivesOneDocument) {
  const DocumentCase& c = GetParam();
  const std::string document = RunCommand(c);
  EXPECT_NE(document, StartingDocument(c)) << "the filter changed nothing";
  EXPECT_EQ(RunCommand(c), document) << "a second run with the same seed differs";
  std::ofstream(ResultPath(c.name), std::ios::binary) << document;
}

TEST_P(DocumentTest, SameDocumentAsTheReferenceBuild) {
  const std::string referenceDir = VT27_REFERENCE_RESULTS;
  if (referenceDir.empty()) GTEST_SKIP() << "no reference build configured";
  const DocumentCase& c = GetParam();
  const std::string reference = ReadFile(referenceDir + "/" + c.name + ".json");
  const std::string document = RunCommand(c);
  if (document == reference) return;
  const Comparison result =
      CompareDocuments(nlohmann::json::parse(reference), nlohmann::json::parse(document));
  for (const std::string& difference : result.differences) ADD_FAILURE() << difference;
  std::cout << c.name << ": " << result.numbersWithinTolerance << " of "
            << result.numbersCompared << " numbers differ within tolerance, by at most "
            << result.largestDifference << "\n";
}

INSTANTIATE_TEST_SUITE_P(Runs, DocumentTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<DocumentCase>& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (ch == '-') ch = '_';
                           return name;
                         });

}  // namespace
}  // namespace platform_test
