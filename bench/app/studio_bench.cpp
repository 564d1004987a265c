// The studio's share of "from a change to pixels": the art encoding of the largest shape run,
// and a change in the dialog through the server up to the new art's bytes, as the page asks
// for them (POST /api/command, then GET /api/art).
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/filters.h"
#include "app/studio/access.h"
#include "app/studio/art_wire.h"
#include "app/studio/server.h"
#include "host/plugin_library.h"
#include "host/session.h"
#include "shape/shape_params.h"

namespace {

using Json = nlohmann::json;

// 400 shapes with shadows and 60 sketch copies each: about 25,000 paths.
shape::ShapeParams LargestRun() {
  shape::ShapeParams p{};
  shape::FillShapeDefaults(p, 306.0f, 396.0f);
  p.shapeCount = 400;
  p.sketchRepeats = 60;
  p.sketchShift = 5.0f;
  p.sketchWeight = 10.0f;
  p.dropShadow = 1;
  p.randomFill = p.randomStroke = p.randomWeight = p.randomOpacity = 1;
  p.placementMode = 2;
  return p;
}

void BM_EncodeArtOfTheLargestRun(benchmark::State& state) {
  host::Session session(1);
  auto plugin = host::PluginLibrary::Load(session, std::string(VT27_PLUGIN_DIR) + "/VT27_Contoura.so");
  plugin->Send(kCallerInterface, kSelectorStartup);
  host::RegisteredFilter* filter = session.Filters().FindByName("VT27_Contoura");
  const shape::ShapeParams p = LargestRun();
  filter->parameters = session.Memory().NewHandle(sizeof p);
  std::memcpy(*filter->parameters, &p, sizeof p);
  plugin->SendFilter(kSelectorGo, filter, &filter->parameters);
  std::string bytes;
  for (auto _ : state) {
    app::studio::EncodeArt(session.Doc(), 1, bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
  std::uint32_t paths = 0;
  std::memcpy(&paths, bytes.data() + 16, sizeof paths);
  state.counters["paths"] = paths;
  state.counters["MB"] = double(bytes.size()) / 1e6;
  state.SetBytesProcessed(std::int64_t(bytes.size() * state.iterations()));
  plugin->Send(kCallerInterface, kSelectorShutdown);
}
BENCHMARK(BM_EncodeArtOfTheLargestRun)->Unit(benchmark::kMillisecond);

// A studio with Contoura's dialog open on a record, Preview on.
struct OpenStudio {
  std::unique_ptr<app::studio::Server> server;
  std::unique_ptr<httplib::Client> client;

  explicit OpenStudio(const std::string* record) {
    app::studio::ServerOptions options;
    options.studio.pluginDir = VT27_PLUGIN_DIR;
    options.studio.seed = 1;
    server = std::make_unique<app::studio::Server>(options);
    client = std::make_unique<httplib::Client>("127.0.0.1", server->Port());
    client->set_default_headers({{std::string(app::studio::kTokenHeader), server->Token()}});
    client->set_read_timeout(300, 0);
    if (record) client->Post("/api/record?filter=contoura", *record, "application/json");
    Command({{"type", "open-filter"}, {"filter", "contoura"}});
  }
  Json Command(const Json& command) {
    return Json::parse(client->Post("/api/command", command.dump(), "application/json")->body);
  }
};

// Each iteration types a new outer radius (the preview runs again) and fetches the art.
void ChangeToArt(benchmark::State& state, OpenStudio& studio) {
  std::size_t bytes = 0;
  int step = 0;
  for (auto _ : state) {
    studio.Command({{"type", "type"}, {"item", 5}, {"text", std::to_string(100 + (step++ % 2) * 20)}});
    bytes = studio.client->Get("/api/art")->body.size();
  }
  state.counters["MB"] = double(bytes) / 1e6;
}

void BM_ChangeToArtMultiShapes2(benchmark::State& state) {
  OpenStudio studio(nullptr);
  const Json dialog = Json::parse(studio.client->Get("/api/state")->body)["dialog"];
  for (const Json& item : dialog["items"]) {
    if (item["id"] != 65) continue;
    for (std::size_t i = 0; i < item["entries"].size(); ++i)
      if (item["entries"][i]["text"].get<std::string>().find("Multi shapes 2") != std::string::npos)
        studio.Command({{"type", "choose"}, {"item", 65}, {"index", i}});
  }
  ChangeToArt(state, studio);
}
BENCHMARK(BM_ChangeToArtMultiShapes2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ChangeToArtOfTheLargestRun(benchmark::State& state) {
  const shape::ShapeParams p = LargestRun();
  const auto* bytes = reinterpret_cast<const unsigned char*>(&p);
  const std::string record = app::RecordToJson({bytes, sizeof p}, app::Contoura().layout);
  OpenStudio studio(&record);
  ChangeToArt(state, studio);
}
BENCHMARK(BM_ChangeToArtOfTheLargestRun)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
