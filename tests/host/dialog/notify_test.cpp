// Notify procedures: SendNotify runs them at once, DefaultNotify ends the dialog for OK and
// Cancel, and the notifier carries its type.
#include "toolkit_fixture.h"

namespace host::dialog {
namespace {

// Notify procedures are plain function pointers, so what they see is kept in a static vector. The
// constructor clears it so each test starts empty.
class NotifyTest : public ToolkitTest {
 protected:
  // What the recording procedure saw.
  static inline std::vector<std::string> seen;

  // Reads the notifier's type from the active toolkit's live notifiers, or "(no notifier)" if the
  // handle is not live there.
  static void API_CALL Record(ItemRef, NotifierRef notifier) {
    const Notifier* live = Toolkit::Active()->Live().notifiers.Find(notifier);
    seen.push_back(live ? live->type : "(no notifier)");
  }

  NotifyTest() { seen.clear(); }
};

// seen is filled before SendNotify returns, so the procedure runs inside the call and not later.
TEST_F(NotifyTest, SendNotifyRunsTheProcedureAtOnceWithItsNotifierType) {
  InFilterDialog([&](Dialog& dialog) {
    const ItemRef label = Ref(dialog, fake::kLabel);
    items().SetNotifyProc(label, Record);
    EXPECT_EQ(items().SendNotify(label, "Custom Notifier"), kStatusOk);
    EXPECT_EQ(seen, std::vector<std::string>{"Custom Notifier"});
    items().SendNotify(label, kUserChangedNotifier);
    EXPECT_EQ(seen.back(), kUserChangedNotifier);
  });
}

// A scripted click on the preview item reaches the item's procedure with kUserChangedNotifier.
TEST_F(NotifyTest, UserActionsNotifyWithTheUserChangedNotifier) {
  RunFilter({Action::Call([&](Dialog& dialog) {
               items().SetNotifyProc(Ref(dialog, fake::kPreview), Record);
             }),
             Action::Click(fake::kPreview)});
  EXPECT_EQ(seen, std::vector<std::string>{kUserChangedNotifier});
}

// After SendNotify returns, the handle the procedure kept is no longer among the live notifiers.
TEST_F(NotifyTest, ANotifierLivesOnlyDuringItsCall) {
  static NotifierRef kept = nullptr;
  struct Keep {
    static void API_CALL Proc(ItemRef, NotifierRef notifier) { kept = notifier; }
  };
  InFilterDialog([&](Dialog& dialog) {
    const ItemRef label = Ref(dialog, fake::kLabel);
    items().SetNotifyProc(label, Keep::Proc);
    items().SendNotify(label, "Once");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(toolkit_.Live().notifiers.Find(kept), nullptr);
  });
}

// item is the item notified without a procedure, and ended is the item the dialog must end with.
struct DefaultCase {
  int item;
  int32_t ended;  // 0: the dialog goes on (and the exhausted script then presses Enter)
};

void PrintTo(const DefaultCase& c, std::ostream* os) { *os << "item " << c.item; }

class SendNotifyWithoutProcedureTest : public ToolkitTest,
                                       public ::testing::WithParamInterface<DefaultCase> {};

// EndedWith is read right after SendNotify, so the end is marked at once even though the run only
// stops later. Items that do not end the dialog let the script finish, and Enter then gives OK.
TEST_P(SendNotifyWithoutProcedureTest, RunsTheStandardReaction) {
  const int item = GetParam().item;
  bool goesOn = false;
  const int32_t result = RunFilter({Action::Call([&](Dialog& dialog) {
    const ItemRef ref = Ref(dialog, item);
    items().SetNotifyProc(ref, nullptr);
    items().SendNotify(ref, kUserChangedNotifier);
    goesOn = !dialog.EndedWith();
  })});
  EXPECT_EQ(goesOn, GetParam().ended == 0);
  EXPECT_EQ(result, GetParam().ended ? GetParam().ended : kDialogOkItem);
}

INSTANTIATE_TEST_SUITE_P(Cases, SendNotifyWithoutProcedureTest,
                         ::testing::Values(DefaultCase{fake::kOk, kDialogOkItem},
                                           DefaultCase{fake::kCancel, kDialogCancelItem},
                                           DefaultCase{fake::kAngle, 0},
                                           DefaultCase{fake::kAbout, 0}));

// The angle's default reaction does not end the dialog. Cancel then ends it, and the later OK does
// not replace that end. Items still answer until control goes back to the toolkit, and ending
// twice raises no driver error.
TEST_F(NotifyTest, DefaultNotifyEndsWithOkOrCancelAndTheFirstEndCounts) {
  EXPECT_EQ(RunFilter({Action::Call([&](Dialog& dialog) {
              items().DefaultNotify(Ref(dialog, fake::kAngle), nullptr);
              EXPECT_FALSE(dialog.EndedWith());
              EXPECT_EQ(items().DefaultNotify(Ref(dialog, fake::kCancel), nullptr), kStatusOk);
              items().DefaultNotify(Ref(dialog, fake::kOk), nullptr);
              // The dialog ends when control returns to the toolkit; the item is still there.
              EXPECT_EQ(items().GetBooleanValue(Ref(dialog, fake::kPreview)), 1);
            })}),
            kDialogCancelItem);
  EXPECT_TRUE(toolkit_.DriverErrors().empty());
}

// Init creates an item with ID 2 and notifies it without a procedure. Its default reaction ends
// the dialog with Cancel before the script starts, so the Call action never runs.
TEST_F(NotifyTest, ADialogEndedDuringSetUpIsNotDriven) {
  struct CancelAtOnce {
    static Status API_CALL Init(DialogRef dialog) {
      const IntRect rect = {0, 0, 10, 10};
      const ItemRef cancel =
          DialogSuite()->CreateItem(dialog, 2, kItemTextPushButton, &rect, nullptr, nullptr);
      ItemSuite()->SendNotify(cancel, kUserChangedNotifier);
      return kStatusOk;
    }
  };
  bool driven = false;
  EXPECT_EQ(RunBare(CancelAtOnce::Init, {Action::Call([&](Dialog&) { driven = true; })}),
            kDialogCancelItem);
  EXPECT_FALSE(driven);
}

TEST_F(NotifyTest, SendNotifyWithoutATypeIsRefused) {
  InFilterDialog([&](Dialog& dialog) {
    const ItemRef label = Ref(dialog, fake::kLabel);
    items().SetNotifyProc(label, Record);
    // A null notifier type is refused before the procedure runs, so seen stays empty.
    EXPECT_EQ(items().SendNotify(label, nullptr), kStatusBadParameter);
    EXPECT_TRUE(seen.empty());
  });
}

}  // namespace
}  // namespace host::dialog
