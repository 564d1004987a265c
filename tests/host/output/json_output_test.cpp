// The JSON of a document: its documented layout, exact numbers, and stable bytes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "host/output/json_writer.h"
#include "host/output/write_json.h"
#include "tests/host/output/sample_document.h"

namespace output_test {
namespace {

using nlohmann::json;

// Gives the document's JSON, written with the writer's default options, as text, so tests can
// compare bytes as well as parse it.
std::string JsonText(const host::Document& doc) {
  std::ostringstream out;
  host::WriteJson(doc, out);
  return out.str();
}

// A document with art of every kind, awkward numbers and paint of every sort.
class JsonOutputTest : public ::testing::Test {
 protected:
  // Builds the document every test here reads. It holds a closed path whose first segment has
  // floats with no short exact decimal (0.1, 1/3, -1e-7, 3e30, -0), a spot fill whose first extra
  // byte is 0xAB, even-odd fill, opacity 0.3, selection and the third art style. It also holds a
  // compound path with one open member, an envelope around another path, a symbol made from the
  // compound path, and a new layer below all.
  void SetUp() override {
    path =
        &make.Path({{{0.1f, 1.0f / 3.0f}, {-1e-7f, 2}, {3e30f, -0.0f}, 0}, Corner(10, 20)}, true);
    PathStyle style = path->Style();
    style.fillColor = host::MakeColor(kColorSpot, 0.25f, 0.5f, 0.75f, 1);
    style.fillColor.extra[0] = 0xAB;
    style.strokeWidth = 2.5f;
    style.evenOddFill = 1;
    ASSERT_EQ(doc.SetStyle(*path, style), kStatusOk);
    ASSERT_EQ(doc.SetOpacity(*path, 0.3f), kStatusOk);
    ASSERT_EQ(doc.SetAttributes(*path, kArtSelected, kArtSelected), kStatusOk);
    ASSERT_EQ(doc.SetArtStyle(*path, doc.ArtStyles()[2]), kStatusOk);
    host::Art& compound = make.New(kArtCompoundPath);
    make.Path({Corner(0, 0), Corner(5, 0)}, false, kPlaceInsideOnTop, &compound);
    host::Art& wrapped = make.Path({Corner(0, 0), Corner(100, 100)}, false);
    make.Envelope(wrapped, {0, 100, 100, 0}, {4, -0.5f, 0.25f, 0.125f, true});
    ASSERT_EQ(doc.NewSymbol(compound, nullptr), kStatusOk);
    host::Layer* layer = nullptr;
    // The new empty layer goes below the existing one, so it becomes index 0 of the layers and, as
    // the layout test checks, the current layer.
    ASSERT_EQ(doc.InsertLayer(nullptr, kPlaceBelowAll, &layer), kStatusOk);
  }

  host::Document doc;
  Builder make{doc};
  // The first path, kept so tests can compare what is written with its stored segments.
  host::Art* path = nullptr;
};

TEST_F(JsonOutputTest, FollowsTheDocumentedLayout) {
  const json j = json::parse(JsonText(doc));
  EXPECT_EQ(j["format"], "vt27-document");
  EXPECT_EQ(j["version"], 1);
  EXPECT_EQ(j["page"], (json{{"width", 612}, {"height", 792}}));
  EXPECT_EQ(j["colorModel"], "rgb");
  EXPECT_EQ(j["swatches"].size(), doc.Swatches().size());
  EXPECT_EQ(j["swatches"][0]["name"], "[None]");
  EXPECT_EQ(j["swatches"][0]["color"]["kind"], "none");
  EXPECT_EQ(j["artStyles"][2], doc.ArtStyles()[2].name);
  EXPECT_EQ(j["currentLayer"], 0);  // the inserted layer, below the first
  ASSERT_EQ(j["layers"].size(), 2u);
  EXPECT_EQ(j["layers"][0]["name"], "Layer 2");
  EXPECT_TRUE(j["layers"][0]["art"].empty());

  const json& art = j["layers"][1]["art"];
  ASSERT_EQ(art.size(), 3u);  // bottom first: path, compound path, envelope
  const json& p = art[0];
  EXPECT_EQ(p["type"], "path");
  EXPECT_EQ(p["attributes"], (json{{"selected", true}, {"locked", false}, {"hidden", false}}));
  EXPECT_EQ(p["artStyle"], doc.ArtStyles()[2].name);
  EXPECT_EQ(p["closed"], true);
  ASSERT_EQ(p["segments"].size(), 2u);
  // Corner(10, 20) has its handles on the anchor, and its corner flag is written as 1.
  EXPECT_EQ(p["segments"][1],
            (json{{"anchor", {10, 20}}, {"in", {10, 20}}, {"out", {10, 20}}, {"corner", 1}}));
  EXPECT_EQ(p["fill"]["paint"], true);
  EXPECT_EQ(p["fill"]["evenOdd"], true);
  EXPECT_EQ(p["fill"]["color"]["kind"], "spot");
  // The extra bytes of a spot colour are written as hex text, so 0xAB followed by a zero byte
  // begins "ab00". The RGB stroke colour gets no extra key at all.
  EXPECT_EQ(p["fill"]["color"]["extra"].get<std::string>().substr(0, 4), "ab00");
  EXPECT_EQ(p["stroke"]["width"], 2.5);
  EXPECT_EQ(p["stroke"]["color"]["kind"], "rgb");
  EXPECT_FALSE(p["stroke"]["color"].contains("extra"));

  EXPECT_EQ(art[1]["type"], "compoundPath");
  EXPECT_EQ(art[1]["members"].size(), 1u);
  EXPECT_TRUE(art[1].contains("fill"));
  const json& e = art[2];
  EXPECT_EQ(e["type"], "envelope");
  EXPECT_EQ(e["envelope"]["box"], (json{0, 100, 100, 0}));
  EXPECT_EQ(e["envelope"]["options"], (json{{"flags", 0}, {"fidelity", 50}}));
  EXPECT_EQ(e["envelope"]["warp"], (json{{"style", 4},
                                         {"bend", -0.5},
                                         {"horizontal", 0.25},
                                         {"vertical", 0.125},
                                         {"verticalOrientation", true}}));
  EXPECT_EQ(e["envelope"]["shape"]["type"], "path");
  EXPECT_EQ(e["members"][0]["type"], "path");
  ASSERT_EQ(j["symbols"].size(), 1u);
  EXPECT_EQ(j["symbols"][0]["name"], "Symbol 1");
  EXPECT_EQ(j["symbols"][0]["art"][0]["type"], "compoundPath");
}

// Each number, read back as a double and narrowed to float, must compare equal to the stored
// float, so the writer must give enough digits for 1/3 and 0.1 to come back unchanged. As floats,
// -0 equals 0, so this comparison cannot see the sign of zero.
TEST_F(JsonOutputTest, NumbersReadBackAsTheSameFloats) {
  const json j = json::parse(JsonText(doc));
  const json& written = j["layers"][1]["art"][0]["segments"][0];
  const PathSegment& kept = path->Segments()[0];
  const auto same = [](const json& number, float value) {
    return static_cast<float>(number.get<double>()) == value;
  };
  EXPECT_TRUE(same(written["anchor"][0], kept.anchor.h));
  EXPECT_TRUE(same(written["anchor"][1], kept.anchor.v));
  EXPECT_TRUE(same(written["in"][0], kept.in.h));
  EXPECT_TRUE(same(written["out"][0], kept.out.h));
  // -0 stays -0 (a JSON parser may take "-0" for the integer 0, so look at the text).
  EXPECT_NE(JsonText(doc).find("\"out\": [3e+30, -0]"), std::string::npos);
  EXPECT_TRUE(same(j["layers"][1]["art"][0]["opacity"], 0.3f));
}

// Rounding asked for touches lengths in points only: colour components, opacity and warp
// values stay exact.
TEST_F(JsonOutputTest, RoundsLengthsOnlyWhenAsked) {
  PathStyle style = path->Style();
  style.strokeWidth = 0.7071068f;
  ASSERT_EQ(doc.SetStyle(*path, style), kStatusOk);
  std::ostringstream out;
  // The option {2} rounds lengths to two decimals, so 1/3 gives 0.33 and 0.7071068 gives 0.71,
  // while the page's 612 stays a whole number.
  host::WriteJson(doc, out, {2});
  const json j = json::parse(out.str());
  const json& art = j["layers"][1]["art"][0];
  EXPECT_EQ(art["segments"][0]["anchor"], json::parse("[0.1, 0.33]"));
  EXPECT_EQ(art["segments"][0]["in"], json::parse("[0, 2]"));  // -1e-07 rounds to 0, unsigned
  EXPECT_EQ(art["stroke"]["width"], 0.71);
  EXPECT_EQ(art["fill"]["color"]["components"][0], 0.25);
  EXPECT_TRUE(static_cast<float>(art["opacity"].get<double>()) == 0.3f);
  EXPECT_EQ(j["layers"][1]["art"][2]["envelope"]["warp"]["horizontal"], 0.25);
  EXPECT_EQ(j["page"], (json{{"width", 612}, {"height", 792}}));
}

// Writing the same document twice gives the same bytes. Two paths whose segments were swapped by
// SetSegments write the same as two paths built with those segments from the start.
TEST_F(JsonOutputTest, TheSameDocumentGivesTheSameBytes) {
  host::Document again;
  Builder remake{again};
  const std::string first = JsonText(doc);
  EXPECT_EQ(JsonText(doc), first);
  // Another document whose art went through other edits to the same end.
  host::Art& a = remake.Path({Corner(1, 1)}, false);
  host::Art& b = remake.Path({Corner(2, 2)}, false);
  ASSERT_EQ(again.SetSegments(a, 0, std::vector<PathSegment>{Corner(2, 2)}), kStatusOk);
  ASSERT_EQ(again.SetSegments(b, 0, std::vector<PathSegment>{Corner(1, 1)}), kStatusOk);
  host::Document plain;
  Builder makePlain{plain};
  makePlain.Path({Corner(2, 2)}, false);
  makePlain.Path({Corner(1, 1)}, false);
  EXPECT_EQ(JsonText(again), JsonText(plain));
}

TEST(JsonWriter, EscapesTextAndNestsCompactContainers) {
  std::ostringstream out;
  host::output::JsonWriter w(out);
  const std::string awkward = "quote \" backslash \\ newline \n bell \x07 caf\xc3\xa9";
  w.BeginObject();
  w.Key("text");
  w.String(awkward);
  w.Key("point");
  w.BeginArray(true);
  w.Number(1.5f);
  w.BeginObject();  // inside a compact container: compact too
  w.Key("k");
  w.Bool(false);
  w.EndObject();
  w.EndArray();
  w.Key("empty");
  w.BeginArray();
  w.EndArray();
  w.EndObject();
  EXPECT_EQ(
      out.str(),
      "{\n  \"text\": \"quote \\\" backslash \\\\ newline \\u000a bell \\u0007 caf\xc3\xa9\",\n"
      "  \"point\": [1.5, {\"k\": false}],\n  \"empty\": []\n}\n");
  // Parsing the text back gives the original string, so the escapes lose nothing.
  EXPECT_EQ(json::parse(out.str())["text"], awkward);
}

// Text far longer than the writer's buffer arrives whole and in order.
TEST(JsonWriter, LongDocumentsArriveWhole) {
  std::ostringstream out;
  host::output::JsonWriter w(out, {2});
  std::string expected = "[";
  w.BeginArray();
  // Each step writes one string and one length. With option {2}, Length writes i + 0.125 as i.12,
  // and every element of the non-compact array starts its own line indented two spaces.
  for (int i = 0; i < 40000; ++i) {
    w.String("item " + std::to_string(i));
    w.Length(i + 0.125f);
    expected += std::string(i ? "," : "") + "\n  \"item " + std::to_string(i) + "\",\n  " +
                std::to_string(i) + ".12";
  }
  w.EndArray();
  EXPECT_EQ(out.str(), expected + "\n]\n");
}

}  // namespace
}  // namespace output_test
