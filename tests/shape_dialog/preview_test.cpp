// The live preview and the filter command: what each dialog change, OK, Cancel and Go leave
// in the record's run flags, and when the engine runs.
#include <gtest/gtest.h>

#include "dialog_fixture.h"

namespace shape_dialog_test {
namespace {

using PreviewTest = DialogTest;

TEST_F(PreviewTest, AChangeWithPreviewOnRunsTheEngineAndMarksThePreviewActive) {
  // Any dialog notification resets runFromGo to 0, and a change with preview on runs the engine
  // once and sets previewActive to 1.
  Params().runFromGo = 1;  // left by the last Go; every notification clears it
  OpenDialog({Action::Call([&](Dialog&) { StartCounting(); }), Action::Type(4, "70"),
              Action::Call([&](Dialog&) {
                EXPECT_EQ(EngineRuns(), 1);
                EXPECT_EQ(Params().runFromGo, 0);
                EXPECT_EQ(Params().previewActive, 1);
              })});
}

// With preview unchecked, a change runs nothing and clears previewActive. The art left by the
// earlier preview stays in the document, so the art count keeps its value from before.
TEST_F(PreviewTest, AChangeWithPreviewOffLeavesTheLastPreviewInTheDocument) {
  std::size_t previewArt = 0;
  OpenDialog({Action::Call([&](Dialog&) {
                previewArt = ArtCount();
                StartCounting();
              }),
              Action::SetBoolean(3, false), Action::Type(4, "70"), Action::Call([&](Dialog&) {
                EXPECT_EQ(EngineRuns(), 0);
                EXPECT_EQ(Params().runFromGo, 0);
                EXPECT_EQ(Params().previewActive, 0);
                EXPECT_EQ(ArtCount(), previewArt);
              })});
}

// After a preview, OK lets Go adopt the previewed art instead of regenerating. EngineRuns is
// expected to be 0 even though the typed change previewed, so clearing the gate log is what drops
// that preview run from the count.
TEST_F(PreviewTest, OkWithPreviewOnKeepsThePreviewAsTheResultOfGo) {
  std::size_t previewArt = 0;
  StartCounting();
  const host::CommandResult result =
      RunCommand({Action::Type(4, "70"), Action::Call([&](Dialog&) {
                    previewArt = ArtCount();
                    session.Gate().ClearLog();
                  }),
                  Action::Ok()});
  EXPECT_EQ(result.getParameters, kStatusOk);
  ASSERT_TRUE(result.ranGo);
  EXPECT_EQ(EngineRuns(), 0);  // Go undid nothing and generated nothing
  EXPECT_EQ(ArtCount(), previewArt);
  EXPECT_EQ(Params().runFromGo, 1);
  EXPECT_EQ(Params().previewActive, 0);
}

// Turning preview off clears previewActive. Go then has no preview to adopt and generates once
// itself.
TEST_F(PreviewTest, PreviewOnThenOffThenOkLetsGoGenerateAfresh) {
  RunCommand({Action::SetBoolean(3, false), Action::Call([&](Dialog&) { StartCounting(); }),
              Action::Ok()});
  EXPECT_EQ(EngineRuns(), 1);  // Go's own run
  EXPECT_EQ(Params().runFromGo, 1);
  EXPECT_EQ(Params().previewActive, 0);
}

// After a finished Go, previewActive is 0, so a repeated command without the dialog runs the
// engine again.
TEST_F(PreviewTest, AGoAloneAfterAGoGeneratesAgain) {
  RunCommand({Action::Ok()});
  StartCounting();
  host::RunFilterCommand(session, *plugin, *filter, false);
  EXPECT_EQ(EngineRuns(), 1);
  EXPECT_EQ(Params().previewActive, 0);
}

// The actions make several changes and then cancel. Cancel must return the stop status, skip Go
// and remove the preview's art. It must also restore the record to its state before the command,
// except that previewActive ends at 0 while runFromGo keeps its 1.
TEST_F(PreviewTest, CancelUndoesThePreviewAndRestoresTheRecord) {
  Params().previewActive = 1;
  Params().runFromGo = 1;
  const ShapeParams before = Params();
  const std::size_t artBefore = ArtCount();
  const host::CommandResult result =
      RunCommand({Action::Type(4, "70"), Action::Click(104), Action::Click(130),
                  Action::ChooseText(65, "Star"), Action::Click(61), Action::Cancel()});
  EXPECT_EQ(result.getParameters, kStatusStop);
  EXPECT_FALSE(result.ranGo);
  ShapeParams expected = before;
  expected.previewActive = 0;
  EXPECT_EQ(Differences(Params(), expected), "");
  EXPECT_EQ(ArtCount(), artBefore);
}

}  // namespace
}  // namespace shape_dialog_test
