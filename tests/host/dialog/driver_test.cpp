// The scripted driver in the user's place: how a script ends a dialog, what it refuses, and
// what each action does to the items.
#include "toolkit_fixture.h"

namespace host::dialog {
namespace {

using DriverTest = ToolkitTest;

// One way of ending the filter dialog: the script, Modal's expected answer, and whether OK's
// procedure ran, seen through boundsSaved, which OnOk sets.
struct EndingCase {
  const char* name;
  std::vector<Action> script;
  int32_t result;
  int32_t okProcedureRan;
};

// Lets gtest print a case by its name field.
void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }

class EndingTest : public ToolkitTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(EndingTest, ModalAnswersTheItemThatEndedTheDialog) {
  // RunFilter runs the fake filter dialog under the given script and answers Modal's result.
  EXPECT_EQ(RunFilter(GetParam().script), GetParam().result);
  EXPECT_EQ(params_.boundsSaved, GetParam().okProcedureRan);
  EXPECT_TRUE(toolkit_.DriverErrors().empty());
}

// An empty script still ends with OK; ChangesThenEnter edits two items and then relies on the
// script running out.
INSTANTIATE_TEST_SUITE_P(
    Cases, EndingTest,
    ::testing::Values(EndingCase{"ExhaustedScriptPressesEnter", {}, kDialogOkItem, 1},
                      EndingCase{"Enter", {Action::Ok()}, kDialogOkItem, 1},
                      EndingCase{"ClickOk", {Action::Click(fake::kOk)}, kDialogOkItem, 1},
                      EndingCase{"Escape", {Action::Cancel()}, kDialogCancelItem, 0},
                      EndingCase{
                          "ClickCancel", {Action::Click(fake::kCancel)}, kDialogCancelItem, 0},
                      EndingCase{"ChangesThenEnter",
                                 {Action::Type(fake::kAngle, "30"), Action::Click(fake::kPreview)},
                                 kDialogOkItem,
                                 1}),
    [](const auto& info) { return info.param.name; });

// Enter and an exhausted script both accept and run OK's procedure although set-up disabled OK;
// boundsSaved is reset between the runs so the second run must set it again.
TEST_F(DriverTest, EnterAcceptsEvenWhenSetUpDisabledOk) {
  params_.disableOk = 1;
  EXPECT_EQ(RunFilter({Action::Ok()}), kDialogOkItem);
  EXPECT_EQ(params_.boundsSaved, 1);
  params_.boundsSaved = 0;
  EXPECT_EQ(RunFilter({}), kDialogOkItem);
  EXPECT_EQ(params_.boundsSaved, 1);
}

// With OK's procedure replaced by one that calls no DefaultNotify, the dialog still ends with OK,
// but OnOk never runs, so boundsSaved stays 0.
TEST_F(DriverTest, ExhaustedScriptEndsWithOkWhenOksProcedureDoesNot) {
  struct Ignore {
    static void API_CALL Proc(ItemRef, NotifierRef) {}
  };
  EXPECT_EQ(RunFilter({Action::Call([&](Dialog& dialog) {
              items().SetNotifyProc(Ref(dialog, fake::kOk), Ignore::Proc);
            })}),
            kDialogOkItem);
  EXPECT_EQ(params_.boundsSaved, 0);
}

// Without OK or Cancel items, Enter and Escape still answer kDialogOkItem and kDialogCancelItem; a
// null set-up procedure is accepted as well.
TEST_F(DriverTest, EnterAndEscapeEndADialogWithoutOkAndCancelItems) {
  struct Nothing {
    static Status API_CALL Init(DialogRef) { return kStatusOk; }
  };
  EXPECT_EQ(RunBare(Nothing::Init, {}), kDialogOkItem);
  EXPECT_EQ(RunBare(Nothing::Init, {Action::Cancel()}), kDialogCancelItem);
  EXPECT_EQ(RunBare(nullptr, {Action::Ok()}), kDialogOkItem);
}

// A script set under the empty name serves any dialog with no script of its own, a named script
// takes its place for that dialog, and with no scripts left the run ends as an exhausted script
// does, with OK.
TEST_F(DriverTest, TheFallbackScriptServesDialogsWithoutTheirOwn) {
  toolkit_.Scripts().SetScript("", {Action::Cancel()});
  EXPECT_EQ(fake::RunFilterDialog(params_), kDialogCancelItem);
  toolkit_.Scripts().SetScript(fake::kFilterDialogName, {Action::Ok()});
  EXPECT_EQ(fake::RunFilterDialog(params_), kDialogOkItem);
  toolkit_.Scripts().ClearScripts();
  EXPECT_EQ(fake::RunFilterDialog(params_), kDialogOkItem);
}

struct RefusalCase {
  const char* name;
  std::vector<Action> script;  // the last action is refused
  const char* error;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class RefusalTest : public ToolkitTest, public ::testing::WithParamInterface<RefusalCase> {};

// Cancelling skips OnOk, so boundsSaved stays 0, and the refused action changes nothing, so the
// angle keeps its value from before the run.
TEST_P(RefusalTest, StopsTheScriptRecordsWhyAndCancels) {
  std::vector<Action> script = GetParam().script;
  bool playedOn = false;
  // An action appended after the refused one; playedOn staying false shows the script stops at the
  // refusal.
  script.push_back(Action::Call([&](Dialog&) { playedOn = true; }));
  const fake::Params before = params_;

  EXPECT_EQ(RunFilter(std::move(script)), kDialogCancelItem);
  // Exactly one error is recorded, prefixed with the dialog's name in quotes.
  EXPECT_EQ(toolkit_.DriverErrors(),
            std::vector<std::string>{std::string("dialog \"Fake Filter\": ") + GetParam().error});
  EXPECT_FALSE(playedOn);
  EXPECT_EQ(params_.boundsSaved, 0);
  EXPECT_EQ(params_.angle, before.angle);
}

// Hidden first clicks the page button, which hides the angle; RadioOff is refused because a radio
// button cannot be turned off directly; with three entries, index 3 and index -1 both have no
// entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusalTest,
    ::testing::Values(
        RefusalCase{"Disabled",
                    {Action::Type(fake::kZoom, "50")},
                    "item 5 (ADM Spin Edit Type) is disabled"},
        RefusalCase{"Hidden",
                    {Action::Click(fake::kPageButton), Action::Type(fake::kAngle, "5")},
                    "item 4 (ADM Spin Edit Type) is hidden"},
        RefusalCase{"Missing", {Action::Click(99)}, "item 99 does not exist"},
        RefusalCase{"ClickDisabledOk",
                    {Action::Call([](Dialog& dialog) { dialog.Find(fake::kOk)->Enable(false); }),
                     Action::Click(fake::kOk)},
                    "item 1 (ADM Text Push Button Type) is disabled"},
        RefusalCase{"TypeIntoStatic",
                    {Action::Type(fake::kLabel, "x")},
                    "item 40 (ADM Text Static Type) does not take typed text"},
        RefusalCase{"ClickStatic",
                    {Action::Click(fake::kLabel)},
                    "item 40 (ADM Text Static Type) cannot be clicked"},
        RefusalCase{"SetBooleanOfSpinEdit",
                    {Action::SetBoolean(fake::kAngle, true)},
                    "item 4 (ADM Spin Edit Type) is not a check box or radio button"},
        RefusalCase{"RadioOff",
                    {Action::SetBoolean(fake::kHorizontal, false)},
                    "item 70 (ADM Text Radio Button Type) is turned off only by choosing another "
                    "radio button"},
        RefusalCase{"ChooseInSpinEdit",
                    {Action::Choose(fake::kAngle, 0)},
                    "item 4 (ADM Spin Edit Type) is not a popup list"},
        RefusalCase{"ChooseIndexPastEnd",
                    {Action::Choose(fake::kPlacement, 3)},
                    "item 24 (ADM Popup List Type) has no entry at index 3"},
        RefusalCase{"ChooseNegativeIndex",
                    {Action::Choose(fake::kPlacement, -1)},
                    "item 24 (ADM Popup List Type) has no entry at index -1"},
        RefusalCase{"ChooseUnknownText",
                    {Action::ChooseText(fake::kPlacement, "Nowhere")},
                    "item 24 (ADM Popup List Type) has no entry \"Nowhere\""},
        RefusalCase{
            "TrackHidden",
            {Action::Call([](Dialog& dialog) { dialog.Find(fake::kPickButton)->Show(false); }),
             Action::Track(fake::kPickButton, 0, {1, 1})},
            "item 90 (ADM Picture Push Button Type) is hidden"}),
    [](const auto& info) { return info.param.name; });

// OK ends the dialog, so Type and Cancel are never played: the angle keeps its default 12.5, the
// error counts the 2 leftover actions, and the answer stays OK.
TEST_F(DriverTest, ActionsLeftAfterTheEndAreNotPlayedButReported) {
  EXPECT_EQ(RunFilter({Action::Ok(), Action::Type(fake::kAngle, "3"), Action::Cancel()}),
            kDialogOkItem);
  EXPECT_EQ(params_.angle, 12.5f);
  EXPECT_EQ(toolkit_.DriverErrors(),
            std::vector<std::string>{
                "dialog \"Fake Filter\": ended with item 1 before its last 2 action(s)"});
}

// A driver whose Run does nothing leaves the dialog open, so Modal answers Cancel and an error is
// recorded; clearing the driver brings back the scripted one, which ends an empty script with OK.
TEST_F(DriverTest, ADriverThatLeavesTheDialogOpenIsAnError) {
  struct Idle : Driver {
    void Run(Toolkit&, Dialog&) override {}
  } idle;
  toolkit_.SetDriver(&idle);
  EXPECT_EQ(fake::RunFilterDialog(params_), kDialogCancelItem);
  EXPECT_EQ(toolkit_.DriverErrors(),
            std::vector<std::string>{"dialog \"Fake Filter\": the driver left it open"});
  toolkit_.SetDriver(nullptr);
  EXPECT_EQ(fake::RunFilterDialog(params_), kDialogOkItem);
}

// params_ carries over between runs, so the second run starts with vertical on and valueChanges
// adds up to 2; each click notifies once.
TEST_F(DriverTest, ClickingARadioButtonTurnsTheOthersOff) {
  RunFilter({Action::Click(fake::kVertical)});
  EXPECT_EQ(params_.horizontal, 0);
  EXPECT_EQ(params_.vertical, 1);
  EXPECT_EQ(params_.valueChanges, 1);

  RunFilter({Action::SetBoolean(fake::kHorizontal, true)});
  EXPECT_EQ(params_.horizontal, 1);
  EXPECT_EQ(params_.vertical, 0);
  EXPECT_EQ(params_.valueChanges, 2);
}

// Each value set here is the one the item already shows (horizontal on, vertical off, preview on),
// so no procedure is called.
TEST_F(DriverTest, SettingTheValueAnItemShowsIsNoClick) {
  RunFilter({Action::SetBoolean(fake::kHorizontal, true),
             Action::SetBoolean(fake::kVertical, false), Action::SetBoolean(fake::kPreview, true)});
  EXPECT_EQ(params_.valueChanges, 0);
  EXPECT_TRUE(toolkit_.DriverErrors().empty());
}

// The plug-in's own SetBooleanValue does not turn the other radio button off, so both read true.
TEST_F(DriverTest, ThePlugInWritesRadioButtonsOneByOne) {
  InFilterDialog([&](Dialog& dialog) {
    items().SetBooleanValue(Ref(dialog, fake::kVertical), 1);
    EXPECT_TRUE(dialog.Find(fake::kHorizontal)->BooleanValue());
    EXPECT_TRUE(dialog.Find(fake::kVertical)->BooleanValue());
  });
}

// Preview starts at 1, so one click leaves 0; the next run starts from 0 and two clicks leave 0
// again; valueChanges adds up to 1 + 2 = 3.
TEST_F(DriverTest, CheckBoxesToggleOnClick) {
  RunFilter({Action::Click(fake::kPreview)});
  EXPECT_EQ(params_.preview, 0);
  RunFilter({Action::Click(fake::kPreview), Action::Click(fake::kPreview)});
  EXPECT_EQ(params_.preview, 0);
  EXPECT_EQ(params_.valueChanges, 3);
  RunFilter({Action::SetBoolean(fake::kPreview, true)});
  EXPECT_EQ(params_.preview, 1);
}

TEST_F(DriverTest, ChoosingAPopupEntrySelectsItAndNotifies) {
  // "  Anywhere\t" chooses entry 1, so surrounding whitespace is ignored when matching the entry "
  // Anywhere".
  const std::pair<Action, int32_t> cases[] = {
      {Action::Choose(fake::kPlacement, 2), 2},
      {Action::ChooseText(fake::kPlacement, "Center"), 0},
      {Action::ChooseText(fake::kPlacement, "  Anywhere\t"), 1},
      // choosing the entry already shown is still a choice
      {Action::Choose(fake::kPlacement, 1), 1},
  };
  for (const auto& [action, placement] : cases) {
    // The counter is reset for each case so every choice must notify exactly once.
    params_.valueChanges = 0;
    RunFilter({action});
    EXPECT_EQ(params_.placement, placement);
    EXPECT_EQ(params_.valueChanges, 1);
    // The popup is the last item created at set-up, so it is the last item of the run's record.
    EXPECT_EQ(toolkit_.Runs().back().items.back().text, fake::kPlacementTexts[placement]);
  }
}

// The host moves its run seed on at a press of a push button that does not end the dialog;
// every other gesture keeps it.
struct PressCase {
  // presses is how many times the push-button listener must be called.
  const char* name;
  std::vector<Action> script;
  int presses;
};

void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class PushButtonPressTest : public ToolkitTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PushButtonPressTest, OnlyATextPushButtonOtherThanOkAndCancelIsAPress) {
  int presses = 0;
  std::size_t runsAtPress = 0;
  // Counts calls and records how many runs had been recorded at the first call.
  toolkit_.SetPushButtonListener([&] {
    if (++presses == 1) runsAtPress = toolkit_.Runs().size();
  });
  RunFilter(GetParam().script);
  EXPECT_EQ(presses, GetParam().presses);
  // Told before the button's procedure runs: the About dialog it opens had not run yet.
  EXPECT_EQ(runsAtPress, 0u);
  EXPECT_TRUE(toolkit_.DriverErrors().empty());
}

// Only the About button counts; the picture button, check box, radio button, typing, popup,
// tracking, OK, Cancel and Escape count none.
INSTANTIATE_TEST_SUITE_P(
    Cases, PushButtonPressTest,
    ::testing::Values(
        PressCase{"PushButton", {Action::Click(fake::kAbout)}, 1},
        PressCase{"PushButtonTwice", {Action::Click(fake::kAbout), Action::Click(fake::kAbout)}, 2},
        PressCase{"PictureButton", {Action::Click(fake::kPageButton)}, 0},
        PressCase{"CheckBox", {Action::Click(fake::kPreview)}, 0},
        PressCase{"RadioButton", {Action::Click(fake::kVertical)}, 0},
        PressCase{"Typing", {Action::Type(fake::kAngle, "30")}, 0},
        PressCase{"Popup", {Action::Choose(fake::kPlacement, 2)}, 0},
        PressCase{"Tracking", {Action::Track(fake::kPickButton, 0, {3, 4})}, 0},
        PressCase{"ClickOk", {Action::Click(fake::kOk)}, 0},
        PressCase{"ClickCancel", {Action::Click(fake::kCancel)}, 0},
        PressCase{"Escape", {Action::Cancel()}, 0}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace host::dialog
