// The 20,000-element warp (Arc, bend 50, every path in its own envelope) taken apart: the warp
// geometry alone, the filter's Go with its document changes, and writing the result, so that
// each is a number beside the whole process (bench/floor.sh).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include "host/document/document.h"
#include "host/geometry/bezier.h"
#include "host/geometry/warp_expand.h"
#include "host/output/write_json.h"
#include "host/output/write_svg.h"
#include "host/plugin_library.h"
#include "host/session.h"
#include "warp/warp_params.h"

namespace {

constexpr int kElements = 20000;

struct Element {
  std::vector<PathSegment> segments;
  bool closed = true;
};

PathSegment Corner(float x, float y) { return {{x, y}, {x, y}, {x, y}, 1}; }

// The drawing bench/inputs/many_elements.sh writes, in document points (y up): 4 x 4 squares
// and two-curve lenses, alternating on a grid of 6-point cells.
std::vector<Element> ManyElements(int n) {
  const int side = static_cast<int>(std::sqrt(n)) + 1;
  const float top = static_cast<float>(side * 6);
  std::vector<Element> elements;
  for (int i = 0; i < n; ++i) {
    const float x = static_cast<float>(i % side * 6), y = top - static_cast<float>(i / side * 6);
    if (i % 2) {
      elements.push_back({{Corner(x, y), Corner(x, y - 4), Corner(x + 4, y - 4), Corner(x + 4, y)}});
    } else {
      const float v = y - 2;
      elements.push_back({{{{x, v}, {x + 1, v - 2}, {x + 1, v + 2}, 0},
                           {{x + 4, v}, {x + 3, v + 2}, {x + 5, v - 2}, 0}}});
    }
  }
  return elements;
}

constexpr host::geometry::WarpParams kArc50{host::geometry::kWarpArc, 0.5f, 0.0f, 0.0f, false};

// The floor: each element expanded through an Arc patch on its own bounds, into plain vectors.
void BM_WarpGeometryAlone(benchmark::State& state) {
  const std::vector<Element> elements = ManyElements(kElements);
  std::size_t segments = 0;
  for (auto _ : state) {
    segments = 0;
    for (const Element& e : elements) {
      const host::geometry::WarpPatch patch(*host::geometry::TightBounds(e.segments, e.closed), kArc50);
      const host::geometry::MappedPath m = host::geometry::ExpandPath(patch, e.segments, e.closed, 50);
      segments += m.segments.size();
      benchmark::DoNotOptimize(m.segments.data());
    }
  }
  state.counters["out_segments"] = static_cast<double>(segments);
}
BENCHMARK(BM_WarpGeometryAlone)->Unit(benchmark::kMillisecond);

// A session with the warp filter loaded and the drawing's elements selected in its document.
struct WarpRun {
  host::Session session{1};
  std::unique_ptr<host::PluginLibrary> plugin;
  host::RegisteredFilter* filter = nullptr;

  WarpRun() {
    plugin = host::PluginLibrary::Load(session, std::string(VT27_PLUGIN_DIR) + "/VT27_Morfle.so");
    plugin->Send(kCallerInterface, kSelectorStartup);
    filter = session.Filters().FindByName("VT27_Morfle");
    host::Document& doc = session.Doc();
    for (const Element& e : ManyElements(kElements)) {
      host::Art* path = nullptr;
      doc.NewArt(kArtPath, kPlaceAboveAll, nullptr, &path);
      doc.SetSegments(*path, 0, e.segments);
      doc.SetClosed(*path, e.closed);
      doc.SetAttributes(*path, kArtSelected, kArtSelected);
    }
    warp::WarpParams params{};
    warp::FillWarpDefaults(params);
    params.warpStyle = host::geometry::kWarpArc;
    params.bend = 50.0f;
    params.fidelity = 50;
    params.preview = 0;
    filter->parameters = session.Memory().NewHandle(sizeof params);
    std::memcpy(*filter->parameters, &params, sizeof params);
  }
  // Go alone, as "apply last filter" sends it: envelopes, warps and expands every element.
  void Go() {
    host::Journal& journal = session.Doc().UndoJournal();
    journal.BeginCommand();
    plugin->SendFilter(kSelectorGo, filter, &filter->parameters);
    journal.EndCommand();
  }
};

// The filter's Go on a fresh document each time: the geometry and every document change.
void BM_WarpGoWithDocumentChanges(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto run = std::make_unique<WarpRun>();
    state.ResumeTiming();
    run->Go();
    state.PauseTiming();
    run.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WarpGoWithDocumentChanges)->Unit(benchmark::kMillisecond)->Iterations(3);

// Writing the warped document alone, to a file that keeps nothing (the speed of a fast disk).
template <typename Write>
void WriteWarped(benchmark::State& state, Write write) {
  WarpRun run;
  run.Go();
  std::ofstream sink("/dev/null", std::ios::binary);
  for (auto _ : state) write(run.session.Doc(), sink);
}
void BM_WriteWarpedSvg(benchmark::State& state) {
  WriteWarped(state, [](const host::Document& doc, std::ostream& out) { host::WriteSvg(doc, out); });
}
void BM_WriteWarpedJson(benchmark::State& state) {
  WriteWarped(state, [](const host::Document& doc, std::ostream& out) { host::WriteJson(doc, out); });
}
BENCHMARK(BM_WriteWarpedSvg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteWarpedJson)->Unit(benchmark::kMillisecond);

}  // namespace
