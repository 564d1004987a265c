// The shape engine's largest run, through the reference host with the plug-in loaded, against
// a baseline that computes the same segments with the same draws into plain vectors.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <fstream>
#include <vector>

#include "host/filter_command.h"
#include "host/output/write_json.h"
#include "host/output/write_svg.h"
#include "host/plugin_library.h"
#include "host/random_source.h"
#include "host/session.h"
#include "shape/outline.h"
#include "shape/shape_params.h"
#include "shell/suite_slots.h"

namespace {

shape::ShapeParams LargestRun(int shapes, int copies) {
  shape::ShapeParams p{};
  shape::FillShapeDefaults(p, 306.0f, 396.0f);
  p.shapeCount = shapes;
  p.sketchRepeats = copies;
  p.sketchShift = 5.0f;
  p.sketchWeight = 10.0f;
  p.randomSketchShift = p.randomSketchWeight = 1;
  p.dropShadow = 1;
  p.randomFill = p.randomFillSwatch = p.randomStroke = p.randomWeight = p.randomOpacity = 1;
  p.randomJitterFill = p.randomJitterStroke = p.randomJitterWeight = p.randomStyle = 1;
  p.placementMode = 2;
  return p;
}

// The plug-in loaded in a session, with a record stored and a filter command open, so that
// every Go first undoes what the previous one made, as the previews of a dialog do.
struct Fixture {
  host::Session session{1};
  std::unique_ptr<host::PluginLibrary> plugin;
  host::RegisteredFilter* filter = nullptr;

  explicit Fixture(const shape::ShapeParams& p) {
    plugin = host::PluginLibrary::Load(session, std::string(VT27_PLUGIN_DIR) + "/VT27_Contoura.so");
    plugin->Send(kCallerInterface, kSelectorStartup);
    filter = session.Filters().FindByName("VT27_Contoura");
    filter->parameters = session.Memory().NewHandle(sizeof p);
    std::memcpy(*filter->parameters, &p, sizeof p);
    session.Doc().UndoJournal().BeginCommand();
  }
  void Run() { plugin->SendFilter(kSelectorGo, filter, &filter->parameters); }
};

void BM_EngineRun(benchmark::State& state) {
  Fixture f(LargestRun(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
  f.Run();  // the first run has no previous one to undo
  for (auto _ : state) f.Run();
  state.counters["paths"] = static_cast<double>(state.range(0) * (state.range(1) + 2));
}
BENCHMARK(BM_EngineRun)->Args({400, 60})->Args({40, 60})->Args({400, 6})->Unit(benchmark::kMillisecond);

// The same preview in a document that already holds 100,000 other paths.
void BM_EngineRunInAFullDocument(benchmark::State& state) {
  shape::ShapeParams other = LargestRun(1000, 98);
  other.randomFill = other.randomFillSwatch = other.randomStroke = other.randomWeight = 0;
  Fixture f(other);
  f.Run();
  f.session.Doc().UndoJournal().EndCommand();
  const shape::ShapeParams p = LargestRun(400, 60);
  std::memcpy(*f.filter->parameters, &p, sizeof p);
  f.session.Doc().UndoJournal().BeginCommand();
  f.Run();
  for (auto _ : state) f.Run();
}
BENCHMARK(BM_EngineRunInAFullDocument)->Unit(benchmark::kMillisecond);

// The floor: the same outlines, transforms and sketch shifts with the same number of draws,
// computed into plain vectors without a host.
void BM_Baseline(benchmark::State& state) {
  const shape::ShapeParams p = LargestRun(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const shape::RunConstants c = shape::ComputeRunConstants(p);
  host::RandomSource random(1);
  std::vector<std::vector<PathSegment>> paths;
  for (auto _ : state) {
    paths.clear();
    for (int n = 0; n < p.shapeCount; ++n) {
      shape::ShapeValues v{};
      v.rc = p.coreRadius;
      v.ro = p.outerRadius;
      v.create = c.create;
      v.theta.fill(c.theta0);
      v.centre = {random.Next() * 612.0f, random.Next() * 792.0f};
      v.outerTarget = v.coreTarget = v.centre;
      std::vector<PathSegment> outline = shape::OutlineSegments(p, c, v);
      for (int k = 0; k < 12; ++k) benchmark::DoNotOptimize(random.Next());  // paint draws
      paths.push_back(outline);  // the shape
      std::vector<PathSegment> shadow = outline;
      for (PathSegment& s : shadow) {
        s.anchor.h += 20.0f, s.anchor.v -= 20.0f;
        s.in.h += 20.0f, s.in.v -= 20.0f;
        s.out.h += 20.0f, s.out.v -= 20.0f;
      }
      paths.push_back(std::move(shadow));
      for (int copy = 0; copy < p.sketchRepeats; ++copy) {
        std::vector<PathSegment> sketch = outline;
        const float jx = random.Next() * p.sketchShift * (random.Next() > 0.5f ? -1.0f : 1.0f);
        const float jy = random.Next() * p.sketchShift * (random.Next() > 0.5f ? -1.0f : 1.0f);
        for (PathSegment& s : sketch) {
          float* xy[6] = {&s.anchor.h, &s.anchor.v, &s.in.h, &s.in.v, &s.out.h, &s.out.v};
          for (int i = 0; i < 6; ++i) {
            const float w = random.Next() > 0.5f ? -1.0f : 1.0f;
            *xy[i] += w * (i % 2 ? jy : jx) * random.Next();
          }
        }
        benchmark::DoNotOptimize(random.Next());  // stroke weight
        paths.push_back(std::move(sketch));
      }
    }
    benchmark::DoNotOptimize(paths.data());
  }
}
BENCHMARK(BM_Baseline)->Args({400, 60})->Unit(benchmark::kMillisecond);

// Writing the largest run's document alone, to a file that keeps nothing.
template <typename Write>
void WriteLargestRun(benchmark::State& state, Write write) {
  Fixture f(LargestRun(400, 60));
  f.Run();
  std::ofstream sink("/dev/null", std::ios::binary);
  for (auto _ : state) write(f.session.Doc(), sink);
}
void BM_WriteSvgOfTheLargestRun(benchmark::State& state) {
  WriteLargestRun(state, [](const host::Document& doc, std::ostream& out) { host::WriteSvg(doc, out); });
}
void BM_WriteJsonOfTheLargestRun(benchmark::State& state) {
  WriteLargestRun(state, [](const host::Document& doc, std::ostream& out) { host::WriteJson(doc, out); });
}
BENCHMARK(BM_WriteJsonOfTheLargestRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteSvgOfTheLargestRun)->Unit(benchmark::kMillisecond);

}  // namespace
