// The interactive driver: a front end's gestures, handed over one job at a time while the
// dialog is open, reach the plug-in's procedures until the dialog ends.
#include "host/dialog/interactive_driver.h"

#include <deque>

#include "toolkit_fixture.h"

namespace host::dialog {
namespace {

class InteractiveDriverTest : public ToolkitTest {
 protected:
  // Runs the fake filter dialog; each job of the front end is one gesture of `gestures`, and
  // the front end is gone once they are used up. Modal's answer.
  int32_t RunWith(std::deque<Action> gestures) {
    InteractiveDriver* self = nullptr;
    InteractiveDriver driver(fake::kFilterDialogName,
                             {[&](Dialog& dialog) { opened = &dialog; },
                              [&] {
                                if (gestures.empty()) return false;
                                refusals.push_back(self->Gesture(gestures.front()));
                                gestures.pop_front();
                                return true;
                              }});
    self = &driver;
    toolkit_.SetDriver(&driver);
    const int32_t result = fake::RunFilterDialog(params_);
    toolkit_.SetDriver(nullptr);
    EXPECT_EQ(driver.Open(), nullptr);
    return result;
  }

  Dialog* opened = nullptr;
  std::vector<std::optional<std::string>> refusals;
};

TEST_F(InteractiveDriverTest, GesturesRunTheProceduresUntilOkEndsTheDialog) {
  EXPECT_EQ(RunWith({Action::Type(fake::kAngle, "30"), Action::Click(fake::kPreview),
                     Action::Ok(), Action::Type(fake::kAngle, "40")}),
                kDialogOkItem);
  EXPECT_NE(opened, nullptr);
  EXPECT_EQ(refusals.size(), 3u);  // nothing is taken once the dialog has ended
  EXPECT_EQ(params_.angle, 30.0f);
  EXPECT_EQ(params_.preview, 0);
  EXPECT_EQ(params_.boundsSaved, 1);  // OK's own procedure ran
}

TEST_F(InteractiveDriverTest, AGestureTheUserCannotMakeIsRefusedAndTheDialogStaysOpen) {
  EXPECT_EQ(RunWith({Action::Type(fake::kZoom, "200"), Action::Cancel()}), kDialogCancelItem);
  ASSERT_EQ(refusals.size(), 2u);
  EXPECT_EQ(refusals[0], "item 5 (ADM Spin Edit Type) is disabled");
  EXPECT_EQ(refusals[1], std::nullopt);
}

TEST_F(InteractiveDriverTest, AFrontEndThatGoesAwayCancelsTheDialog) {
  EXPECT_EQ(RunWith({Action::Type(fake::kAngle, "30")}), kDialogCancelItem);
  EXPECT_EQ(params_.boundsSaved, 0);
  EXPECT_TRUE(toolkit_.DriverErrors().empty());
}

TEST_F(InteractiveDriverTest, ADialogOpenedFromTheOpenOneIsAcceptedAtOnce) {
  EXPECT_EQ(RunWith({Action::Click(fake::kAbout), Action::Ok()}), kDialogOkItem);
  EXPECT_EQ(params_.aboutResult, kDialogOkItem);
  ASSERT_EQ(toolkit_.Runs().size(), 2u);
  EXPECT_EQ(toolkit_.Runs()[0].name, fake::kAboutDialogName);
}

TEST_F(InteractiveDriverTest, TrackingReachesTheTrackProcedure) {
  EXPECT_EQ(RunWith({Action::Track(fake::kPickButton, 0x20, {120, -7}), Action::Ok()}), kDialogOkItem);
  EXPECT_EQ(params_.trackModifiers, 0x20);
  EXPECT_EQ(params_.trackPoint.h, 120);
  EXPECT_EQ(params_.trackPoint.v, -7);
}

TEST_F(InteractiveDriverTest, GesturesWithoutAnOpenDialogAreRefused) {
  InteractiveDriver driver(fake::kFilterDialogName, {nullptr, [] { return false; }});
  EXPECT_EQ(driver.Gesture(Action::Ok()), "no dialog is open");
}

}  // namespace
}  // namespace host::dialog
