// Tight bounds and affine transforms of art.
#include <cmath>
#include <limits>

#include "tests/host/document/art_suites_fixture.h"

namespace art_test {
namespace {

// Bounds are rounded outwards to floats: a side may lie one float step beyond the exact value.
constexpr float kStep = 1e-4f;

void ExpectRect(const RealRect& r, float left, float top, float right, float bottom) {
  EXPECT_NEAR(r.left, left, kStep);
  EXPECT_NEAR(r.top, top, kStep);
  EXPECT_NEAR(r.right, right, kStep);
  EXPECT_NEAR(r.bottom, bottom, kStep);
}

// One cubic from (0, 0) to (100, 0) whose handles rise to y = 100: the curve tops out at 75.
std::vector<PathSegment> Hump() {
  return {{{0, 0}, {0, -100}, {0, 100}, 0}, {{100, 0}, {100, 100}, {100, -100}, 0}};
}

TEST_F(ArtSuitesTest, BoundsFollowTheCurveNotItsHandles) {
  ExpectRect(Bounds(NewPath(Hump(), false)), 0, 75, 100, 0);
}

TEST_F(ArtSuitesTest, BoundsOfAClosedPathIncludeTheClosingSegment) {
  // Closing runs from (100, 0) through handles at y = -100 back to (0, 0).
  ExpectRect(Bounds(NewPath(Hump(), true)), 0, 75, 100, -75);
}

TEST_F(ArtSuitesTest, BoundsOfAClosedPathOfOneAnchorIncludeItsLoop) {
  // The loop from (0, 0) through out (30, 0) and in (30, 30) back to (0, 0) is drawn: it
  // reaches x = 22.5 and y = 40/3. Open, the anchor alone counts.
  const std::vector<PathSegment> one{{{0, 0}, {30, 30}, {30, 0}, 0}};
  ExpectRect(Bounds(NewPath(one, true)), 0, 40.0f / 3.0f, 22.5f, 0);
  ExpectRect(Bounds(NewPath(one, false)), 0, 0, 0, 0);
}

TEST_F(ArtSuitesTest, AFlatLineBendsInItsEnvelope) {
  // The box of a horizontal line has no height; the warp takes the square around it.
  ArtHandle line = NewPath({{{0, 0}, {0, 0}, {0, 0}, 1}, {{100, 0}, {100, 0}, {100, 0}, 1}}, false);
  ArtHandle rect = nullptr, envelope = nullptr;
  ASSERT_EQ(shapes->NewCenteredRect(50, 0, 100, 0, 0, &rect), kStatusOk);
  const EnvelopeOptions options{0, 50};
  ASSERT_EQ(envelopes->MakeEnvelope(&line, 1, rect, &options, &envelope), kStatusOk);
  ASSERT_EQ(envelopes->SetEnvelopeWarp(envelope, 1, 0.5f, 0, 0, 0), kStatusOk);  // arc
  const RealRect bent = Bounds(envelope);
  EXPECT_GT(bent.top - bent.bottom, 20.0f);  // the line became an arc
}

TEST_F(ArtSuitesTest, BoundsOfContainersUniteTheirMembers) {
  const ArtHandle group = NewContainer(kArtGroup);
  NewPath(Square(0, 0, 10), true, kPlaceInsideOnTop, group);
  const ArtHandle compound = NewContainer(kArtCompoundPath, kPlaceInsideOnTop, group);
  NewPath(Square(50, -20, 5), true, kPlaceInsideOnTop, compound);
  NewPath({}, true, kPlaceInsideOnTop, compound);  // no anchors: adds nothing
  ExpectRect(Bounds(compound), 50, -15, 55, -20);
  ExpectRect(Bounds(group), 0, 10, 55, -20);
}

TEST_F(ArtSuitesTest, ArtWithoutAnchorsHasAnEmptyRectAtTheOrigin) {
  RealRect r{1, 1, 1, 1};
  ASSERT_EQ(art->GetArtBounds(NewPath({}), &r), kStatusOk);
  ExpectRect(r, 0, 0, 0, 0);
  ASSERT_EQ(art->GetArtBounds(NewContainer(kArtGroup), &r), kStatusOk);
  ExpectRect(r, 0, 0, 0, 0);
}

TEST_F(ArtSuitesTest, AnEnvelopeHasTheBoundsOfItsWarpedArtWhichExpandKeeps) {
  ArtHandle path = NewPath(Square(0, 0, 100));
  ArtHandle rect = nullptr, envelope = nullptr;
  ASSERT_EQ(shapes->NewCenteredRect(50, 50, 100, 100, 0, &rect), kStatusOk);
  const EnvelopeOptions options{0, 50};
  ASSERT_EQ(envelopes->MakeEnvelope(&path, 1, rect, &options, &envelope), kStatusOk);
  ExpectRect(Bounds(envelope), 0, 100, 100, 0);                                  // no warp yet
  ASSERT_EQ(envelopes->SetEnvelopeWarp(envelope, 1, 0.5f, 0, 0, 0), kStatusOk);  // arc
  const RealRect warped = Bounds(envelope);
  EXPECT_GT(warped.right - warped.left, 100.0f);  // an arc fans the box out
  ActionParamsHandle params = nullptr;
  ASSERT_EQ(actions->NewActionParameters(&params), kStatusOk);
  ASSERT_EQ(actions->PlayActionEvent("Expand", 3, params), kStatusOk);
  ASSERT_EQ(actions->DisposeActionParameters(params), kStatusOk);
  const RealRect expanded = Bounds(path);
  EXPECT_EQ(expanded.left, warped.left);
  EXPECT_EQ(expanded.top, warped.top);
  EXPECT_EQ(expanded.right, warped.right);
  EXPECT_EQ(expanded.bottom, warped.bottom);
}

struct MatrixCase {
  const char* what;
  RealMatrix matrix;
  PathSegment expected;  // of the segment {(1, 2), (3, 4), (5, 6)}
};

TEST_F(ArtSuitesTest, TransformMapsEveryAnchorAndHandle) {
  const MatrixCase cases[] = {
      {"translate", {1, 0, 0, 1, 10, 20}, {{11, 22}, {13, 24}, {15, 26}, 1}},
      {"quarter turn", {0, 1, -1, 0, 0, 0}, {{-2, 1}, {-4, 3}, {-6, 5}, 1}},
      {"mirror and stretch", {-1, 0, 0, 3, 0, 0}, {{-1, 6}, {-3, 12}, {-5, 18}, 1}},
      {"shear", {1, 0, 1, 1, 0, 0}, {{3, 2}, {7, 4}, {11, 6}, 1}},
  };
  for (const MatrixCase& c : cases) {
    const ArtHandle group = NewContainer(kArtGroup);
    const ArtHandle path = NewPath({{{1, 2}, {3, 4}, {5, 6}, 1}}, false, kPlaceInsideOnTop, group);
    ASSERT_EQ(transform->TransformArt(group, &c.matrix, 1.0f, kTransformObjects), kStatusOk);
    const PathSegment s = Segments(path).at(0);
    EXPECT_EQ(s.anchor.h, c.expected.anchor.h) << c.what;
    EXPECT_EQ(s.anchor.v, c.expected.anchor.v) << c.what;
    EXPECT_EQ(s.in.h, c.expected.in.h) << c.what;
    EXPECT_EQ(s.in.v, c.expected.in.v) << c.what;
    EXPECT_EQ(s.out.h, c.expected.out.h) << c.what;
    EXPECT_EQ(s.out.v, c.expected.out.v) << c.what;
  }
}

float StrokeWidth(const PathStyleSuite* styles, ArtHandle path) {
  PathStyle style{};
  EXPECT_EQ(styles->GetPathStyle(path, &style), kStatusOk);
  return style.strokeWidth;
}

TEST_F(ArtSuitesTest, LineScaleScalesStrokeWidthsOfEverythingTransformed) {
  const ArtHandle group = NewContainer(kArtGroup);
  const ArtHandle path = NewPath(Square(0, 0, 10), true, kPlaceInsideOnTop, group);
  const ArtHandle compound = NewContainer(kArtCompoundPath, kPlaceInsideOnTop, group);
  const RealMatrix identity{1, 0, 0, 1, 0, 0};
  ASSERT_EQ(transform->TransformArt(group, &identity, 2.5f, kTransformObjects), kStatusOk);
  EXPECT_EQ(StrokeWidth(styles, path), 2.5f);
  EXPECT_EQ(StrokeWidth(styles, compound), 2.5f);
  // Without kTransformObjects the geometry stays and only the widths change.
  const RealMatrix far{1, 0, 0, 1, 100, 100};
  ASSERT_EQ(transform->TransformArt(path, &far, 2.0f, 0), kStatusOk);
  EXPECT_EQ(StrokeWidth(styles, path), 5.0f);
  EXPECT_EQ(Segments(path).at(0).anchor.h, 0.0f);
}

// Art that paints alike changes its paint alone: neither a new style nor a scaled line reaches
// other art of the same paint, before or after the change is undone.
TEST_F(ArtSuitesTest, PaintChangesReachOnlyTheArtChanged) {
  const ArtHandle a = NewPath(Square(0, 0, 10)), b = NewPath(Square(20, 0, 10));
  const ArtHandle c = NewPath(Square(40, 0, 10));
  PathStyle style{};
  ASSERT_EQ(styles->GetPathStyle(a, &style), kStatusOk);
  style.strokeWidth = 7;
  ASSERT_EQ(styles->SetPathStyle(a, &style), kStatusOk);
  ASSERT_EQ(styles->SetPathStyle(b, &style), kStatusOk);  // a and b alike, c as new art is
  session.Doc().UndoJournal().BeginCommand();
  const RealMatrix identity{1, 0, 0, 1, 0, 0};
  ASSERT_EQ(transform->TransformArt(a, &identity, 2.0f, 0), kStatusOk);
  ASSERT_EQ(transform->TransformArt(c, &identity, 3.0f, 0), kStatusOk);
  EXPECT_EQ(StrokeWidth(styles, a), 14.0f);
  EXPECT_EQ(StrokeWidth(styles, b), 7.0f);
  EXPECT_EQ(StrokeWidth(styles, c), 3.0f);
  EXPECT_EQ(StrokeWidth(styles, NewPath(Square(60, 0, 10))), 1.0f);
  session.Doc().UndoJournal().UndoCommand();
  EXPECT_EQ(StrokeWidth(styles, a), 7.0f);
  EXPECT_EQ(StrokeWidth(styles, b), 7.0f);
  EXPECT_EQ(StrokeWidth(styles, c), 1.0f);
}

TEST_F(ArtSuitesTest, TransformOfAnEnvelopeMovesItsBox) {
  ArtHandle path = NewPath(Square(0, 0, 100));
  ArtHandle rect = nullptr, envelope = nullptr;
  ASSERT_EQ(shapes->NewCenteredRect(50, 50, 100, 100, 0, &rect), kStatusOk);
  const EnvelopeOptions options{0, 50};
  ASSERT_EQ(envelopes->MakeEnvelope(&path, 1, rect, &options, &envelope), kStatusOk);
  ASSERT_EQ(envelopes->SetEnvelopeWarp(envelope, 13, 0.4f, 0, 0, 0), kStatusOk);
  const RealRect before = Bounds(envelope);
  const RealMatrix shift{1, 0, 0, 1, 200, -50};
  ASSERT_EQ(transform->TransformArt(envelope, &shift, 1.0f, kTransformObjects), kStatusOk);
  const RealRect after = Bounds(envelope);
  // The warp moved with the art: the same picture, 200 right and 50 down.
  EXPECT_NEAR(after.left, before.left + 200, 1e-3);
  EXPECT_NEAR(after.top, before.top - 50, 1e-3);
  EXPECT_NEAR(after.right, before.right + 200, 1e-3);
  EXPECT_NEAR(after.bottom, before.bottom - 50, 1e-3);
  const host::Art* made = Doc().FindArt(envelope);
  EXPECT_EQ(made->Envelope()->box.left, 200.0f);
  EXPECT_EQ(made->Envelope()->box.top, 50.0f);
}

TEST_F(ArtSuitesTest, TransformsThatCannotBeDoneChangeNothing) {
  const ArtHandle group = NewContainer(kArtGroup);
  NewPath(Square(0, 0, 10), true, kPlaceInsideOnTop, group);
  NewPath(Square(1e30f, 0, 10), true, kPlaceInsideOnTop, group);  // overflows when scaled
  const std::string before = Json();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const RealMatrix huge{1e10f, 0, 0, 1e10f, 0, 0};
  const RealMatrix notFinite{1, 0, 0, 1, nan, 0};
  const RealMatrix identity{1, 0, 0, 1, 0, 0};
  EXPECT_EQ(transform->TransformArt(group, &huge, 1, kTransformObjects), kStatusBadParameter);
  EXPECT_EQ(transform->TransformArt(group, &notFinite, 1, kTransformObjects), kStatusBadParameter);
  EXPECT_EQ(transform->TransformArt(group, nullptr, 1, kTransformObjects), kStatusBadParameter);
  EXPECT_EQ(transform->TransformArt(group, &identity, -1, kTransformObjects), kStatusBadParameter);
  EXPECT_EQ(transform->TransformArt(group, &identity, nan, kTransformObjects), kStatusBadParameter);
  EXPECT_EQ(transform->TransformArt(group, &identity, 1, 2), kStatusBadParameter);
  EXPECT_EQ(Json(), before);
  // Widths too must stay finite: 1-point strokes may become 1e38, but not 1e76.
  ASSERT_EQ(transform->TransformArt(group, &identity, 1e38f, 0), kStatusOk);
  const std::string scaled = Json();
  EXPECT_EQ(transform->TransformArt(group, &identity, 1e38f, 0), kStatusBadParameter);
  EXPECT_EQ(Json(), scaled);
}

}  // namespace
}  // namespace art_test
