// The studio's protocol through a real server on a free port, as the page speaks it.
#include "app/studio/server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/record_file.h"
#include "app/studio/access.h"
#include "app/studio/command.h"
#include "app/studio/art_wire.h"

namespace app::studio {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Three rects of one size along the top. The selection test takes the first three path records of
// the art as their ids, in this order.
constexpr const char* kDrawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200">
  <rect id="a" x="10" y="10" width="60" height="40" fill="#ff0000"/>
  <rect id="b" x="100" y="10" width="60" height="40" fill="#00ff00"/>
  <rect id="c" x="200" y="10" width="60" height="40" fill="#0000ff"/>
</svg>)";

class StudioServerTest : public testing::Test {
 protected:
  // Builds a two-file web folder once for the whole suite. webDir is a static raw pointer made
  // here and deleted in TearDownTestSuite after the folder is removed.
  static void SetUpTestSuite() {
    webDir = new fs::path(fs::temp_directory_path() / "vt27_studio_web");
    fs::create_directories(*webDir);
    std::ofstream(*webDir / "index.html") << "<!doctype html><title>Studio</title>";
    std::ofstream(*webDir / "main.js") << "export {};";
  }
  static void TearDownTestSuite() {
    fs::remove_all(*webDir);
    delete webDir;
  }

  // Each test gets a new server with seed 7, the plugin folder and the web folder, and a client
  // that sends the token header on every request. The 120-second read timeout leaves room for
  // plugin runs and the long poll.
  void SetUp() override {
    ServerOptions options;
    options.studio.pluginDir = VT27_PLUGIN_DIR;
    options.studio.seed = 7;
    options.webDir = webDir->string();
    server = std::make_unique<Server>(options);
    client = std::make_unique<httplib::Client>("127.0.0.1", server->Port());
    client->set_default_headers({{std::string(kTokenHeader), server->Token()}});
    client->set_read_timeout(120, 0);
  }

  // Parses the body of /api/state; the request goes through the fixture's client, so it carries
  // the token.
  Json State() { return Json::parse(client->Get("/api/state")->body); }

  // Sends a command; the answer's status and body.
  std::pair<int, Json> Command(const Json& command) {
    // Answers are parsed as JSON whatever the status, since refusals carry an "error" field.
    const auto res = client->Post("/api/command", command.dump(), "application/json");
    return {res->status, Json::parse(res->body)};
  }
  // Expects 200 and returns the state the command answers with, so a test can check its result
  // without another request.
  Json Ok(const Json& command) {
    auto [status, body] = Command(command);
    EXPECT_EQ(status, 200) << command.dump() << ": " << body.dump();
    return body;
  }
  // Only the body is returned and the status is not checked, so a refused request gives its error
  // text.
  std::string Get(const char* path) { return client->Get(path)->body; }

  // Finds a dialog item by id. Throwing makes a missing item fail the test, where a return would
  // need a reference to nothing.
  static const Json& Item(const Json& state, int id) {
    for (const Json& item : state["dialog"]["items"])
      if (item["id"] == id) return item;
    throw std::runtime_error("no item " + std::to_string(id));
  }

  static fs::path* webDir;
  std::unique_ptr<Server> server;
  std::unique_ptr<httplib::Client> client;
};

// Stays null until SetUpTestSuite runs.
fs::path* StudioServerTest::webDir = nullptr;

// Uses bare clients without the default token header, so only each case's own headers count.
TEST_F(StudioServerTest, RefusesRequestsWithoutTheTokenOrFromAnotherHost) {
  const std::string port = std::to_string(server->Port());
  const std::string token = server->Token();
  struct Case {
    std::string path;
    httplib::Headers headers;
    int status;
  };
  const Case cases[] = {
      {"/api/state", {}, 403},
      {"/api/state", {{"X-Studio-Token", "0" + token.substr(1)}}, 403},
      {"/api/state", {{"X-Studio-Token", token}}, 200},
      {"/api/state", {{"Cookie", "studio_token=" + token}}, 403},  // the header only
      {"/api/state?token=" + token, {}, 403},  // the query is for the page's own script
      {"/?token=" + token, {}, 200},
      {"/", {}, 200},
      {"/web/main.js", {}, 200},
      {"/api/state", {{"X-Studio-Token", token}, {"Origin", "http://127.0.0.1:1"}}, 403},
      {"/api/state", {{"X-Studio-Token", token}, {"Sec-Fetch-Site", "same-site"}}, 403},
      {"/api/state", {{"X-Studio-Token", token}, {"Origin", "http://127.0.0.1:" + port},
                      {"Sec-Fetch-Site", "same-origin"}}, 200},
      {"/web/../server_test.cpp", {{"X-Studio-Token", token}}, 404},
      {"/api/art", {}, 403},
      {"/api/document.svg", {}, 403},
      {"/api/state", {{"X-Studio-Token", token}, {"Host", "evil.example:" + port}}, 403},
      {"/api/state", {{"X-Studio-Token", token}, {"Host", "127.0.0.1:1"}}, 403},
      {"/?token=" + token, {{"Host", "evil.example:" + port}}, 403},
      {"/api/state", {{"X-Studio-Token", token}, {"Host", "localhost:" + port}}, 200},
  };
  httplib::Client bare("127.0.0.1", server->Port());
  for (const Case& c : cases) {
    const auto res = bare.Get(c.path.c_str(), c.headers);
    ASSERT_TRUE(res) << c.path;
    EXPECT_EQ(res->status, c.status) << c.path;
  }
  // A POST without the token is refused, just as a GET is.
  httplib::Client poster("127.0.0.1", server->Port());
  EXPECT_EQ(poster.Post("/api/command", R"({"type":"open-filter","filter":"contoura"})",
                        "application/json")->status,
            403);
  EXPECT_EQ(State()["dialog"], nullptr);  // the refused command did nothing
}

// The page comes back unchanged from the web folder and sets no cookie, so the header stays the
// only place the API reads the token from.
TEST_F(StudioServerTest, ThePageSetsNoCookie) {
  httplib::Client bare("127.0.0.1", server->Port());
  const auto res = bare.Get(("/?token=" + server->Token()).c_str());
  ASSERT_EQ(res->status, 200);
  EXPECT_EQ(res->body, "<!doctype html><title>Studio</title>");
  EXPECT_FALSE(res->has_header("Set-Cookie"));
}

// Before a dialog opens, the state holds the seed as a string, a default page of 612 by 792 points
// and a menu of filters, each with its category, title and filter id.
TEST_F(StudioServerTest, StateShowsTheMenuAndTheOpenDialog) {
  const Json closed = State();
  EXPECT_EQ(closed["dialog"], nullptr);
  EXPECT_EQ(closed["seed"], "7");
  EXPECT_EQ(closed["page"], Json::parse(R"({"width": 612.0, "height": 792.0})"));
  EXPECT_EQ(closed["menu"], Json::parse(R"([
    {"category": "KRZ <Create>", "title": "Contoura...", "filter": "contoura"},
    {"category": "KRZ <Paths>", "title": "Morfle...", "filter": "morfle"}])"));

  // Opening a filter answers with its dialog: title, size and every item. Each item carries its
  // label, range, precision and whether its page is shown.
  const Json open = Ok({{"type", "open-filter"}, {"filter", "contoura"}});
  const Json& dialog = open["dialog"];
  EXPECT_EQ(dialog["filter"], "contoura");
  EXPECT_EQ(dialog["title"], "Contoura / 8pt Plug-in");
  EXPECT_EQ(dialog["size"], Json::parse(R"({"width": 450, "height": 355})"));
  EXPECT_EQ(dialog["items"].size(), 125u);
  const Json& core = Item(open, 4);
  EXPECT_EQ(core["label"], "Shape core radius (p)");
  EXPECT_EQ(core["min"], -500.0);
  EXPECT_EQ(core["max"], 1500.0);
  EXPECT_EQ(core["precision"], 2);
  EXPECT_EQ(core["shown"], true);
  EXPECT_EQ(Item(open, 13)["precision"], 0);  // the shape count takes whole numbers
  EXPECT_EQ(Item(open, 13)["shown"], false);  // page 4
  EXPECT_EQ(Item(open, 170)["tracking"], true);
  EXPECT_EQ(Item(open, 170)["label"], "Shape core radius (p)");
  EXPECT_EQ(Item(open, 103)["label"], "Create");  // a page button, by the text beneath it
  EXPECT_EQ(Item(open, 60)["label"], "Shuffle");
  EXPECT_EQ(Item(open, 65)["entries"].size(), 73u);
  EXPECT_GT(open["artVersion"], closed["artVersion"]);  // the first preview is drawn

  // A second tab sees the same session.
  EXPECT_EQ(State()["dialog"], dialog);
  // Only one dialog at a time: a second open-filter gets 409 and this reason.
  auto [status, refusal] = Command({{"type", "open-filter"}, {"filter", "morfle"}});
  EXPECT_EQ(status, 409);
  EXPECT_EQ(refusal["error"], "close the filter's dialog first");
}

// Each gesture is answered with the dialog's new values, and the art is fetched again to see the
// preview change.
TEST_F(StudioServerTest, GesturesRunThePluginsOwnProcedures) {
  Ok({{"type", "open-filter"}, {"filter", "contoura"}});
  const std::string before = Get("/api/art");

  const Json typed = Ok({{"type", "type"}, {"item", 5}, {"text", "120"}});
  // The typed text is read as a number and becomes item 5's value.
  EXPECT_EQ(Item(typed, 5)["value"], 120.0);
  EXPECT_NE(Get("/api/art"), before);  // the preview followed

  // Tracking: x = 450 on button 172 gives outerInHandleAngle 0.2 * 450 - 90 = 0.
  const Json tracked = Ok({{"type", "track"}, {"item", 172}, {"x", 450}, {"y", 100}, {"modifiers", 32}});
  EXPECT_EQ(Item(tracked, 8)["value"], 0.0);
  // 1e300 and -1e300 are finite, so the command decodes; item 4 ends at 1500, the maximum its
  // state reported.
  const Json far = Ok({{"type", "track"}, {"item", 170}, {"x", 1e300}, {"y", -1e300}, {"modifiers", 32}});
  EXPECT_EQ(Item(far, 4)["value"], 1500.0);  // held to the spin edit's range
  const Json plain = Ok({{"type", "track"}, {"item", 170}, {"x", 10}, {"y", 0}, {"modifiers", 0}});
  EXPECT_EQ(Item(plain, 4)["value"], 1500.0);  // no 0x20: no value taken

  // Button 103 switches the dialog's page: item 13 appears and item 4 is hidden, which the first
  // refusal below depends on.
  const Json page = Ok({{"type", "click"}, {"item", 103}});
  EXPECT_EQ(Item(page, 13)["shown"], true);
  EXPECT_EQ(Item(page, 4)["shown"], false);
  // Choosing index 1 marks that entry as selected in the popup's list.
  const Json preset = Ok({{"type", "choose"}, {"item", 65}, {"index", 1}});
  EXPECT_EQ(Item(preset, 65)["entries"][1]["selected"], true);

  struct Refused {
    Json command;
    const char* error;
  };
  // Each refusal is 400 with an exact message that names the item by id and by type, and none of
  // them closes the dialog.
  const Refused refused[] = {
      {{{"type", "type"}, {"item", 4}, {"text", "5"}}, "item 4 (ADM Spin Edit Type) is hidden"},
      {{{"type", "click"}, {"item", 999}}, "item 999 does not exist"},
      {{{"type", "type"}, {"item", 6}, {"text", "abc"}}, "item 6 (ADM Spin Edit Type): \"abc\" is not a number"},
      {{{"type", "choose"}, {"item", 65}, {"index", 500}}, "item 65 (ADM Popup List Type) has no entry at index 500"},
      {{{"type", "track"}, {"item", 6}, {"x", 1}, {"y", 1}, {"modifiers", 32}},
       "item 6 (ADM Spin Edit Type) does not follow the mouse"},
  };
  for (const Refused& r : refused) {
    auto [status, body] = Command(r.command);
    EXPECT_EQ(status, 400) << r.command.dump();
    EXPECT_EQ(body["error"], r.error);
  }
  EXPECT_NE(State()["dialog"], nullptr);  // still open
}

TEST_F(StudioServerTest, OkRunsGoAndLeavesTheArt) {
  // The document before any filter runs, kept to show that Ok leaves new art in it.
  const std::string empty = Get("/api/document.svg");
  Ok({{"type", "open-filter"}, {"filter", "contoura"}});
  Ok({{"type", "choose"}, {"item", 65}, {"index", 1}});
  const std::string preview = Get("/api/art");
  // Ok closes the dialog and puts the run on the undo list under the filter's name.
  const Json done = Ok({{"type", "ok"}});
  EXPECT_EQ(done["dialog"], nullptr);
  EXPECT_EQ(done["undo"], Json::parse(R"({"can": true, "label": "Undo Contoura"})"));
  const std::string art = Get("/api/art");
  EXPECT_EQ(art.substr(8), preview.substr(8));  // Go kept the preview (past the art version)
  // More than the header, so the run left paths.
  EXPECT_GT(art.size(), kArtHeaderBytes);
  const std::string svg = Get("/api/document.svg");
  EXPECT_NE(svg, empty);
  EXPECT_NE(svg.find("<path"), std::string::npos);
  // The document can also be fetched as JSON that holds the segments.
  EXPECT_NE(Get("/api/document.json").find("\"segments\""), std::string::npos);
}

TEST_F(StudioServerTest, CancelRestoresTheDocumentAndTheRecordExactly) {
  // A first command leaves art and a stored record.
  Ok({{"type", "open-filter"}, {"filter", "contoura"}});
  Ok({{"type", "choose"}, {"item", 65}, {"index", 3}});
  Ok({{"type", "ok"}});
  const std::string svg = Get("/api/document.svg");
  // The stored record of the first run, which Cancel must give back.
  const std::string record = Get("/api/record?filter=contoura");

  Ok({{"type", "open-filter"}, {"filter", "contoura"}});
  Ok({{"type", "type"}, {"item", 4}, {"text", "300"}});
  Ok({{"type", "choose"}, {"item", 65}, {"index", 9}});
  // Every change here, a typed value, another preset and a click, alters the preview before
  // Cancel.
  Ok({{"type", "click"}, {"item", 61}});  // Tumble
  EXPECT_NE(Get("/api/document.svg"), svg);
  const Json cancelled = Ok({{"type", "cancel"}});
  EXPECT_EQ(cancelled["dialog"], nullptr);
  // Cancel puts back the document and the record byte for byte.
  EXPECT_EQ(Get("/api/document.svg"), svg);
  EXPECT_EQ(Get("/api/record?filter=contoura"), record);
  EXPECT_EQ(cancelled["undo"]["label"], "Undo Contoura");  // the first command stays
}

TEST_F(StudioServerTest, UndoAndRedoWholeFilterCommands) {
  const std::string empty = Get("/api/document.svg");
  Ok({{"type", "open-filter"}, {"filter", "contoura"}});
  Ok({{"type", "choose"}, {"item", 65}, {"index", 5}});
  Ok({{"type", "click"}, {"item", 104}});  // Settings
  Ok({{"type", "click"}, {"item", 133}});  // Core radius(R): the picture depends on the draws
  Ok({{"type", "click"}, {"item", 60}});   // Shuffle: a new run seed
  Ok({{"type", "ok"}});
  const std::string made = Get("/api/document.svg");
  ASSERT_NE(made, empty);

  // Undo returns the document to the empty page and offers to redo the filter.
  const Json undone = Ok({{"type", "undo"}});
  EXPECT_EQ(Get("/api/document.svg"), empty);
  EXPECT_EQ(undone["undo"], Json::parse(R"({"can": false, "label": "Undo"})"));
  EXPECT_EQ(undone["redo"], Json::parse(R"({"can": true, "label": "Redo Contoura"})"));

  // Redo draws what the command drew, whatever the run seed has become since.
  const Json seeded = Ok({{"type", "new-seed"}});
  // Redo comes after new-seed, so the test shows that the drawing does not follow the new run
  // seed.
  const Json redone = Ok({{"type", "redo"}});
  EXPECT_EQ(Get("/api/document.svg"), made);
  EXPECT_EQ(redone["undo"]["label"], "Undo Contoura");
  EXPECT_EQ(redone["redo"]["can"], false);
  // Redo keeps the run seed that new-seed set; only the drawing goes back.
  EXPECT_EQ(redone["runSeed"], seeded["runSeed"]);

  Ok({{"type", "undo"}});
  Ok({{"type", "open-filter"}, {"filter", "contoura"}});
  const Json again = Ok({{"type", "ok"}});
  EXPECT_EQ(again["redo"]["can"], false);  // a new command ends what could be redone
}

TEST_F(StudioServerTest, NewSeedShowsANewVariationAndValueEditsKeepIt) {
  Ok({{"type", "open-filter"}, {"filter", "contoura"}});
  Ok({{"type", "click"}, {"item", 104}});  // Settings
  Ok({{"type", "click"}, {"item", 133}});  // Core radius(R): every shape draws its own
  const Json before = State();
  const std::string art = Get("/api/document.svg");
  Ok({{"type", "click"}, {"item", 103}});  // Create: a page switch keeps the seed
  EXPECT_EQ(Get("/api/document.svg"), art);

  // new-seed changes the run seed but not the session seed, and the preview is redrawn.
  const Json seeded = Ok({{"type", "new-seed"}});
  EXPECT_NE(seeded["runSeed"], before["runSeed"]);
  EXPECT_EQ(seeded["seed"], before["seed"]);
  const std::string varied = Get("/api/document.svg");
  EXPECT_NE(varied, art);
  Ok({{"type", "click"}, {"item", 3}});  // Preview off and on again: the same picture
  Ok({{"type", "click"}, {"item", 3}});
  EXPECT_EQ(Get("/api/document.svg"), varied);
}

// The downloaded drawing opens at its true size: a new page in points, an opened drawing in
// its own units.
TEST_F(StudioServerTest, TheDownloadKeepsThePhysicalSize) {
  // A new page is written in points, with a viewBox of the same numbers.
  EXPECT_NE(Get("/api/document.svg").find(R"(width="612pt" height="792pt" viewBox="0 0 612 792")"),
            std::string::npos);
  // Opening a drawing in millimetres replaces the document and keeps its units on download.
  const auto opened = client->Post(
      "/api/open",
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="200mm" height="100mm" viewBox="0 0 200 100">)"
      R"(<rect width="20" height="10"/></svg>)",
      "image/svg+xml");
  ASSERT_EQ(opened->status, 200) << opened->body;
  const std::string svg = Get("/api/document.svg");
  EXPECT_NE(svg.find(R"(width="200mm" height="100mm" viewBox="0 0 200 100")"), std::string::npos) << svg;
  // The art, untouched, as it came: in millimetres again.
  EXPECT_NE(svg.find(R"(<rect width="20" height="10"/>)"), std::string::npos) << svg;
}

TEST_F(StudioServerTest, SelectsTopLevelObjectsForMorfle) {
  const auto opened = client->Post("/api/open", kDrawing, "image/svg+xml");
  ASSERT_EQ(opened->status, 200) << opened->body;
  // The open answers with the page in the drawing's own size.
  EXPECT_EQ(Json::parse(opened->body)["page"], Json::parse(R"({"width": 300.0, "height": 200.0})"));
  // The objects' ids, from the art the page draws.
  const std::string art = Get("/api/art");
  // Reads the object id, the first 32-bit field, from each of the first three path records. The
  // wire holds 32-bit ids, while select takes 64-bit ones.
  std::vector<std::uint64_t> ids;
  for (std::size_t i = 0; i < 3; ++i) {
    std::uint32_t id;
    std::memcpy(&id, art.data() + kArtHeaderBytes + i * kArtPathBytes, sizeof id);
    ids.push_back(id);
  }
  EXPECT_EQ(State()["selection"], Json::array());
  // The selection comes back as sent, select-all lists every object, and an empty list clears it.
  const Json two = Ok({{"type", "select"}, {"ids", {ids[0], ids[2]}}});
  EXPECT_EQ(two["selection"], Json({ids[0], ids[2]}));
  EXPECT_EQ(Ok({{"type", "select-all"}})["selection"], Json(ids));
  EXPECT_EQ(Ok({{"type", "select"}, {"ids", Json::array()}})["selection"], Json::array());

  // Morfle warps only the selected ones.
  Ok({{"type", "select"}, {"ids", {ids[1]}}});
  Ok({{"type", "open-filter"}, {"filter", "morfle"}});
  Ok({{"type", "choose"}, {"item", 36}, {"index", 1}});  // "Arc"
  Ok({{"type", "ok"}});
  const std::string after = Get("/api/art");
  // Finds a path's segment bytes. first and count sit at offsets 4 and 8 of its record, and the
  // path count sits at byte 16 of the header, after tag, version, width and height at 4 bytes
  // each. Segments start after all path records, so first 4 begins at header + paths ×
  // kArtPathBytes + 4 × kArtSegmentBytes.
  const auto segmentsOf = [&](const std::string& bytes, std::size_t path) {
    std::uint32_t first, count;
    std::memcpy(&first, bytes.data() + kArtHeaderBytes + path * kArtPathBytes + 4, 4);
    std::memcpy(&count, bytes.data() + kArtHeaderBytes + path * kArtPathBytes + 8, 4);
    std::uint32_t paths;
    std::memcpy(&paths, bytes.data() + 16, 4);
    const std::size_t at = kArtHeaderBytes + paths * kArtPathBytes + first * kArtSegmentBytes;
    return bytes.substr(at, count * kArtSegmentBytes);
  };
  // Only the middle rectangle, the one selected, changes shape.
  EXPECT_EQ(segmentsOf(after, 0), segmentsOf(art, 0));
  EXPECT_NE(segmentsOf(after, 1), segmentsOf(art, 1));
  EXPECT_EQ(segmentsOf(after, 2), segmentsOf(art, 2));
}

TEST_F(StudioServerTest, ABadDrawingIsRefusedAndTheServerGoesOn) {
  struct Case {
    std::string body;
    int status;
  };
  const Case cases[] = {
      {"<svg", 400},
      {"not xml at all", 400},
      {"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1e300\" height=\"10\"/>", 400},
  };
  // Each bad drawing gets 400 with a non-empty error.
  for (const Case& c : cases) {
    const auto res = client->Post("/api/open", c.body, "image/svg+xml");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, c.status) << c.body.substr(0, 60);
    EXPECT_FALSE(Json::parse(res->body)["error"].get<std::string>().empty());
  }
  EXPECT_EQ(State()["page"]["width"], 612.0);  // the document stayed as it was
  // More bad requests follow: a click without an item, truncated JSON, a record body of {"nope":
  // 1}, and a record for an unknown filter, which gives 404.
  auto [status, body] = Command(Json::parse(R"({"type":"click"})"));
  EXPECT_EQ(status, 400);
  EXPECT_EQ(body["error"], "\"item\" is missing");
  EXPECT_EQ(client->Post("/api/command", "{\"type\":", "application/json")->status, 400);
  EXPECT_EQ(client->Post("/api/record?filter=contoura", "{\"nope\": 1}", "application/json")->status, 400);
  EXPECT_EQ(client->Get("/api/record?filter=nothing")->status, 404);
  // The after parameter must be a whole non-negative number, so a letter, a minus sign, trailing
  // text and an empty value each give 400.
  for (const char* after : {"x", "-1", "12x", ""})
    EXPECT_EQ(client->Get((std::string("/api/state?after=") + after).c_str())->status, 400) << after;
  // Sending ok with no dialog open is a conflict, 409.
  EXPECT_EQ(Command({{"type", "ok"}}).first, 409);  // no dialog is open
  EXPECT_EQ(client->Get("/api/state")->status, 200);
}

// Bodies meant to exhaust the stack, the memory or the parser: each is refused with its status
// and a short reason, and the server goes on serving.
TEST_F(StudioServerTest, HostileBodiesAreRefusedAndTheServerGoesOn) {
  // 60000 levels in a command and 30000 in a record; both are refused with 400.
  const std::string deep = R"({"type":)" + std::string(60000, '[') + std::string(60000, ']') + "}";
  std::string nestedRecord = R"({"bend":)" + std::string(30000, '[') + std::string(30000, ']') + "}";
  struct Case {
    const char* what;
    std::string path, type, body;
    int status;
  };
  // Statuses by cause: bad JSON, nesting or text gives 400. A body over its limit gives 413; for
  // commands that limit is select's, the largest. The wrong content type gives 415, since commands
  // take application/json and drawings take image/svg+xml.
  const Case cases[] = {
      {"a command nested 60000 deep", "/api/command", "application/json", deep, 400},
      {"a record nested 30000 deep", "/api/record?filter=morfle", "application/json", nestedRecord, 400},
      {"an unknown type of 1 MB", "/api/command", "application/json",
       R"({"type":")" + std::string(1 << 20, 'x') + "\"}", 400},
      {"a command beyond every kind's limit", "/api/command", "application/json",
       std::string(kMaxSelectBytes + 1, ' '), 413},
      {"a record beyond its limit", "/api/record?filter=morfle", "application/json",
       std::string(kMaxJsonRecordBytes + 1, ' '), 413},
      {"bytes that are not UTF-8", "/api/command", "application/json", "{\"type\":\"\xff\xfe\"}", 400},
      {"a truncated command", "/api/command", "application/json", R"({"type":"click","item":)", 400},
      {"a command sent as a form's text", "/api/command", "text/plain", R"({"type":"new-seed"})", 415},
      {"a drawing sent as text", "/api/open", "text/plain", "<svg/>", 415},
      {"a drawing beyond the reader's limit", "/api/open", "image/svg+xml",
       std::string(MaxUploadBytes() + 1, ' '), 413},
  };
  // After each case the reply is at most 400 bytes, and the server still answers a state request.
  for (const Case& c : cases) {
    const auto res = client->Post(c.path.c_str(), c.body, c.type.c_str());
    ASSERT_TRUE(res) << c.what;
    EXPECT_EQ(res->status, c.status) << c.what;
    EXPECT_LE(res->body.size(), 400u) << c.what;
    EXPECT_EQ(client->Get("/api/state")->status, 200) << "after " << c.what;
  }
  // None of the bodies changed the page.
  EXPECT_EQ(State()["page"]["width"], 612.0);
}

// Records round trip as JSON. The default bend of 50 comes back, a changed copy is stored with 200
// and read back equal, and the dialog opened later shows it in item 5.
TEST_F(StudioServerTest, RecordsDownloadAndLoadAsJson) {
  const Json record = Json::parse(Get("/api/record?filter=morfle"));
  EXPECT_EQ(record["bend"], 50.0);
  Json changed = record;
  changed["bend"] = -20.0;
  ASSERT_EQ(client->Post("/api/record?filter=morfle", changed.dump(), "application/json")->status, 200);
  EXPECT_EQ(Json::parse(Get("/api/record?filter=morfle")), changed);
  const Json open = Ok({{"type", "open-filter"}, {"filter", "morfle"}});
  EXPECT_EQ(Item(open, 5)["value"], -20.0);
}

// The about box arrives as one info message whose first line is its title; the next command's
// answer carries none.
TEST_F(StudioServerTest, AboutBoxesComeAsMessages) {
  const Json about = Ok({{"type", "about"}, {"filter", "morfle"}});
  ASSERT_EQ(about["messages"].size(), 1u);
  EXPECT_EQ(about["messages"][0]["kind"], "info");
  const std::string text = about["messages"][0]["text"];
  EXPECT_EQ(text.substr(0, text.find('\n')), "Morfle Plug-in About");
  EXPECT_NE(text.find("Plugin Name: Morfle"), std::string::npos);
  EXPECT_EQ(Ok({{"type", "select-all"}})["messages"], Json::array());  // until the next command
}

// A new document takes the page size given and holds no art, so the art is the header alone.
TEST_F(StudioServerTest, NewDocumentTakesThePageSize) {
  const Json made = Ok({{"type", "new-document"}, {"width", 400}, {"height", 300}});
  EXPECT_EQ(made["page"], Json::parse(R"({"width": 400.0, "height": 300.0})"));
  EXPECT_EQ(Get("/api/art").size(), kArtHeaderBytes);
}

// A long poll: a GET with after set to the last seen version waits until the version changes,
// while a second thread posts select-all with its own client and token.
TEST_F(StudioServerTest, ALongPollAnswersAtTheNextChange) {
  const std::uint64_t seen = State()["version"];
  std::thread later([&] {
    httplib::Client other("127.0.0.1", server->Port());
    other.set_default_headers({{std::string(kTokenHeader), server->Token()}});
    other.Post("/api/command", R"({"type":"select-all"})", "application/json");
  });
  const Json next = Json::parse(Get(("/api/state?after=" + std::to_string(seen)).c_str()));
  // The thread is joined before the fixture's server can go away.
  later.join();
  EXPECT_GT(next["version"].get<std::uint64_t>(), seen);
}

// Stop is called while a dialog is open; afterwards a request gets no result at all, not an error
// status.
TEST_F(StudioServerTest, StoppingCancelsTheOpenDialog) {
  Ok({{"type", "open-filter"}, {"filter", "contoura"}});
  server->Stop();
  EXPECT_FALSE(client->Get("/api/state"));  // no longer listening
}

}  // namespace
}  // namespace app::studio

namespace app::studio {
namespace {

// A drawing that cannot be read makes the constructor throw. The message starts with the file's
// path and ": malformed XML", which rfind at position 0 tests.
TEST(StudioStartTest, ADrawingThatCannotBeReadStopsTheStartWithItsName) {
  const fs::path bad = fs::temp_directory_path() / "vt27_studio_bad.svg";
  std::ofstream(bad) << "<svg";
  ServerOptions options;
  options.studio.pluginDir = VT27_PLUGIN_DIR;
  options.studio.input = bad.string();
  try {
    Server server(options);
    // Reached only if the constructor returns.
    ADD_FAILURE() << "the server started";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()).rfind(bad.string() + ": malformed XML", 0), 0u) << e.what();
  }
  // The temp file is removed either way, since the exception is caught above.
  fs::remove(bad);
}

}  // namespace
}  // namespace app::studio
