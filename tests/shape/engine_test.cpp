// The shape engine through the reference host: placement, transforms, paint, decorations,
// output options and failures, with the host's draws pinned.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine_fixture.h"

namespace shape_test {
namespace {

// Absolute tolerance for coordinates that pass through float trigonometry and transforms.
constexpr float kEps = 0.01f;

// The defaults give outer radius 100 and core radius 50 at a 45° core angle. Segment 0 is an outer
// point on the right at cx + 100, and segment 1 is a core point at 50 × cos 45° ≈ 35.36 from the
// centre.
TEST_F(EngineTest, DefaultRecordMakesOneClosedEightPointShapeAtTheUserCentre) {
  Go();
  const auto art = TopArt();
  ASSERT_EQ(art.size(), 1u);
  const host::Art& path = *art[0];
  EXPECT_EQ(path.Type(), kArtPath);
  EXPECT_TRUE(path.Closed());
  ASSERT_EQ(path.Segments().size(), 8u);
  const float cx = params.centerX, cy = params.centerY;
  EXPECT_NEAR(path.Segments()[0].anchor.h, cx + 100, kEps);
  EXPECT_NEAR(path.Segments()[0].in.v, cy - 54.46f, kEps);
  EXPECT_NEAR(path.Segments()[1].anchor.h, cx + 35.36f, kEps);
  EXPECT_NEAR(path.Segments()[1].out.v, cy + 51.84f, kEps);
  // The default record switches on no randomness that is used, so no draw is taken. Go alone
  // leaves redrawing to the host.
  EXPECT_EQ(session.Random().Draws(), 0u);
  EXPECT_EQ(session.Doc().Redraws(), 0);  // Go does not redraw
}

TEST_F(EngineTest, ShapeCountZeroOrNegativeMakesNothing) {
  // Both counts run Go on the same session, so the second pass also shows that the first left no
  // art behind.
  for (int count : {0, -3}) {
    params.shapeCount = count;
    Go();
    EXPECT_TRUE(TopArt().empty()) << count;
  }
}

TEST_F(EngineTest, PlacementModesWithPinnedDraws) {
  // A Letter page. The user centre from the defaults is (306 − 200, 396) = (106, 396).
  const float w = 612, h = 792;
  struct Case {
    std::int32_t mode;
    std::vector<float> draws;
    RealPoint centre;
  };
  // Modes: 0 is the user centre, 1 the page centre, and 2 takes two draws scaled by width and
  // height. Mode 3 is the origin, 4 draws x and keeps the user y, and 5 draws y and keeps the user
  // x. Mode 6 picks a corner by quarters of one draw. Mode 7 chooses a vertical or horizontal
  // edge, then a side, then a position along it.
  const Case cases[] = {
      {0, {}, {106, 396}},
      {1, {}, {w / 2, h / 2}},
      {2, {0.25f, 0.5f}, {0.25f * w, 0.5f * h}},
      {3, {}, {0, 0}},
      {4, {0.5f}, {0.5f * w, 396}},
      {5, {0.25f}, {106, 0.25f * h}},
      {6, {0.1f}, {0, 0}},
      {6, {0.3f}, {w, 0}},
      {6, {0.6f}, {0, h}},
      {6, {0.9f}, {w, h}},
      {7, {0.6f, 0.6f, 0.5f}, {0, 0.5f * h}},  // vertical edge, left
      {7, {0.6f, 0.4f, 0.5f}, {w, 0.5f * h}},  // vertical edge, right
      {7, {0.4f, 0.6f, 0.25f}, {0.25f * w, 0}},  // horizontal edge, bottom
      {7, {0.4f, 0.4f, 0.25f}, {0.25f * w, h}},  // horizontal edge, top
      {42, {}, {106, 396}},  // a mode the dialog never writes: the user's centre
  };
  // Each case pins exactly its own draws, so a mode that takes fewer fails on PinnedLeft. Art from
  // earlier cases stays, so the newest shape is TopArt().back().
  for (const Case& c : cases) {
    params.placementMode = c.mode;
    session.Random().Pin(c.draws);
    Go();
    const RealPoint centre = Centre(*TopArt().back());
    EXPECT_NEAR(centre.h, c.centre.h, kEps) << "mode " << c.mode;
    EXPECT_NEAR(centre.v, c.centre.v, kEps) << "mode " << c.mode;
    EXPECT_EQ(session.Random().PinnedLeft(), 0u) << "mode " << c.mode;
  }
}

// Turning comes before scaling. Outer 1 turned to the top is then untouched by an x stretch and
// stays 100 above the centre. Had scaling come first, it would still end 100 above, but outer 2
// shows the order: turned from the top to the left, it is stretched to 200.
TEST_F(EngineTest, BaseTransformTurnsThenScalesAboutTheBoundsCentre) {
  params.rotation = 90.0f;
  params.scaleX = 200.0f;
  Go();
  const host::Art& path = *TopArt()[0];
  // Outer 1, on the right at radius 100, turns to the top and stays 100 above the centre;
  // outer 2 turns to the left and is stretched to 200 horizontally.
  EXPECT_NEAR(path.Segments()[0].anchor.h, params.centerX, kEps);
  EXPECT_NEAR(path.Segments()[0].anchor.v, params.centerY + 100, kEps);
  EXPECT_NEAR(path.Segments()[2].anchor.h, params.centerX - 200, kEps);
}

// A −100% x scale mirrors about the bounds centre, which is centerX, so outer 1 moves from cx +
// 100 to cx − 100.
TEST_F(EngineTest, MirroredScaleFlipsAboutTheBoundsCentre) {
  params.scaleX = -100.0f;
  Go();
  EXPECT_NEAR(TopArt()[0]->Segments()[0].anchor.h, params.centerX - 100, kEps);
}

TEST_F(EngineTest, RandomTransformsInTheirOrder) {
  params.randomAngle = params.randomScaling = params.randomJitterScaling =
      params.randomJitterCenter = 1;
  // The draws are consumed in this order: turn, scale, scale jitter, then two per offset axis.
  session.Random().Pin({
      0.15707963f,        // turn: 10 r = pi/2
      0.49f,              // scale: r + 0.01 = 0.5
      0.5f, 0.7f,         // scale jitter: d = 0.05, negated (10 r > 5): 0.95
      0.6f, 0.5f,         // offset x: sign -1, dx = -25
      0.2f, 0.4f,         // offset y: sign +1, dy = 20
  });
  Go();
  const host::Art& path = *TopArt()[0];
  // Combined scale: 100 × 0.5 × 0.95 = 47.5. The looser 0.02 tolerance covers the pinned turn,
  // which is only close to pi/2.
  const float r = 100 * 0.5f * 0.95f;
  // Outer 1 turned a quarter to the top, at radius r, then moved by (-25, 20).
  EXPECT_NEAR(path.Segments()[0].anchor.h, params.centerX - 25, 0.02f);
  EXPECT_NEAR(path.Segments()[0].anchor.v, params.centerY + r + 20, 0.02f);
  EXPECT_EQ(session.Random().PinnedLeft(), 0u);
}

// Every paint switch in the defaults is off, so the engine neither reads nor writes the path
// style. Logging must be on for CountOf to see the calls.
TEST_F(EngineTest, PaintSwitchesOffLeaveTheStyleUntouched) {
  session.Gate().SetLogging(true);
  Go();
  EXPECT_EQ(session.Gate().CountOf("GetPathStyle"), 0);
  EXPECT_EQ(session.Gate().CountOf("SetPathStyle"), 0);
}

TEST_F(EngineTest, RandomFillStrokeWeightAndOpacity) {
  params.randomFill = params.randomStroke = params.randomWeight = params.randomOpacity = 1;
  // Opacity is checked on the art, not in the path style.
  session.Random().Pin({0.1f, 0.2f, 0.3f,    // fill red, green, blue
                        0.4f, 0.5f, 0.6f,    // stroke red, green, blue
                        0.25f,               // weight: 0.25 of 1 point
                        0.75f});             // opacity
  Go();
  const host::Art& path = *TopArt()[0];
  const PathStyle& s = path.Style();
  // A three-component colour in the default RGB document.
  EXPECT_EQ(s.fillColor.kind, kColorThree);
  EXPECT_EQ(s.fillColor.c[0], 0.1f);
  EXPECT_EQ(s.fillColor.c[2], 0.3f);
  EXPECT_EQ(s.strokeColor.c[1], 0.5f);
  EXPECT_EQ(s.strokeWidth, 0.25f);
  EXPECT_EQ(path.Opacity(), 0.75f);
}

// Jittered channels are clamped into 0..1: red 0.98 + 0.05 becomes 1, green 0.02 − 0.05 becomes 0,
// and blue 0.5 stays. The stroke width stops at 0 instead of going below it.
TEST_F(EngineTest, JittersClampAndWeightNeverGoesNegative) {
  params.randomFill = params.randomJitterFill = params.randomJitterWeight = 1;
  session.Random().Pin({0.98f, 0.02f, 0.5f,       // random fill
                        0.5f, 0.1f,               // red +0.05 -> 1.03 -> 1
                        0.5f, 0.9f,               // green -0.05 -> -0.03 -> 0
                        0.0f, 0.1f,               // blue +0
                        0.8f, 0.9f});             // weight: 1 - 2.4 -> 0
  Go();
  const PathStyle& s = TopArt()[0]->Style();
  EXPECT_EQ(s.fillColor.c[0], 1.0f);
  EXPECT_EQ(s.fillColor.c[1], 0.0f);
  EXPECT_EQ(s.fillColor.c[2], 0.5f);
  EXPECT_EQ(s.strokeWidth, 0.0f);
}

// Even the lowest draw gives index 0 + 1 = 1, then position 2, so the first two swatch positions
// are never picked. memcmp compares the whole ColorSpec with the swatch's colour.
TEST_F(EngineTest, RandomSwatchFillUsesPositionsTwoAndUp) {
  params.randomFillSwatch = 1;
  const auto& swatches = session.Doc().Swatches();
  ASSERT_GE(swatches.size(), 3u);
  session.Random().Pin({0.0f});  // index 0 + 1 = 1 -> 2
  Go();
  const PathStyle& s = TopArt()[0]->Style();
  EXPECT_EQ(s.fillPaint, 1);
  EXPECT_EQ(std::memcmp(&s.fillColor, &swatches[2].color, sizeof(ColorSpec)), 0);
}

// A draw of 0 still gives style 1, so the first named style is never picked.
TEST_F(EngineTest, RandomArtStyleNeverPicksTheFirst) {
  params.randomStyle = 1;
  ASSERT_GE(session.Doc().ArtStyles().size(), 2u);
  session.Random().Pin({0.0f});
  Go();
  EXPECT_EQ(TopArt()[0]->ArtStyleName(), session.Doc().ArtStyles()[1].name);
}

// The shadow goes directly below its shape, so it is art[0] here. It is moved 20 right and 20
// down.
TEST_F(EngineTest, DefaultShadowIsABlackCopyBehindMovedRightAndDown) {
  params.dropShadow = 1;
  Go();
  const auto art = TopArt();
  ASSERT_EQ(art.size(), 2u);
  const host::Art& shadow = *art[0];
  const host::Art& shape = *art[1];
  EXPECT_EQ(shadow.Style().fillColor.kind, kColorThree);
  EXPECT_EQ(shadow.Style().fillColor.c[0], 0.0f);
  EXPECT_EQ(shadow.Style().strokeColor.c[2], 0.0f);
  EXPECT_NEAR(shadow.Segments()[0].anchor.h, shape.Segments()[0].anchor.h + 20, kEps);
  EXPECT_NEAR(shadow.Segments()[0].anchor.v, shape.Segments()[0].anchor.v - 20, kEps);
}

TEST_F(EngineTest, ShadowColourFollowsTheColourModel) {
  struct Case {
    int model;
    bool half;
    int kind;
    float c0;
  };
  // The default fill is white in every model: gray 0, RGB (1,1,1), CMYK (0,0,0,0).
  const Case cases[] = {{kColorModelGray, false, kColorGray, 0.0f},
                        {kColorModelRGB, false, kColorThree, 0.0f},
                        {kColorModelCMYK, false, kColorFour, 1.0f},
                        {kColorModelRGB, true, kColorThree, 0.5f},
                        {kColorModelCMYK, true, kColorFour, 0.0f}};
  // Art accumulates across cases, and each shadow sits directly below the newest shape, so it is
  // second from the top.
  for (const Case& c : cases) {
    session.Doc().SetColorModel(c.model);
    params.dropShadow = 1;
    // In RGB, half strength moves the white fill (1, 1, 1) halfway to black, so red reads 0.5.
    params.halfShadow = c.half;
    Go();
    const auto art = TopArt();
    const host::Art& shadow = *art[art.size() - 2];
    EXPECT_EQ(shadow.Style().fillColor.kind, c.kind) << c.model << c.half;
    EXPECT_EQ(shadow.Style().fillColor.c[0], c.c0) << c.model << c.half;
  }
}

// A draw of 0.5 halves the shadow's height. Its bottom stays 20 below the shape's bottom and its
// horizontal centre 20 to the right, so it scales about its own bottom centre.
TEST_F(EngineTest, ShadowScaleKeepsBottomAndCentre) {
  params.dropShadow = params.randomShadowScale = 1;
  session.Random().Pin({0.5f});
  Go();
  const auto art = TopArt();
  const RealRect shadow = Bounds(*art[0]);
  const RealRect shape = Bounds(*art[1]);
  EXPECT_NEAR(shadow.bottom, shape.bottom - 20, kEps);
  EXPECT_NEAR((shadow.left + shadow.right) / 2, (shape.left + shape.right) / 2 + 20, kEps);
  EXPECT_NEAR(shadow.top - shadow.bottom, (shape.top - shape.bottom) / 2, kEps);
}

// Each copy takes four draws: a sign draw and an amount draw per axis. A sign below 0.5 is
// positive, and the amount is scaled by the shift of 10. So (0.6, 0.5) gives −5 and (0.2, 0.25)
// gives +2.5.
TEST_F(EngineTest, SketchCopiesMoveAsAWholeWithoutRandomShift) {
  params.sketchRepeats = 2;
  params.sketchShift = 10.0f;
  params.sketchWeight = 25.0f;
  params.randomSketchShift = params.randomSketchWeight = 0;
  session.Random().Pin({0.6f, 0.5f, 0.2f, 0.25f,   // copy 1: jx = -5, jy = 2.5
                        0.1f, 0.1f, 0.9f, 0.3f});  // copy 2: jx = 1, jy = -3
  Go();
  const auto art = TopArt();
  ASSERT_EQ(art.size(), 3u);
  const host::Art& shape = *art[0];
  const float moves[2][2] = {{-5, 2.5f}, {1, -3}};
  // Copies lie above the shape in creation order. Every handle moves by the same amount, so each
  // copy moves as a whole, with no fill and with a stroke.
  for (int n = 0; n < 2; ++n) {
    const host::Art& copy = *art[1 + n];
    for (std::size_t i = 0; i < 8; ++i) {
      EXPECT_FLOAT_EQ(copy.Segments()[i].in.h, shape.Segments()[i].in.h + moves[n][0]);
      EXPECT_FLOAT_EQ(copy.Segments()[i].out.v, shape.Segments()[i].out.v + moves[n][1]);
    }
    EXPECT_EQ(copy.Style().fillPaint, 0);
    EXPECT_EQ(copy.Style().strokePaint, 1);
    EXPECT_EQ(copy.Style().strokeWidth, 2.5f);
    EXPECT_EQ(copy.Style().strokeColor.c[0], 0.0f);  // black in RGB
  }
}

// With zero shift no segment is read back from the shape. Colour mode 7 still paints the copy
// black.
TEST_F(EngineTest, ZeroSketchShiftReadsNoSegmentAndShiftColourIsBlack) {
  params.sketchRepeats = 1;
  params.sketchShift = 0.0f;
  params.sketchColorMode = 7;
  params.randomSketchWeight = 0;
  session.Gate().SetLogging(true);
  Go();
  EXPECT_EQ(session.Gate().CountOf("GetPathSegments"), 0);
  EXPECT_EQ(TopArt()[1]->Style().strokeColor.c[0], 0.0f);
}

TEST_F(EngineTest, SketchColourOptions) {
  struct Case {
    std::int32_t mode;
    std::vector<float> draws;  // after the four shift draws
    float c0;                  // stroke red of the copy (the shape's stroke is black)
    float opacity;
  };
  const Case cases[] = {
      {0, {}, 0.0f, 1.0f},           // black
      {1, {}, 0.0f, 1.0f},           // unchanged
      {2, {0.3f, 0.4f, 0.5f}, 0.3f, 1.0f},
      {4, {}, 0.0f, 1.0f},           // 0.8 of black
      {8, {0.4f}, 0.0f, 0.4f},       // random opacity, black
      {10, {}, 0.0f, 0.8f},          // 0.8 of the shape's opacity
      {11, {0.6f}, 1.0f, 0.6f},      // random opacity, white
  };
  for (const Case& c : cases) {
    params.sketchRepeats = 1;
    params.sketchColorMode = c.mode;
    params.randomSketchShift = params.randomSketchWeight = 0;
    params.sketchShift = 0.0f;
    // The four shift draws are taken even with zero shift, before any draws of the colour mode.
    std::vector<float> draws = {0.1f, 0.1f, 0.1f, 0.1f};
    draws.insert(draws.end(), c.draws.begin(), c.draws.end());
    session.Random().Pin(draws);
    Go();
    const host::Art& copy = *TopArt().back();
    EXPECT_EQ(copy.Style().strokeColor.c[0], c.c0) << "mode " << c.mode;
    EXPECT_FLOAT_EQ(copy.Opacity(), c.opacity) << "mode " << c.mode;
    EXPECT_EQ(session.Random().PinnedLeft(), 0u) << "mode " << c.mode;
  }
}

// Five shapes plus five shadows make 10 pieces of art, all in the new layer above. The original
// layer stays empty.
TEST_F(EngineTest, NewLayerHoldsTheWholeRun) {
  params.newLayer = 1;
  params.shapeCount = 5;
  params.dropShadow = 1;
  Go();
  const auto& layers = session.Doc().Layers();
  ASSERT_EQ(layers.size(), 2u);
  int inNew = 0;
  for (const host::Art* a = layers[1]->Contents().Bottom(); a; a = a->Above()) ++inNew;
  EXPECT_EQ(inNew, 10);
  EXPECT_TRUE(layers[0]->Contents().Empty());
}

// One symbol is defined per shape, and the three shapes also stay on the page as art.
TEST_F(EngineTest, SymbolizeAddsOneSymbolPerShapeAndKeepsTheShapes) {
  params.symbolize = 1;
  params.shapeCount = 3;
  Go();
  EXPECT_EQ(session.Doc().Symbols().size(), 3u);
  EXPECT_EQ(TopArt().size(), 3u);
}

TEST_F(EngineTest, RandomWarpEnvelopesTheShapeWithTheDrawnValues) {
  params.randomWarp = 1;
  // Bend, horizontal and vertical each take a sign draw and an amount draw.
  session.Random().Pin({0.7f,          // construction shape: the ellipse
                        0.2f,          // style: int(3.6) = 3
                        0.6f, 0.5f,    // bend: -0.5
                        0.1f, 0.25f,   // horizontal: 0.25
                        0.9f, 0.75f,   // vertical: -0.75
                        0.4f});        // orientation: horizontal
  Go();
  const auto art = TopArt();
  ASSERT_EQ(art.size(), 1u);
  ASSERT_EQ(art[0]->Type(), kArtEnvelope);
  const auto& envelope = *art[0]->Envelope();
  EXPECT_EQ(envelope.warp.style, 3);
  EXPECT_EQ(envelope.warp.bend, -0.5f);
  EXPECT_EQ(envelope.warp.horizontal, 0.25f);
  EXPECT_EQ(envelope.warp.vertical, -0.75f);
  EXPECT_FALSE(envelope.warp.verticalOrientation);
  EXPECT_EQ(envelope.options.fidelity, 50);
  // The envelope's box is the shape's width: twice the outer radius of 100.
  EXPECT_NEAR(envelope.box.right - envelope.box.left, 200, kEps);
}

// Operations whose failure ends the run: after the failing call, the engine calls nothing more.
TEST_F(EngineTest, AFailingTestedCallEndsTheRunAndKeepsWhatWasMade) {
  // The loop switches on every feature so that each listed operation is reached. The ASSERT below
  // proves it was called.
  const char* ops[] = {"UndoChanges",     "GetDocumentSetup",   "CountNamedArtStyles",
                       "InsertLayer",     "NewArt",             "SetPathSegments",
                       "SetPathClosed",   "GetArtBounds",       "TransformArt",
                       "GetNthNamedArtStyle", "SetArtStyle",    "NewSymbol",
                       "MakeEnvelope",    "SetEnvelopeWarp",    "DuplicateArt",
                       "GetPathSegmentCount", "GetPathSegments"};
  for (const char* op : ops) {
    params.shapeCount = 2;
    params.newLayer = params.randomStyle = params.symbolize = params.dropShadow = 1;
    params.randomWarp = 1;
    params.sketchRepeats = 1;
    params.sketchShift = 5.0f;
    session.Gate().ClearLog();
    session.Gate().SetLogging(true);
    session.Gate().AddFault({op, 1, API_FOURCC('T', 'E', 'S', 'T')});
    Go();
    session.Gate().SetLogging(false);
    const auto& log = session.Gate().Log();
    // The log holds call names in call order. After the failing one, only suite release or IsEqual
    // may follow.
    const auto failed = std::find(log.begin(), log.end(), op);
    ASSERT_NE(failed, log.end()) << op;
    for (auto after = failed + 1; after != log.end(); ++after)
      EXPECT_TRUE(*after == "ReleaseSuite" || *after == "IsEqual") << op << " then " << *after;
  }
}

// Failures of these calls are ignored. Each run of two shapes with shadows still adds 4 pieces of
// art.
TEST_F(EngineTest, UntestedCallsDoNotEndTheRun) {
  for (const char* op : {"SetPathSegmentCount", "GetPathStyle", "SetPathStyle", "SetOpacity",
                         "GetDocumentColorModel", "NewCenteredRect", "NewCenteredShape"}) {
    params.shapeCount = 2;
    params.randomOpacity = params.dropShadow = 1;
    session.Gate().AddFault({op, 1, API_FOURCC('T', 'E', 'S', 'T')});
    const std::size_t before = TopArt().size();
    Go();
    EXPECT_EQ(TopArt().size(), before + 4) << op;
  }
}

// A record from storage can ask for anything; the host's limit on art ends such a run.
TEST_F(EngineTest, AbsurdCountsEndTheRunAtTheHostsLimitInsteadOfHanging) {
  // One case asks for INT_MAX shapes, the other for one shape with INT_MAX copies at zero shift.
  // With the limit set to the current count plus 1000, exactly 1000 new pieces appear either way.
  for (const auto& [shapes, copies] : {std::pair{2147483647, 0}, std::pair{1, 2147483647}}) {
    const std::size_t before = TopArt().size();
    session.Doc().SetArtLimit(before + 1000);
    params.shapeCount = shapes;
    params.sketchRepeats = copies;
    params.sketchShift = 0.0f;
    Go();
    EXPECT_EQ(TopArt().size(), before + 1000) << shapes << " shapes, " << copies << " copies";
  }
}

// An infinite outer radius gives non-finite segments. The first path exists, the host refuses its
// segments, and the other two shapes are never made.
TEST_F(EngineTest, NonFiniteValuesEndTheRunWithoutChangingWhatWasMade) {
  params.shapeCount = 3;
  params.outerRadius = std::numeric_limits<float>::infinity();
  Go();
  // The first path is made, its segments are refused, the run ends there.
  const auto art = TopArt();
  ASSERT_EQ(art.size(), 1u);
  EXPECT_TRUE(art[0]->Segments().empty());
}

}  // namespace
}  // namespace shape_test

namespace shape_test {
namespace {

// The budget is 8 << 20 = 8,388,608 bytes. The run stops when it is reached and sets
// RanOutOfMemory, and use never exceeds the budget.
TEST_F(EngineTest, AShapeCountFromACorruptRecordStopsAtTheMemoryBudget) {
  // A record can hold any count; the document's budget ends the run (Go still answers 0).
  session.Doc().SetMemoryBudget(std::size_t{8} << 20);
  params.shapeCount = 2147483647;
  Go();
  EXPECT_TRUE(session.Doc().RanOutOfMemory());
  EXPECT_LE(session.Doc().MemoryInUse(), session.Doc().MemoryBudget());
  EXPECT_GT(TopArt().size(), 100u);  // it worked until the bound
}

// Reaching the art limit of 500 sets the same out-of-memory flag as the budget does.
TEST_F(EngineTest, TheArtLimitEndsARunLikeTheBudget) {
  session.Doc().SetArtLimit(500);
  params.shapeCount = 2147483647;
  Go();
  EXPECT_TRUE(session.Doc().RanOutOfMemory());
  EXPECT_LE(TopArt().size(), 500u);
}

}  // namespace
}  // namespace shape_test
