// Modal: dialogs built from templates, run, nested and recorded; string resources and alerts.
#include <cstring>

#include "toolkit_fixture.h"

namespace host::dialog {
namespace {

using ModalTest = ToolkitTest;

// Compares the four edges one by one; the expected rectangles in these tests are written as left,
// top, right, bottom in pixels.
bool RectIs(const IntRect& rect, const IntRect& expected) {
  return rect.left == expected.left && rect.top == expected.top && rect.right == expected.right &&
         rect.bottom == expected.bottom;
}

// The script types into the angle, picks popup entry 2 and cancels, and the record still holds
// what each item showed when the run ended. The angle reads "-45.50" because the text is
// reformatted to two decimals. The placement popup shows entry 2's text. Buttons with no text are
// recorded with "". EXPECT_EQ on the vector also pins the order, which is the dialog's item order.
TEST_F(ModalTest, EveryRunIsRecordedWithWhatItsItemsShowed) {
  EXPECT_EQ(RunFilter({Action::Type(fake::kAngle, "-45.5"), Action::Choose(fake::kPlacement, 2),
                       Action::Cancel()}),
            kDialogCancelItem);
  // ASSERT rather than EXPECT, so the indexing below never reads an empty vector.
  ASSERT_EQ(toolkit_.Runs().size(), 1u);
  const DialogRun& run = toolkit_.Runs()[0];
  EXPECT_EQ(run.name, fake::kFilterDialogName);
  EXPECT_EQ(run.resourceId, fake::kFilterDialogId);
  EXPECT_EQ(run.title, "Fake Plug-in");
  EXPECT_EQ(run.endedWith, kDialogCancelItem);
  const std::vector<ItemText> expected = {{fake::kAngle, "-45.50"},
                                          {fake::kZoom, "100.00"},
                                          {fake::kCount, "8"},
                                          {fake::kLabel, "Angle"},
                                          {fake::kOk, "OK"},
                                          {fake::kCancel, "Cancel"},
                                          {fake::kAbout, "About..."},
                                          {fake::kPageButton, ""},
                                          {fake::kPreview, "Preview"},
                                          {fake::kHorizontal, "Horizontal"},
                                          {fake::kVertical, "Vertical"},
                                          {fake::kPickButton, ""},
                                          {fake::kPlacement, " Corner"}};
  EXPECT_EQ(run.items, expected);
}

// The counter is a static local because an init procedure is a plain function pointer and cannot
// capture. Id 999 has no template, so Modal answers 0 before any init call or recorded run.
TEST_F(ModalTest, AMissingTemplateAnswersZeroAndRunsNothing) {
  static int initCalls = 0;
  struct Count {
    static Status API_CALL Init(DialogRef) {
      ++initCalls;
      return kStatusOk;
    }
  };
  // The answer is 0 with no template, and nothing else here shows a dialog was made.
  EXPECT_EQ(dialogs().Modal(kPlugin, "Nowhere", 999, 0, Count::Init, nullptr), 0);
  EXPECT_EQ(initCalls, 0);
  EXPECT_TRUE(toolkit_.Runs().empty());
}

TEST_F(ModalTest, ANullNameIsRefused) {
  // The refusal is reported through the gate, and TakeComplaints returns only complaints added
  // since it was last called.
  EXPECT_EQ(dialogs().Modal(kPlugin, nullptr, fake::kFilterDialogId, 0, nullptr, nullptr), 0);
  EXPECT_EQ(TakeComplaints(), std::vector<std::string>{"Modal: null text"});
}

// RunBare passes &params_ as the user data, and that pointer comes back from GetUserData inside
// the init procedure. The empty script makes the run end with Enter, so OK is the result even
// though init returned kStatusStop.
TEST_F(ModalTest, TheInitProcedureGetsTheDialogWithItsUserData) {
  static void* seen = nullptr;
  struct See {
    static Status API_CALL Init(DialogRef dialog) {
      seen = DialogSuite()->GetUserData(dialog);
      return kStatusStop;  // the result is not looked at
    }
  };
  EXPECT_EQ(RunBare(See::Init, {}), kDialogOkItem);
  EXPECT_EQ(seen, &params_);
}

// A second toolkit whose lookups only record what they were asked and find nothing. Modal asks the
// template lookup for id 321. GetIndexString asks the string lookup for list id plus index, 100 +
// 5 = 105. Both answers are null, so Modal gives 0 and GetIndexString gives kStatusNoResource.
TEST_F(ModalTest, LookupsAreAskedForThePlugInsResources) {
  std::vector<std::pair<PluginRef, int>> asked;
  Toolkit own(
      [&](PluginRef plugin, int id) -> const DialogTemplate* {
        asked.emplace_back(plugin, id);
        return nullptr;
      },
      [&](PluginRef plugin, int id) -> const std::string* {
        asked.emplace_back(plugin, id);
        return nullptr;
      });
  // Activating it makes it the one Toolkit::Active() returns, so the suites below reach its
  // lookups and not the fixture's.
  own.Activate();
  const PluginRef plugin = Forged<PluginRef>();
  char buffer[4];
  EXPECT_EQ(dialogs().Modal(plugin, "Any", 321, 0, nullptr, nullptr), 0);
  EXPECT_EQ(basic().GetIndexString(plugin, 100, 5, buffer, 4), kStatusNoResource);
  EXPECT_EQ(asked, (std::vector<std::pair<PluginRef, int>>{{plugin, 321}, {plugin, 105}}));
  EXPECT_EQ(Toolkit::Active(), &own);
  // Deactivating leaves no toolkit active rather than going back to the fixture's, hence the
  // explicit reactivation after it.
  own.Deactivate();
  EXPECT_EQ(Toolkit::Active(), nullptr);
  toolkit_.Activate();
}

TEST_F(ModalTest, TemplateItemsComeFirstInPixels) {
  toolkit_.Scripts().SetScript(fake::kAboutDialogName, {Action::Call([&](Dialog& dialog) {
                                 ASSERT_EQ(dialog.Items().size(), 3u);
                                 EXPECT_EQ(dialog.Title(), "Fake Plug-in About");
                                 const Item& ok = *dialog.Items()[0];
                                 EXPECT_EQ(ok.Id(), 1);
                                 EXPECT_EQ(ok.Type(), kItemTextPushButton);
                                 EXPECT_EQ(ok.Text(), "&OK");
                                 // x 125, y 148, 40 x 14 dialog units: edges 125 * 6/4, 148 * 13/8,
                                 // 165 * 6/4, 162 * 13/8
                                 EXPECT_TRUE(RectIs(ok.Rect(), {187, 240, 247, 263}));
                                 EXPECT_TRUE(RectIs(dialog.Find(3)->Rect(), {13, 11, 394, 56}));
                                 EXPECT_EQ(dialog.Find(4)->Type(), "ADM Frame Type");
                                 EXPECT_TRUE(RectIs(dialog.Find(4)->Rect(), {15, 16, 42, 48}));
                                 // 299 x 167 dialog units = 448 x 271 pixels, centred on 1280 x
                                 // 1024
                                 EXPECT_TRUE(RectIs(dialog.Bounds(), {416, 376, 864, 647}));
                               })});
  EXPECT_EQ(
      dialogs().Modal(kPlugin, fake::kAboutDialogName, fake::kAboutDialogId, 0, nullptr, nullptr),
      kDialogOkItem);
  // The About script has no end action, so the run ends with Enter (OK).
  EXPECT_EQ(toolkit_.Runs().back().items[1], (ItemText{3, "The fake filter."}));
}

// Four bad items are appended: an unknown type, a repeat of ID 3, a negative width, and an x of 1
// << 30. Each is left out and reported once, in template order, so the run still records only the
// three good items.
TEST_F(ModalTest, TemplateItemsTheToolkitCannotTakeAreLeftOutAndReported) {
  DialogTemplate& about = templates_[fake::kAboutDialogId];
  about.items.push_back({7, "ADM Dial Type", false, {0, 0, 5, 5}, ""});
  about.items.push_back({3, kItemTextStatic, false, {0, 0, 5, 5}, "again"});
  about.items.push_back({8, kItemTextStatic, false, {0, 0, -5, 5}, ""});
  about.items.push_back({9, kItemTextStatic, false, {1 << 30, 0, 5, 5}, ""});
  EXPECT_EQ(dialogs().Modal(kPlugin, "About", fake::kAboutDialogId, 0, nullptr, nullptr),
            kDialogOkItem);
  EXPECT_EQ(toolkit_.Runs().back().items.size(), 3u);
  // kItemTextStatic is reported by its type text, "ADM Text Static Type".
  EXPECT_EQ(TakeComplaints(),
            (std::vector<std::string>{
                "template 16050: item 7 (ADM Dial Type) has an unknown type",
                "template 16050: item 3 (ADM Text Static Type) repeats an ID",
                "template 16050: item 8 (ADM Text Static Type) has a malformed rectangle",
                "template 16050: item 9 (ADM Text Static Type) has a malformed rectangle"}));
}

TEST_F(ModalTest, ATemplateOfMalformedSizeIsNoDialog) {
  // A negative width alone makes the whole template unusable: Modal answers 0 with one complaint,
  // and no run is recorded.
  templates_[fake::kAboutDialogId].width = -1;
  EXPECT_EQ(dialogs().Modal(kPlugin, "About", fake::kAboutDialogId, 0, nullptr, nullptr), 0);
  EXPECT_EQ(TakeComplaints(), std::vector<std::string>{"template 16050 has a malformed size"});
}

// Clicking About makes the fake plug-in open the About dialog while the filter dialog is still
// running. The About script keeps its handle and cancels. Back in the outer dialog, its items
// still resolve, but the inner handle now yields null for user data and items.
TEST_F(ModalTest, ADialogOpenedFromAnotherRunsInsideIt) {
  DialogRef inner = nullptr;
  toolkit_.Scripts().SetScript(
      fake::kAboutDialogName,
      {Action::Call([&](Dialog& about) { inner = Ref(about); }), Action::Cancel()});
  bool outerStillLive = false;
  EXPECT_EQ(RunFilter({Action::Click(fake::kAbout), Action::Call([&](Dialog& outer) {
                         outerStillLive = items().GetDialog(Ref(outer, fake::kAngle)) == Ref(outer);
                         // the finished inner dialog's handle is stale now
                         EXPECT_EQ(dialogs().GetUserData(inner), nullptr);
                         EXPECT_EQ(dialogs().GetItem(inner, 1), nullptr);
                       })}),
            kDialogOkItem);
  // The About dialog has no Cancel item: Escape ends it with Cancel all the same.
  EXPECT_EQ(params_.aboutResult, kDialogCancelItem);
  EXPECT_TRUE(outerStillLive);
  // Runs are recorded in the order they finish, so the inner About run comes first. The filter
  // ends with OK because its script is used up and Enter is pressed.
  ASSERT_EQ(toolkit_.Runs().size(), 2u);
  EXPECT_EQ(toolkit_.Runs()[0].name, fake::kAboutDialogName);
  EXPECT_EQ(toolkit_.Runs()[0].endedWith, kDialogCancelItem);
  EXPECT_EQ(toolkit_.Runs()[1].name, fake::kFilterDialogName);
  EXPECT_EQ(toolkit_.Runs()[1].endedWith, kDialogOkItem);
}

TEST_F(ModalTest, ANestedDialogWithoutAScriptIsAcceptedWithEnter) {
  // With no script for About, the nested run ends with Enter (OK). The outer script then cancels
  // the filter.
  EXPECT_EQ(RunFilter({Action::Click(fake::kAbout), Action::Cancel()}), kDialogCancelItem);
  EXPECT_EQ(params_.aboutResult, kDialogOkItem);
}

// One GetIndexString call: the string looked up is listId + index, and text is what the buffer
// must hold afterwards.
struct StringCase {
  int32_t listId;
  int32_t index;
  int32_t maxLength;
  const char* text;
  Status status = kStatusOk;  // kStatusNoResource when the plug-in has no such string
};

// Lets gtest name each case in failure output instead of dumping raw bytes.
void PrintTo(const StringCase& c, std::ostream* os) {
  *os << c.listId << " + " << c.index << ", maxLength " << c.maxLength;
}

class IndexStringTest : public ToolkitTest, public ::testing::WithParamInterface<StringCase> {};

// The buffer is pre-filled with '#' so the last check can see that nothing is written past the
// terminating NUL. For example, maxLength 4 on "Not enough memory." leaves "Not" plus NUL.
// maxLength 1 leaves only the NUL. A missing string still leaves an empty string.
TEST_P(IndexStringTest, CopiesAtMostMaxLengthMinusOneCharacters) {
  char buffer[64];
  std::memset(buffer, '#', sizeof buffer);
  const StringCase& c = GetParam();
  EXPECT_EQ(basic().GetIndexString(kPlugin, c.listId, c.index, buffer, c.maxLength), c.status);
  EXPECT_STREQ(buffer, c.text);
  EXPECT_EQ(buffer[std::strlen(c.text) + 1], '#');
}

// 16050 + 2 and 16051 + 0 name strings the fixture holds. 16050 + 13 names none. 2147483647 +
// 16050 lies beyond the int32 range, and that call also answers kStatusNoResource.
INSTANTIATE_TEST_SUITE_P(
    Cases, IndexStringTest,
    ::testing::Values(StringCase{16050, 2, 64, "Not enough memory."},
                      StringCase{16050, 1, 64, "-108"}, StringCase{16051, 0, 64, "-108"},
                      StringCase{16050, 2, 4, "Not"}, StringCase{16050, 1, 5, "-108"},
                      StringCase{16050, 1, 1, ""}, StringCase{16050, 13, 64, "", kStatusNoResource},
                      StringCase{2147483647, 16050, 64, "", kStatusNoResource}));

// A null buffer or a maxLength of 0 is refused, and with maxLength 0 the buffer is left untouched,
// not even given a NUL.
TEST_F(ModalTest, GetIndexStringRefusesABadBuffer) {
  char buffer[4] = "xyz";
  EXPECT_EQ(basic().GetIndexString(kPlugin, 16050, 1, nullptr, 64), kStatusBadParameter);
  EXPECT_EQ(basic().GetIndexString(kPlugin, 16050, 1, buffer, 0), kStatusBadParameter);
  EXPECT_STREQ(buffer, "xyz");
}

// A null alert is not recorded as an alert; it only adds a complaint. ClearRecords empties the
// recorded alerts.
TEST_F(ModalTest, ErrorAlertsAreRecorded) {
  basic().ErrorAlert("Something went wrong.");
  basic().ErrorAlert(nullptr);
  EXPECT_EQ(toolkit_.Alerts(), std::vector<std::string>{"Something went wrong."});
  EXPECT_EQ(TakeComplaints(), std::vector<std::string>{"ErrorAlert: null text"});
  toolkit_.ClearRecords();
  EXPECT_TRUE(toolkit_.Alerts().empty());
}

}  // namespace
}  // namespace host::dialog
