// Envelopes, warps and the "Expand" action.
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "host/geometry/warp_expand.h"
#include "tests/host/document/art_suites_fixture.h"

namespace art_test {
namespace {

// The second field is the fidelity, read as kOptions.fidelity below, and accepted only up to 100.
// The first field holds flags, where 8 is refused.
constexpr EnvelopeOptions kOptions{0, 50};
// This is the key under which Expand passes a fidelity to the "Expand" action.
constexpr std::int32_t kFidelityKey = API_FOURCC('f', 'i', 'd', 't');

// The comparison is bytewise, so any difference in anchors, handles or corner flags fails it; no
// tolerance is allowed.
bool SameSegments(const std::vector<PathSegment>& a, const std::vector<PathSegment>& b) {
  return a.size() == b.size() &&
         std::memcmp(a.data(), b.data(), a.size() * sizeof(PathSegment)) == 0;
}

class EnvelopeTest : public ArtSuitesTest {
 protected:
  // An envelope around art, made from a rectangle of the art's bounds, as a warp filter does.
  ArtHandle Envelop(ArtHandle a, const EnvelopeOptions& options = kOptions) {
    // The rectangle's centre and size come from the art's bounds, so the envelope box matches the
    // art exactly.
    const RealRect b = Bounds(a);
    ArtHandle rect = nullptr, envelope = nullptr;
    EXPECT_EQ(shapes->NewCenteredRect((b.left + b.right) / 2, (b.bottom + b.top) / 2,
                                      b.right - b.left, b.top - b.bottom, 0, &rect),
              kStatusOk);
    EXPECT_EQ(envelopes->MakeEnvelope(&a, 1, rect, &options, &envelope), kStatusOk);
    return envelope;
  }

  // Builds action parameters with the 'menu' integer set to 2 and, only when given, a fidelity. It
  // then plays "Expand" and disposes of the parameters whatever the status, so later tests can
  // check that no parameter block is left lent out.
  Status Expand(std::optional<std::int32_t> fidelity = std::nullopt) {
    ActionParamsHandle params = nullptr;
    EXPECT_EQ(actions->NewActionParameters(&params), kStatusOk);
    EXPECT_EQ(actions->SetActionInteger(params, API_FOURCC('m', 'e', 'n', 'u'), 2), kStatusOk);
    if (fidelity) {
      EXPECT_EQ(actions->SetActionInteger(params, kFidelityKey, *fidelity), kStatusOk);
    }
    const Status status = actions->PlayActionEvent("Expand", 3, params);
    EXPECT_EQ(actions->DisposeActionParameters(params), kStatusOk);
    return status;
  }

  // The path as the warp maps it, by the geometry library directly.
  static std::vector<PathSegment> Warped(const std::vector<PathSegment>& path, bool closed,
                                         const RealRect& box,
                                         const host::geometry::WarpParams& warp, int fidelity) {
    // This computes the expected warp independently, through the geometry library rather than the
    // document, so the action's output can be compared with it.
    const host::geometry::WarpPatch patch(box, warp);
    return host::geometry::ExpandPath(patch, path, closed, fidelity).segments;
  }
};

TEST_F(EnvelopeTest, TakesThePlaceOfTheTopmostArtWhichKeepsItsOrderInside) {
  const ArtHandle a = NewPath(Square(0, 0, 10));
  const ArtHandle b = NewPath(Square(20, 0, 10));
  const ArtHandle c = NewPath(Square(40, 0, 10));
  const ArtHandle d = NewPath(Square(60, 0, 10));
  ArtHandle rect = nullptr, envelope = nullptr;
  ASSERT_EQ(shapes->NewCenteredRect(25, 5, 50, 10, 0, &rect), kStatusOk);
  // The art is passed out of paint order. New art goes on top, so the layer reads d, c, b, a from
  // the top. The envelope takes c's place as the topmost wrapped art, keeps c above a inside it,
  // and leaves b between them in the layer.
  ArtHandle wrapped[] = {c, a};
  ASSERT_EQ(envelopes->MakeEnvelope(wrapped, 2, rect, &kOptions, &envelope), kStatusOk);
  EXPECT_EQ(LayerArt(), (std::vector<ArtHandle>{d, envelope, b}));
  EXPECT_EQ(Members(envelope), (std::vector<ArtHandle>{c, a}));
  std::int16_t type = 0;
  ASSERT_EQ(art->GetArtType(envelope, &type), kStatusOk);
  EXPECT_EQ(type, kArtEnvelope);
  // MakeEnvelope consumes the shape, so its handle no longer resolves.
  EXPECT_EQ(art->GetArtType(rect, &type), kStatusBadParameter);  // consumed
  // The box is the rectangle's bounds: centre (25,5) with size 50×10 gives left 0, right 50,
  // bottom 0 and top 10.
  const RealRect box = Doc().FindArt(envelope)->Envelope()->box;
  EXPECT_EQ(box.left, 0.0f);
  EXPECT_EQ(box.top, 10.0f);
  EXPECT_EQ(box.right, 50.0f);
  EXPECT_EQ(box.bottom, 0.0f);
}

TEST_F(EnvelopeTest, BadEnvelopesAreRefusedAndChangeNothing) {
  ArtHandle path = NewPath(Square(0, 0, 10));
  ArtHandle other = NewPath(Square(5, 5, 10));
  const ArtHandle group = NewContainer(kArtGroup);
  const ArtHandle grouped = NewPath(Square(0, 0, 10), true, kPlaceInsideOnTop, group);
  const ArtHandle compound = NewContainer(kArtCompoundPath);
  ArtHandle member = NewPath(Square(0, 0, 10), true, kPlaceInsideOnTop, compound);
  const ArtHandle empty = NewPath({});
  ArtHandle rect = nullptr;
  ASSERT_EQ(shapes->NewCenteredRect(0, 0, 10, 10, 0, &rect), kStatusOk);
  const std::string before = Json();
  ArtHandle envelope = nullptr;
  ArtHandle twice[] = {path, path};
  ArtHandle nested[] = {group, grouped};
  // The address of a fixture member is not any art, so the handle is unknown to the document.
  ArtHandle unknown[] = {path, reinterpret_cast<ArtHandle>(&session)};
  const EnvelopeOptions tooFine{0, 101}, unknownFlag{8, 50};
  // Every call runs while the array is initialised, before any check. Each must fail without
  // effect, so later calls still see the state that `before` recorded.
  const struct {
    const char* what;
    Status status;
  } calls[] = {
      {"no art", envelopes->MakeEnvelope(nullptr, 1, rect, &kOptions, &envelope)},
      {"count 0", envelopes->MakeEnvelope(&path, 0, rect, &kOptions, &envelope)},
      {"no shape", envelopes->MakeEnvelope(&path, 1, nullptr, &kOptions, &envelope)},
      {"no options", envelopes->MakeEnvelope(&path, 1, rect, nullptr, &envelope)},
      {"no result", envelopes->MakeEnvelope(&path, 1, rect, &kOptions, nullptr)},
      {"fidelity 101", envelopes->MakeEnvelope(&path, 1, rect, &tooFine, &envelope)},
      {"flag 8", envelopes->MakeEnvelope(&path, 1, rect, &unknownFlag, &envelope)},
      {"same art twice", envelopes->MakeEnvelope(twice, 2, rect, &kOptions, &envelope)},
      {"art inside other art", envelopes->MakeEnvelope(nested, 2, rect, &kOptions, &envelope)},
      {"unknown art", envelopes->MakeEnvelope(unknown, 2, rect, &kOptions, &envelope)},
      {"shape is the art", envelopes->MakeEnvelope(&path, 1, path, &kOptions, &envelope)},
      {"shape inside the art", envelopes->MakeEnvelope(&other, 1, group, &kOptions, &envelope)},
      {"art inside the shape", envelopes->MakeEnvelope(&member, 1, compound, &kOptions, &envelope)},
      {"member of a compound", envelopes->MakeEnvelope(&member, 1, rect, &kOptions, &envelope)},
      {"shape without anchors", envelopes->MakeEnvelope(&path, 1, empty, &kOptions, &envelope)},
      {"a group as shape", envelopes->MakeEnvelope(&path, 1, group, &kOptions, &envelope)},
  };
  for (const auto& call : calls) EXPECT_EQ(call.status, kStatusBadParameter) << call.what;
  EXPECT_EQ(envelope, nullptr);
  EXPECT_EQ(Json(), before);
}

TEST_F(EnvelopeTest, WarpValuesAreCheckedAndKept) {
  const ArtHandle envelope = Envelop(NewPath(Square(0, 0, 10)));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Bend 1.01 and horizontal -1.5 lie outside [-1, 1], NaN is refused, and a plain path is not an
  // envelope.
  EXPECT_EQ(envelopes->SetEnvelopeWarp(envelope, 1, 1.01f, 0, 0, 0), kStatusBadParameter);
  EXPECT_EQ(envelopes->SetEnvelopeWarp(envelope, 1, 0, -1.5f, 0, 0), kStatusBadParameter);
  EXPECT_EQ(envelopes->SetEnvelopeWarp(envelope, 1, 0, 0, nan, 0), kStatusBadParameter);
  EXPECT_EQ(envelopes->SetEnvelopeWarp(NewPath(Square(0, 0, 1)), 1, 0, 0, 0, 0),
            kStatusBadParameter);
  // Style 99 is kept as given. The nonzero last argument, 7, is stored as a true vertical
  // orientation.
  ASSERT_EQ(envelopes->SetEnvelopeWarp(envelope, 99, -1, 1, 0.25f, 7), kStatusOk);
  const host::geometry::WarpParams& warp = Doc().FindArt(envelope)->Envelope()->warp;
  EXPECT_EQ(warp.style, 99);
  EXPECT_EQ(warp.bend, -1.0f);
  EXPECT_EQ(warp.horizontal, 1.0f);
  EXPECT_EQ(warp.vertical, 0.25f);
  EXPECT_TRUE(warp.verticalOrientation);
}

// Three passes of a warp filter on one object: each pass envelops the art by its current
// bounds, warps and expands it, and the handle keeps naming the art.
TEST_F(EnvelopeTest, ExpandedArtKeepsItsHandleSoPassesCompound) {
  const ArtHandle below = NewPath(Square(0, 0, 5));
  const ArtHandle path = NewPath(Square(100, 100, 200));
  const ArtHandle above = NewPath(Square(0, 0, 5));
  // The fields are, in order, style, bend, horizontal, vertical and vertical orientation.
  const host::geometry::WarpParams warp{host::geometry::kWarpArcLower, 0.4f, 0.1f, -0.2f, false};
  std::vector<PathSegment> expected = Segments(path);
  for (int pass = 0; pass < 3; ++pass) {
    // Each pass builds a new envelope around the path's current bounds, which change after every
    // warp.
    const ArtHandle envelope = Envelop(path);
    const RealRect box = Doc().FindArt(envelope)->Envelope()->box;
    ASSERT_EQ(envelopes->SetEnvelopeWarp(envelope, warp.style, warp.bend, warp.horizontal,
                                         warp.vertical, 0),
              kStatusOk);
    ASSERT_EQ(Expand(30), kStatusOk) << pass;
    // The expected result builds up pass by pass: each warps the previous expectation inside that
    // pass's box at fidelity 30.
    expected = Warped(expected, true, box, warp, 30);
    EXPECT_TRUE(SameSegments(Segments(path), expected)) << pass;
    // Expanding puts the path back in the envelope's place, between `above` and `below`.
    EXPECT_EQ(LayerArt(), (std::vector<ArtHandle>{above, path, below})) << pass;
    std::int16_t type = 0;
    EXPECT_EQ(art->GetArtType(envelope, &type), kStatusBadParameter);
  }
  // After three warps the original four segments have been split into more.
  EXPECT_GT(expected.size(), 4u);
  EXPECT_TRUE(Doc().FindArt(path)->Closed());
}

TEST_F(EnvelopeTest, ExpandWithoutAWarpLeavesTheArtAsItWas) {
  const ArtHandle path =
      NewPath({{{0, 0}, {-5, 3}, {5, -3}, 0}, {{50, 80}, {40, 80}, {60, 80}, 0}});
  const std::vector<PathSegment> original = Segments(path);
  // These styles, and an envelope that never gets a warp, must leave the segments bitwise as they
  // were.
  for (std::int32_t style : {0, 16, -3}) {
    const ArtHandle envelope = Envelop(path);
    ASSERT_EQ(envelopes->SetEnvelopeWarp(envelope, style, 0.9f, 0.5f, 0.5f, 1), kStatusOk);
    ASSERT_EQ(Expand(), kStatusOk);
    EXPECT_TRUE(SameSegments(Segments(path), original)) << style;
  }
  Envelop(path);  // never given a warp
  ASSERT_EQ(Expand(), kStatusOk);
  EXPECT_TRUE(SameSegments(Segments(path), original));
}

TEST_F(EnvelopeTest, NestedEnvelopesExpandThroughBothWarps) {
  const std::vector<PathSegment> square = Square(0, 0, 100);
  const ArtHandle path = NewPath(square);
  const ArtHandle inner = Envelop(path);
  const host::geometry::WarpParams innerWarp{9, 0.5f, 0, 0, false};
  ASSERT_EQ(envelopes->SetEnvelopeWarp(inner, innerWarp.style, innerWarp.bend, 0, 0, 0), kStatusOk);
  const RealRect innerBox = Doc().FindArt(inner)->Envelope()->box;
  // The outer envelope wraps the inner one and has its own fidelity of 20.
  const ArtHandle outer = Envelop(inner, {0, 20});
  const RealRect outerBox = Doc().FindArt(outer)->Envelope()->box;
  const host::geometry::WarpParams outerWarp{15, -0.3f, 0, 0, false};
  ASSERT_EQ(envelopes->SetEnvelopeWarp(outer, outerWarp.style, outerWarp.bend, 0, 0, 0), kStatusOk);
  // One Expand goes through both levels and leaves only the path in the layer.
  ASSERT_EQ(Expand(), kStatusOk);  // the outer one, made last, at its own fidelity
  EXPECT_EQ(LayerArt(), std::vector<ArtHandle>{path});
  // The inner warp is applied first at the default fidelity of 50, and the outer warp then maps
  // that result at fidelity 20.
  const std::vector<PathSegment> expected = Warped(
      Warped(square, true, innerBox, innerWarp, kOptions.fidelity), true, outerBox, outerWarp, 20);
  EXPECT_TRUE(SameSegments(Segments(path), expected));
  std::int16_t type = 0;
  EXPECT_EQ(art->GetArtType(inner, &type), kStatusBadParameter);
}

TEST_F(EnvelopeTest, ACompoundPathExpandsAsAWhole) {
  const ArtHandle compound = NewContainer(kArtCompoundPath);
  const ArtHandle outerPath = NewPath(Square(0, 0, 100), true, kPlaceInsideOnTop, compound);
  const ArtHandle hole = NewPath(Square(25, 25, 50), true, kPlaceInsideOnTop, compound);
  const ArtHandle envelope = Envelop(compound);
  ASSERT_EQ(envelopes->SetEnvelopeWarp(envelope, 13, 0.5f, 0, 0, 0), kStatusOk);
  ASSERT_EQ(Expand(), kStatusOk);
  EXPECT_EQ(LayerArt(), std::vector<ArtHandle>{compound});
  // The compound path survives as one piece. The hole, added later on top inside it, stays first
  // in paint order.
  EXPECT_EQ(Members(compound), (std::vector<ArtHandle>{hole, outerPath}));
  EXPECT_GT(Segments(hole).size(), 4u);
}

TEST_F(EnvelopeTest, ExpandNeedsAnEnvelopeAndGoodParameters) {
  // With no envelope in the document there is nothing to expand.
  EXPECT_EQ(Expand(), kStatusBadParameter);  // none made yet
  const ArtHandle envelope = Envelop(NewPath(Square(0, 0, 10)));
  // Fidelity must lie in 0..100, so both 101 and -1 are refused.
  EXPECT_EQ(Expand(101), kStatusBadParameter);
  EXPECT_EQ(Expand(-1), kStatusBadParameter);
  EXPECT_EQ(actions->PlayActionEvent("Explode", 3, nullptr), kStatusBadParameter);
  EXPECT_EQ(actions->PlayActionEvent(nullptr, 3, nullptr), kStatusBadParameter);
  // An art handle reinterpreted as a parameter handle is not one that NewActionParameters gave
  // out.
  const auto unknown = reinterpret_cast<ActionParamsHandle>(envelope);
  EXPECT_EQ(actions->PlayActionEvent("Expand", 3, unknown), kStatusBadParameter);
  EXPECT_EQ(actions->SetActionInteger(unknown, kFidelityKey, 1), kStatusBadParameter);
  EXPECT_EQ(actions->DisposeActionParameters(unknown), kStatusBadParameter);
  EXPECT_EQ(actions->NewActionParameters(nullptr), kStatusBadParameter);
  std::int16_t type = 0;
  EXPECT_EQ(art->GetArtType(envelope, &type), kStatusOk);                // still there
  // A count of 0 with null parameters is accepted, and the action expands with the defaults.
  EXPECT_EQ(actions->PlayActionEvent("Expand", 0, nullptr), kStatusOk);  // no parameters
  // The only envelope was expanded by the line above, so none is left.
  EXPECT_EQ(Expand(), kStatusBadParameter);                              // already expanded
  // Every parameter block that Expand created has been disposed of.
  EXPECT_EQ(Doc().ActionParametersLent(), 0u);
}

TEST_F(EnvelopeTest, AnExpandThatWouldPassThePathLimitChangesNothing) {
  // 17000 segments, each as long as the box is wide: at fidelity 0 each maps to at least two
  // (a slight warp, so that no piece needs halving on top).
  std::vector<PathSegment> zigzag;
  // There are 17001 anchors alternating between x 0 and x 100 at y 50, so each of the 17000
  // segments spans the whole box width.
  for (int i = 0; i <= 17000; ++i) zigzag.push_back(Corner(i % 2 ? 100.0f : 0.0f, 50.0f));
  ArtHandle path = NewPath(zigzag, false);
  ArtHandle rect = nullptr, envelope = nullptr;
  ASSERT_EQ(shapes->NewCenteredRect(50, 50, 100, 100, 0, &rect), kStatusOk);
  // Fidelity 0 is the coarsest, yet each segment still maps to at least two, more than 34000 in
  // all.
  const EnvelopeOptions coarse{0, 0};
  ASSERT_EQ(envelopes->MakeEnvelope(&path, 1, rect, &coarse, &envelope), kStatusOk);
  ASSERT_EQ(envelopes->SetEnvelopeWarp(envelope, 8, 0.01f, 0, 0, 0), kStatusOk);
  // Expand refuses with kStatusTooManyPoints and leaves both the segments and the envelope's
  // membership untouched.
  EXPECT_EQ(Expand(), kStatusTooManyPoints);
  EXPECT_TRUE(SameSegments(Segments(path), zigzag));
  EXPECT_EQ(Members(envelope), std::vector<ArtHandle>{path});
}

}  // namespace
}  // namespace art_test
