// The warp filter's Go on many selected paths: envelope, warp and expand, repeated.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "host/document/document.h"
#include "host/plugin_library.h"
#include "host/session.h"
#include "warp/warp_params.h"

namespace {

// n closed eight-segment paths (rounded diamonds), selected, spread over the page.
void AddSelectedPaths(host::Document& doc, int n) {
  for (int i = 0; i < n; ++i) {
    host::Art* path = nullptr;
    doc.NewArt(kArtPath, kPlaceAboveAll, nullptr, &path);
    const float cx = 30.0f + static_cast<float>(i % 30) * 18.0f;
    const float cy = 30.0f + static_cast<float>(i / 30) * 20.0f;
    PathSegment s[8];
    for (int k = 0; k < 8; ++k) {
      const float a = static_cast<float>(k) * 0.785398f;
      const RealPoint p = {cx + 8.0f * std::cos(a), cy + 8.0f * std::sin(a)};
      const RealPoint t = {-2.0f * std::sin(a), 2.0f * std::cos(a)};
      s[k] = {p, {p.h - t.h, p.v - t.v}, {p.h + t.h, p.v + t.v}, 0};
    }
    doc.SetSegments(*path, 0, s);
    doc.SetClosed(*path, true);
    doc.SetAttributes(*path, kArtSelected, kArtSelected);
  }
}

void BM_WarpGo(benchmark::State& state) {
  host::Session session(1);
  auto plugin = host::PluginLibrary::Load(session, std::string(VT27_PLUGIN_DIR) + "/VT27_Morfle.so");
  plugin->Send(kCallerInterface, kSelectorStartup);
  host::RegisteredFilter* filter = session.Filters().FindByName("VT27_Morfle");
  AddSelectedPaths(session.Doc(), static_cast<int>(state.range(0)));
  warp::WarpParams params{};
  warp::FillWarpDefaults(params);
  params.repeatCount = static_cast<std::int32_t>(state.range(1));
  params.fidelity = 50;
  params.preview = 0;
  filter->parameters = session.Memory().NewHandle(sizeof params);
  std::memcpy(*filter->parameters, &params, sizeof params);
  // One command for all runs: each Go undoes the previous one's warps, then warps afresh.
  session.Doc().UndoJournal().BeginCommand();
  for (auto _ : state) plugin->SendFilter(kSelectorGo, filter, &filter->parameters);
  state.counters["passes"] = static_cast<double>(state.range(0) * state.range(1));
}
BENCHMARK(BM_WarpGo)->Args({1000, 10})->Args({100, 10})->Args({1000, 1})->Unit(benchmark::kMillisecond);

}  // namespace
