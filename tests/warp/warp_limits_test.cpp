// The warp filter on input that asks for more than the host holds: paths whose expansion
// passes the path limit, envelopes that would nest without end, and repeat counts from a
// corrupt record. Every run ends after bounded work, without an exception leaving the host.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "host/output/write_svg.h"
#include "selected_art.h"
#include "warp_fixture.h"

namespace warp_test {
namespace {

using LimitsTest = WarpFilterTest;

// One closed path of `count` cubic segments around a circle, each looping back on itself:
// a path that no warp can expand within the path limit.
ArtHandle AddSelectedLoopingPath(host::Document& doc, int count) {
  std::vector<PathSegment> segments;
  for (int i = 0; i < count; ++i) {
    const double angle = 2.0 * M_PI * i / count;
    const float x = static_cast<float>(306.0 + 200.0 * std::cos(angle));
    const float y = static_cast<float>(396.0 + 200.0 * std::sin(angle));
    segments.push_back({{x, y}, {x - 400.0f, y + 400.0f}, {x + 400.0f, y + 400.0f}, 0});
  }
  host::Art* path = nullptr;
  EXPECT_EQ(doc.NewArt(kArtPath, kPlaceAboveAll, nullptr, &path), kStatusOk);
  EXPECT_EQ(doc.SetSegments(*path, 0, segments), kStatusOk);
  EXPECT_EQ(doc.SetClosed(*path, true), kStatusOk);
  EXPECT_EQ(doc.SetAttributes(*path, kArtSelected, kArtSelected), kStatusOk);
  return host::Document::HandleOf(*path);
}

// How deep envelopes nest in the document.
int DeepestNesting(const host::Art& art) {
  int deepest = 0;
  for (const host::Art* m = art.Children().Bottom(); m; m = m->Above())
    deepest = std::max(deepest, DeepestNesting(*m));
  return deepest + (art.Envelope() ? 1 : 0);
}
int DeepestNesting(const host::Document& doc) {
  int deepest = 0;
  for (const auto& layer : doc.Layers())
    for (const host::Art* a = layer->Contents().Bottom(); a; a = a->Above())
      deepest = std::max(deepest, DeepestNesting(*a));
  return deepest;
}

std::size_t SvgSize(const host::Document& doc) {
  std::ostringstream out;
  host::WriteSvg(doc, out);
  return out.str().size();
}

TEST_F(LimitsTest, AFailedExpandNestsBoundedEnvelopesAndTheirPictureStaysSmall) {
  // "MultiArc" with ten passes: Expand fails (too many points) and keeps the envelope, and
  // each further pass envelopes the art again inside the one before.
  AddSelectedLoopingPath(session.Doc(), 1000);
  Record().warpStyle = 1;
  Record().repeatCount = 10;
  RunGoAlone();
  EXPECT_EQ(DeepestNesting(session.Doc()), host::Document::kMaxEnvelopeNesting);
  // Every path of the picture holds at most the path limit per envelope level.
  EXPECT_LT(SvgSize(session.Doc()), std::size_t{40} << 20);
}

TEST_F(LimitsTest, AThousandRepeatsEndAfterBoundedWork) {
  AddSelectedRectangle(session.Doc(), {100, 300, 300, 100});
  Record().warpStyle = 1;
  Record().repeatCount = 1000;
  RunGoAlone();
  EXPECT_LE(DeepestNesting(session.Doc()), host::Document::kMaxEnvelopeNesting);
  EXPECT_LE(session.Doc().MemoryInUse(), session.Doc().MemoryBudget());
  EXPECT_LT(SvgSize(session.Doc()), std::size_t{40} << 20);
}

TEST_F(LimitsTest, TheMemoryBudgetEndsARunWithoutAnException) {
  session.Doc().SetMemoryBudget(std::size_t{4} << 20);
  AddSelectedRectangle(session.Doc(), {100, 300, 300, 100});
  Record().warpStyle = 1;
  Record().repeatCount = 1000;
  RunGoAlone();
  EXPECT_TRUE(session.Doc().RanOutOfMemory());
  EXPECT_LE(session.Doc().MemoryInUse(), session.Doc().MemoryBudget());
  EXPECT_EQ(HandlesLent(), 1u);  // the record; the list of art was released
}

}  // namespace
}  // namespace warp_test
