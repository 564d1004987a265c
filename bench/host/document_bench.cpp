// The document under the load of a large shape run: 400 shapes of 8 segments, each with 60
// sketch copies (duplicate, every segment moved, restyled), made and undone through the suite
// tables as the shape filter does it; and the writers on the document it leaves.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <ostream>
#include <streambuf>

#include "api/app_suites.h"
#include "api/art_suites.h"
#include "api/suite_names.h"
#include "host/output/write_json.h"
#include "host/output/write_svg.h"
#include "host/session.h"

namespace {

// Each run makes 400 closed shapes of 8 segments, and each shape is followed by 60 changed copies.
constexpr int kShapes = 400;
constexpr int kSegments = 8;
constexpr int kCopies = 60;

// Looks up a suite table by name and version. Any status other than kStatusOk aborts, so no
// benchmark runs on a missing table.
template <typename Suite>
const Suite* Acquire(host::Session& session, const char* name, int version) {
  const void* suite = nullptr;
  if (session.Suites().Acquire(name, version, &suite) != kStatusOk) std::abort();
  return static_cast<const Suite*>(suite);
}

// Builds the shape run through the art, path and path-style suites, which are acquired once at
// construction and reused by every Make.
class ShapeRun {
 public:
  explicit ShapeRun(host::Session& session)
      : art_(Acquire<ArtSuite>(session, kArtSuiteName, kArtSuiteVersion)),
        paths_(Acquire<PathSuite>(session, kPathSuiteName, kPathSuiteVersion)),
        styles_(Acquire<PathStyleSuite>(session, kPathStyleSuiteName, kPathStyleSuiteVersion)) {}

  // The shapes and their copies; every call checked, as a failing one would spoil the figures.
  void Make() {
    for (int shape = 0; shape < kShapes; ++shape) {
      ArtHandle path = nullptr;
      Check(art_->NewArt(kArtPath, kPlaceAboveAll, nullptr, &path));
      // Shapes sit on a grid of 20 per row, 30 pt apart across and 38 pt down. For example, shape
      // 25 is centred at (170, 58), and the 400 shapes fill 20 rows.
      const float cx = 20.0f + static_cast<float>(shape % 20) * 30.0f;
      const float cy = 20.0f + static_cast<float>(shape / 20) * 38.0f;
      for (std::int16_t i = 0; i < kSegments; ++i) {
        // Anchor i lies at radius 10, an eighth of a turn further per step; its handles lie at
        // radius 11, 0.3 radians to either side.
        const float a = static_cast<float>(i) * 0.785398f;
        const PathSegment s{{cx + 10 * std::cos(a), cy + 10 * std::sin(a)},
                            {cx + 11 * std::cos(a - 0.3f), cy + 11 * std::sin(a - 0.3f)},
                            {cx + 11 * std::cos(a + 0.3f), cy + 11 * std::sin(a + 0.3f)},
                            0};
        Check(paths_->SetPathSegments(path, i, 1, &s));
      }
      Check(paths_->SetPathClosed(path, 1));
      // Copies get shifts 0 to 59, so copy 0 keeps the shape's points and only its style changes.
      for (int copy = 0; copy < kCopies; ++copy) Sketch(path, static_cast<float>(copy));
    }
  }

 private:
  // Duplicates the path, then moves every anchor and handle of the copy by (+0.05, -0.03) times
  // shift, for example (2.95, -1.77) for shift 59. It then gives the copy no fill, a 0.5 stroke
  // and a first stroke color component of shift / 60.
  void Sketch(ArtHandle path, float shift) {
    ArtHandle copy = nullptr;
    Check(art_->DuplicateArt(path, kPlaceAboveAll, path, &copy));
    std::int16_t count = 0;
    // The count is read back from the copy, so every segment the duplicate holds is moved.
    Check(paths_->GetPathSegmentCount(copy, &count));
    for (std::int16_t i = 0; i < count; ++i) {
      PathSegment s;
      Check(paths_->GetPathSegments(copy, i, 1, &s));
      for (RealPoint* p : {&s.anchor, &s.in, &s.out}) {
        p->h += 0.05f * shift;
        p->v -= 0.03f * shift;
      }
      Check(paths_->SetPathSegments(copy, i, 1, &s));
    }
    PathStyle style{};
    Check(styles_->GetPathStyle(copy, &style));
    style.fillPaint = 0;
    style.strokeWidth = 0.5f;
    style.strokeColor.c[0] = shift / kCopies;
    Check(styles_->SetPathStyle(copy, &style));
  }

  static void Check(Status status) {
    if (status != kStatusOk) std::abort();
  }

  const ArtSuite* art_;
  const PathSuite* paths_;
  const PathStyleSuite* styles_;
};

// Counts what is written and keeps none of it.
class CountingBuffer : public std::streambuf {
 public:
  std::size_t Count() const { return count_; }

 protected:
  int_type overflow(int_type c) override {
    ++count_;
    return c;
  }
  std::streamsize xsputn(const char*, std::streamsize n) override {
    count_ += static_cast<std::size_t>(n);
    return n;
  }

 private:
  std::size_t count_ = 0;
};

// Art objects made per Make: 400 × (1 + 60) = 24,400.
constexpr std::int64_t kArtPerRun = kShapes * (1 + kCopies);

// A filter command that makes everything and is then undone, as a preview pass is.
void BM_ShapeRunAndUndo(benchmark::State& state) {
  host::Session session(1);
  ShapeRun run(session);
  const UndoSuite* undo = Acquire<UndoSuite>(session, kUndoSuiteName, kUndoSuiteVersion);
  // The command is begun once, before the loop; each iteration times both the Make and the
  // UndoChanges that follows it.
  session.Doc().UndoJournal().BeginCommand();
  for (auto _ : state) {
    run.Make();
    if (undo->UndoChanges() != kStatusOk) std::abort();
  }
  state.SetItemsProcessed(state.iterations() * kArtPerRun);
}
BENCHMARK(BM_ShapeRunAndUndo)->Unit(benchmark::kMillisecond);

// The undo alone.
void BM_UndoOfShapeRun(benchmark::State& state) {
  host::Session session(1);
  ShapeRun run(session);
  session.Doc().UndoJournal().BeginCommand();
  for (auto _ : state) {
    // Making is left out of the timing, so only UndoCommand is measured.
    state.PauseTiming();
    run.Make();
    state.ResumeTiming();
    session.Doc().UndoJournal().UndoCommand();
  }
  state.SetItemsProcessed(state.iterations() * kArtPerRun);
}
BENCHMARK(BM_UndoOfShapeRun)->Unit(benchmark::kMillisecond);

// One small change undone in the large document: the undo costs what the change did, not
// what the document holds.
void BM_SmallUndoInLargeDocument(benchmark::State& state) {
  host::Session session(1);
  // The large document is made once, outside the timing. Each iteration then duplicates the top
  // art of the current layer below itself and undoes that one change.
  ShapeRun(session).Make();
  const ArtSuite* art = Acquire<ArtSuite>(session, kArtSuiteName, kArtSuiteVersion);
  const UndoSuite* undo = Acquire<UndoSuite>(session, kUndoSuiteName, kUndoSuiteVersion);
  const host::Art* top = session.Doc().CurrentLayer().Contents().Top();
  const ArtHandle original = host::Document::HandleOf(*top);
  session.Doc().UndoJournal().BeginCommand();
  for (auto _ : state) {
    ArtHandle copy = nullptr;
    if (art->DuplicateArt(original, kPlaceBelow, original, &copy) != kStatusOk) std::abort();
    if (undo->UndoChanges() != kStatusOk) std::abort();
  }
}
BENCHMARK(BM_SmallUndoInLargeDocument)->Unit(benchmark::kMicrosecond);

// Writes the large document with Write into a counting stream, so the measure covers formatting
// without storage. bytes keeps the last iteration's count, which is used for the throughput and
// the counter.
template <void (*Write)(const host::Document&, std::ostream&)>
void BM_Write(benchmark::State& state) {
  host::Session session(1);
  ShapeRun(session).Make();
  std::size_t bytes = 0;
  for (auto _ : state) {
    CountingBuffer buffer;
    std::ostream out(&buffer);
    Write(session.Doc(), out);
    bytes = buffer.Count();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Write<host::WriteJson>)->Name("BM_WriteJson")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write<host::WriteSvg>)->Name("BM_WriteSvg")->Unit(benchmark::kMillisecond);

}  // namespace
