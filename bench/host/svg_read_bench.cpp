// Reading an SVG drawing of 1,000 paths (each four cubic curves, closed, with its own fill and
// a stroke, in groups with transforms and a viewBox) into a fresh document, as
// filterhost morfle INPUT.svg does before anything else; and its path data alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "host/document/document.h"
#include "host/input/svg_limits.h"
#include "host/input/svg_path_data.h"
#include "host/input/svg_reader.h"

namespace {

constexpr int kPaths = 1000;
constexpr int kPerGroup = 50;

// Path data of a closed blob of four curves around (x, y).
std::string Blob(int i) {
  const int x = 20 + (i % 40) * 24, y = 20 + (i / 40) * 24;
  const auto p = [](int a, int b) { return std::to_string(a) + " " + std::to_string(b); };
  return "M " + p(x, y - 10) + " C " + p(x + 6, y - 10) + " " + p(x + 10, y - 6) + " " +
         p(x + 10, y) + " S " + p(x + 6, y + 10) + " " + p(x, y + 10) + " c -6 0 -10 -4 -10 -10" +
         " s 4 -10 10 -10 z";
}

std::string Drawing() {
  std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="640")"
                    R"( viewBox="0 0 1000 640">)";
  for (int i = 0; i < kPaths; ++i) {
    if (i % kPerGroup == 0)
      svg += "\n<g transform=\"translate(" + std::to_string(i % 3) +
             " 1) rotate(0.5)\" stroke=\"#264653\">";
    svg += "\n  <path id=\"p" + std::to_string(i) + "\" d=\"" + Blob(i) + "\" fill=\"#" +
           std::to_string(100000 + i * 7 % 899999) + "\" stroke-width=\"0.5\"/>";
    if (i % kPerGroup == kPerGroup - 1) svg += "\n</g>";
  }
  return svg + "\n</svg>\n";
}

void BM_ReadSvg1000Paths(benchmark::State& state) {
  const std::string svg = Drawing();
  for (auto _ : state) {
    host::Document document;
    const host::SvgImport import = host::ReadSvg(svg, document);
    if (import.art.size() != kPaths / kPerGroup || !import.warnings.empty()) std::abort();
    benchmark::DoNotOptimize(import);
  }
  state.SetItemsProcessed(state.iterations() * kPaths);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(svg.size()));
}
BENCHMARK(BM_ReadSvg1000Paths)->Unit(benchmark::kMillisecond);

void BM_PathData1000Paths(benchmark::State& state) {
  std::string d;
  for (int i = 0; i < kPaths; ++i) d += Blob(i) + " ";
  for (auto _ : state) {
    host::svg::SegmentBudget budget(host::svg::kMaxSegments);
    benchmark::DoNotOptimize(host::svg::ReadPathData(d, budget));
  }
  state.SetItemsProcessed(state.iterations() * kPaths);
}
BENCHMARK(BM_PathData1000Paths)->Unit(benchmark::kMillisecond);

}  // namespace
