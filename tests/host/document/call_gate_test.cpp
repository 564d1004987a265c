// Every artwork operation passes the call gate under its own name, so that tests can make
// any of them fail; a failed call changes nothing.
#include <functional>
#include <string>

#include "tests/host/document/art_suites_fixture.h"

namespace art_test {
namespace {

class CallGateTest : public ArtSuitesTest {
 protected:
  // The session's gate, which counts, logs and fails the artwork operations.
  host::CallGate& Gate() { return session.Gate(); }
};

TEST_F(CallGateTest, EveryOperationIsCountedUnderItsName) {
  ArtHandle path = NewPath(Square(0, 0, 10));
  ArtHandle made = nullptr;
  std::int16_t type = 0;
  RealRect bounds{};
  PathSegment segment{};
  PathStyle style{};
  const RealMatrix identity{1, 0, 0, 1, 0, 0};
  ColorSpec color{};
  std::int32_t count = 0;
  ArtStyleHandle artStyle = nullptr;
  SymbolHandle symbol = nullptr;
  LayerHandle layer = nullptr;
  ArtHandle** list = nullptr;
  const EnvelopeOptions options{0, 50};
  ActionParamsHandle params = nullptr;
  // Rows run in order and share their out values. MakeEnvelope uses the rect from
  // NewCenteredShape, SetEnvelopeWarp uses the envelope that wrote over it, and the action rows
  // use params from NewActionParameters. Moving a row changes the arguments the rows after it get.
  const std::pair<const char*, std::function<void()>> calls[] = {
      {"NewArt", [&] { art->NewArt(kArtPath, kPlaceAboveAll, nullptr, &made); }},
      {"DuplicateArt", [&] { art->DuplicateArt(path, kPlaceAboveAll, nullptr, &made); }},
      {"GetArtType", [&] { art->GetArtType(path, &type); }},
      {"SetArtUserAttr", [&] { art->SetArtUserAttr(path, 1, 1); }},
      {"GetArtFirstChild", [&] { art->GetArtFirstChild(path, &made); }},
      {"GetArtSibling", [&] { art->GetArtSibling(path, &made); }},
      {"GetArtBounds", [&] { art->GetArtBounds(path, &bounds); }},
      {"GetPathSegmentCount", [&] { paths->GetPathSegmentCount(path, &type); }},
      {"SetPathSegmentCount", [&] { paths->SetPathSegmentCount(path, 4); }},
      {"GetPathSegments", [&] { paths->GetPathSegments(path, 0, 1, &segment); }},
      {"SetPathSegments", [&] { paths->SetPathSegments(path, 0, 1, &segment); }},
      {"SetPathClosed", [&] { paths->SetPathClosed(path, 1); }},
      {"GetPathStyle", [&] { styles->GetPathStyle(path, &style); }},
      {"SetPathStyle", [&] { styles->SetPathStyle(path, &style); }},
      {"TransformArt", [&] { transform->TransformArt(path, &identity, 1, 1); }},
      {"CountSwatches", [&] { swatches->CountSwatches(nullptr); }},
      {"GetNthSwatch", [&] { swatches->GetNthSwatch(nullptr, 0); }},
      {"GetSwatchColor", [&] { swatches->GetSwatchColor(nullptr, &color); }},
      {"CountNamedArtStyles", [&] { artStyles->CountNamedArtStyles(&count); }},
      {"GetNthNamedArtStyle", [&] { artStyles->GetNthNamedArtStyle(0, &artStyle); }},
      {"SetArtStyle", [&] { artStyles->SetArtStyle(path, artStyle); }},
      {"GetOpacity", [&] { blend->GetOpacity(path); }},
      {"SetOpacity", [&] { blend->SetOpacity(path, 1); }},
      {"NewSymbol", [&] { symbols->NewSymbol(&symbol, path, 0); }},
      {"InsertLayer", [&] { layers->InsertLayer(nullptr, kPlaceAboveAll, &layer); }},
      {"NewCenteredRect", [&] { shapes->NewCenteredRect(5, 5, 10, 10, 0, &made); }},
      {"NewCenteredShape", [&] { shapes->NewCenteredShape(5, 5, 10, 10, 0, &made); }},
      {"MakeEnvelope", [&] { envelopes->MakeEnvelope(&path, 1, made, &options, &made); }},
      {"SetEnvelopeWarp", [&] { envelopes->SetEnvelopeWarp(made, 1, 0, 0, 0, 0); }},
      {"GetMatchingArt", [&] { matching->GetMatchingArt(nullptr, 0, &list, &count); }},
      {"NewActionParameters", [&] { actions->NewActionParameters(&params); }},
      {"SetActionInteger", [&] { actions->SetActionInteger(params, 1, 1); }},
      {"PlayActionEvent", [&] { actions->PlayActionEvent("Expand", 3, params); }},
      {"DisposeActionParameters", [&] { actions->DisposeActionParameters(params); }},
  };
  Gate().SetLogging(true);
  for (const auto& [name, call] : calls) {
    // The log is cleared before each call, so it must then hold exactly that call's one name: no
    // more gated calls, and none under another name.
    Gate().ClearLog();
    call();
    EXPECT_EQ(Gate().Log(), std::vector<std::string>{name});
  }
}

TEST_F(CallGateTest, AFaultFailsTheNthCallAndChangesNothing) {
  // The fault fails the second NewArt of this test with kStatusNoMemory. The fixture makes no art
  // before this, so the call below is the first.
  Gate().AddFault({"NewArt", 2, kStatusNoMemory});
  ArtHandle made = nullptr;
  EXPECT_EQ(art->NewArt(kArtPath, kPlaceAboveAll, nullptr, &made), kStatusOk);
  const std::string before = Json();
  ArtHandle second = nullptr;
  EXPECT_EQ(art->NewArt(kArtPath, kPlaceAboveAll, nullptr, &second), kStatusNoMemory);
  // On failure the out handle stays nullptr and the JSON matches the snapshot taken just before.
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(Json(), before);
  EXPECT_EQ(art->NewArt(kArtPath, kPlaceAboveAll, nullptr, &second), kStatusOk);  // fires once
}

TEST_F(CallGateTest, FailedValueOperationsAnswerTheirNeutralValue) {
  const ArtHandle path = NewPath(Square(0, 0, 10));
  ASSERT_EQ(blend->SetOpacity(path, 0.5f), kStatusOk);
  const Status failure = kStatusNoMemory;
  // Each fault hits the first call of its operation. Opacity then answers 1.0 instead of the 0.5
  // set above, the count answers 0, and the nth swatch answers nullptr.
  Gate().AddFault({"GetOpacity", 1, failure});
  Gate().AddFault({"CountSwatches", 1, failure});
  Gate().AddFault({"GetNthSwatch", 1, failure});
  EXPECT_EQ(blend->GetOpacity(path), 1.0f);
  EXPECT_EQ(swatches->CountSwatches(nullptr), 0);
  EXPECT_EQ(swatches->GetNthSwatch(nullptr, 2), nullptr);
  // The fault has fired, so the next GetOpacity reads the real 0.5.
  EXPECT_EQ(blend->GetOpacity(path), 0.5f);
}

TEST_F(CallGateTest, AFailedConstructionShapeLeavesNoPath) {
  // A shape that fails at construction leaves no partial path behind: rect stays nullptr and the
  // document's JSON is unchanged.
  Gate().AddFault({"NewCenteredRect", 1, kStatusOutOfMemory});
  const std::string before = Json();
  ArtHandle rect = nullptr;
  EXPECT_EQ(shapes->NewCenteredRect(10, 10, 5, 5, 0, &rect), kStatusOutOfMemory);
  EXPECT_EQ(rect, nullptr);
  EXPECT_EQ(Json(), before);
}

}  // namespace
}  // namespace art_test
