// Every operation refuses null, forged and stale handles, and arguments it cannot take, with a
// status (or its documented 0 / null) and a complaint to the call gate; none dereferences them.
#include <functional>

#include "toolkit_fixture.h"

namespace host::dialog {
namespace {

// The handles a call is given, one of each kind.
struct Bad {
  DialogRef d;
  ItemRef i;
  ListRef l;
  EntryRef e;
  TrackerRef t;
};

// One call with bad handles; true when it answered as refused.
struct BadCall {
  const char* name;
  // Runs the call with the handles it needs and tells whether it answered as refused: kBad for
  // calls that return a status, 0 or null for getters and creators.
  std::function<bool(const Bad&)> refused;
};

// These are called inside the table's lambdas, so each suite is looked up when a check runs, not
// when the table is built at static initialisation.
const AdmDialogSuite& D() { return *DialogSuite(); }
const AdmItemSuite& I() { return *ItemSuite(); }
const AdmListSuite& L() { return *ListSuite(); }
const AdmEntrySuite& E() { return *EntrySuite(); }
const AdmTrackerSuite& T() { return *TrackerSuite(); }
constexpr Status kBad = kStatusBadParameter;

// Each name must match the prefix its operation puts on its complaint, because ExpectAllRefused
// checks that prefix. The entry suite's SetText is listed as SetEntryText, the name its complaints
// carry, so that it is told apart from the item's SetText.
const BadCall kBadCalls[] = {
    {"GetUserData", [](const Bad& b) { return !D().GetUserData(b.d); }},
    {"GetItem", [](const Bad& b) { return !D().GetItem(b.d, 1); }},
    {"CreateItem",
     [](const Bad& b) {
       // A well-formed rectangle, so any refusal can come only from the dialog handle.
       const IntRect rect = {0, 0, 1, 1};
       return !D().CreateItem(b.d, 500, kItemTextStatic, &rect, nullptr, nullptr);
     }},
    {"Size", [](const Bad& b) { return D().Size(b.d, 5, 5) == kBad; }},
    {"GetBoundsRect",
     [](const Bad& b) {
       IntRect rect;
       // The out rectangle is a real one, so only the dialog handle can cause the refusal.
       return D().GetBoundsRect(b.d, &rect) == kBad;
     }},
    {"SetBoundsRect",
     [](const Bad& b) {
       const IntRect rect = {0, 0, 1, 1};
       // A well-formed rectangle again, leaving the handle as the only fault.
       return D().SetBoundsRect(b.d, &rect) == kBad;
     }},
    {"SetNotifyProc", [](const Bad& b) { return I().SetNotifyProc(b.i, nullptr) == kBad; }},
    {"DefaultNotify", [](const Bad& b) { return I().DefaultNotify(b.i, nullptr) == kBad; }},
    {"SendNotify", [](const Bad& b) { return I().SendNotify(b.i, "x") == kBad; }},
    {"SetTrackProc", [](const Bad& b) { return I().SetTrackProc(b.i, nullptr) == kBad; }},
    {"DefaultTrack", [](const Bad& b) { return I().DefaultTrack(b.i, nullptr) == 0; }},
    {"GetDialog", [](const Bad& b) { return !I().GetDialog(b.i); }},
    {"GetList", [](const Bad& b) { return !I().GetList(b.i); }},
    {"Show", [](const Bad& b) { return I().Show(b.i, 1) == kBad; }},
    {"Enable", [](const Bad& b) { return I().Enable(b.i, 1) == kBad; }},
    {"SetFont", [](const Bad& b) { return I().SetFont(b.i, kFontBold) == kBad; }},
    {"SetText", [](const Bad& b) { return I().SetText(b.i, "x") == kBad; }},
    {"SetUnits", [](const Bad& b) { return I().SetUnits(b.i, 0) == kBad; }},
    {"SetPrecision", [](const Bad& b) { return I().SetPrecision(b.i, 2) == kBad; }},
    {"SetBooleanValue", [](const Bad& b) { return I().SetBooleanValue(b.i, 1) == kBad; }},
    {"GetBooleanValue", [](const Bad& b) { return I().GetBooleanValue(b.i) == 0; }},
    {"SetIntegerValue", [](const Bad& b) { return I().SetIntegerValue(b.i, 1) == kBad; }},
    {"GetIntegerValue", [](const Bad& b) { return I().GetIntegerValue(b.i) == 0; }},
    {"SetFloatValue", [](const Bad& b) { return I().SetFloatValue(b.i, 1) == kBad; }},
    {"GetFloatValue", [](const Bad& b) { return I().GetFloatValue(b.i) == 0; }},
    {"SetMinIntegerValue", [](const Bad& b) { return I().SetMinIntegerValue(b.i, 1) == kBad; }},
    {"SetMaxIntegerValue", [](const Bad& b) { return I().SetMaxIntegerValue(b.i, 1) == kBad; }},
    {"SetMinFloatValue", [](const Bad& b) { return I().SetMinFloatValue(b.i, 1) == kBad; }},
    {"SetMaxFloatValue", [](const Bad& b) { return I().SetMaxFloatValue(b.i, 1) == kBad; }},
    {"InsertEntry", [](const Bad& b) { return !L().InsertEntry(b.l, 0); }},
    {"IndexEntry", [](const Bad& b) { return !L().IndexEntry(b.l, 0); }},
    {"GetActiveEntry", [](const Bad& b) { return !L().GetActiveEntry(b.l); }},
    {"SetID", [](const Bad& b) { return E().SetID(b.e, 1) == kBad; }},
    {"GetID", [](const Bad& b) { return E().GetID(b.e) == 0; }},
    {"SetEntryText", [](const Bad& b) { return E().SetText(b.e, "x") == kBad; }},
    {"Select", [](const Bad& b) { return E().Select(b.e, 1) == kBad; }},
    {"GetPoint",
     [](const Bad& b) {
       IntPoint point;
       // A real out point, so only the tracker handle is at fault.
       return T().GetPoint(b.t, &point) == kBad;
     }},
    {"GetModifiers", [](const Bad& b) { return T().GetModifiers(b.t) == 0; }},
};

// Runs every call in kBadCalls against one set of bad handles.
class BadHandlesTest : public ToolkitTest {
 protected:
  // Each call refuses the handles and complains once, under its operation name.
  void ExpectAllRefused(const Bad& bad, const char* why) {
    for (const BadCall& call : kBadCalls) {
      EXPECT_TRUE(call.refused(bad)) << call.name << ", " << why;
      // Taking the complaints also clears them, so each call is held to exactly one complaint of
      // its own.
      const auto complaints = TakeComplaints();
      ASSERT_EQ(complaints.size(), 1u) << call.name << ", " << why;
      // rfind at position 0 holds only when the complaint begins with the name followed by a colon
      // and a space.
      EXPECT_EQ(complaints[0].rfind(std::string(call.name) + ": ", 0), 0u) << complaints[0];
    }
  }
};

TEST_F(BadHandlesTest, ForgedHandlesAreRefused) {
  ExpectAllRefused({Forged<DialogRef>(), Forged<ItemRef>(), Forged<ListRef>(), Forged<EntryRef>(),
                    Forged<TrackerRef>()},
                   "forged");
}

TEST_F(BadHandlesTest, NullHandlesAreRefused) {
  // A null tracker means the current event, so a forged one stands in for it here.
  ExpectAllRefused({nullptr, nullptr, nullptr, nullptr, Forged<TrackerRef>()}, "null");
}

// The handles are taken inside the callback; once InFilterDialog returns, that dialog is finished,
// so every one of them is stale.
TEST_F(BadHandlesTest, HandlesOfAFinishedDialogAreStale) {
  DialogRef d = nullptr;
  ItemRef i = nullptr;
  ListRef l = nullptr;
  EntryRef e = nullptr;
  InFilterDialog([&](Dialog& dialog) {
    d = Ref(dialog);
    i = Ref(dialog, fake::kAngle);
    // The placement item holds a list, and its first entry gives a live entry handle.
    l = items().GetList(Ref(dialog, fake::kPlacement));
    e = lists().IndexEntry(l, 0);
  });
  ExpectAllRefused({d, i, l, e, Forged<TrackerRef>()}, "stale");
}

TEST_F(BadHandlesTest, HandlesOfOneKindAreNotTakenForAnother) {
  InFilterDialog([&](Dialog& dialog) {
    const ItemRef item = Ref(dialog, fake::kAngle);
    // An item handle cast to a dialog handle must be refused, as must a dialog handle cast to an
    // entry; each refusal complains once, hence two complaints.
    EXPECT_EQ(dialogs().GetUserData(reinterpret_cast<DialogRef>(item)), nullptr);
    EXPECT_EQ(entries().GetID(reinterpret_cast<EntryRef>(Ref(dialog))), 0);
    EXPECT_EQ(TakeComplaints().size(), 2u);
  });
}

TEST_F(BadHandlesTest, WithoutAnActiveToolkitEveryCallIsRefused) {
  InFilterDialog([&](Dialog& dialog) {
    const DialogRef d = Ref(dialog);
    const ItemRef i = Ref(dialog, fake::kPlacement);
    const ListRef l = items().GetList(i);
    const EntryRef e = lists().IndexEntry(l, 0);
    // The handles are still live, so the refusals that follow come only from the missing toolkit.
    toolkit_.Deactivate();
    // Here even a null tracker must be refused, because no toolkit is active.
    ExpectAllRefused({d, i, l, e, nullptr}, "inactive");
    char buffer[8];
    // Calls outside the item-level suites are refused as well: GetIndexString answers a status,
    // Modal answers 0.
    EXPECT_EQ(basic().GetIndexString(kPlugin, 16050, 1, buffer, 8), kStatusBadParameter);
    EXPECT_EQ(dialogs().Modal(kPlugin, "Nested", fake::kAboutDialogId, 0, nullptr, nullptr), 0);
    EXPECT_EQ(TakeComplaints(),
              (std::vector<std::string>{"GetIndexString: no dialog toolkit is active",
                                        "Modal: no dialog toolkit is active"}));
    // Reactivated before the callback returns, so the rest of InFilterDialog runs with an active
    // toolkit.
    toolkit_.Activate();
  });
}

// A bad argument paired with the exact complaint it must raise, tried on live handles so that only
// the argument is at fault.
struct ArgumentCase {
  const char* name;
  std::function<bool(DialogRef, ItemRef)> refused;  // on the live filter dialog and its angle
  const char* complaint;
};

// Lets gtest print a case by its name instead of by its bytes.
void PrintTo(const ArgumentCase& c, std::ostream* os) { *os << c.name; }

class BadArgumentTest : public ToolkitTest, public ::testing::WithParamInterface<ArgumentCase> {};

TEST_P(BadArgumentTest, IsRefusedOnLiveHandles) {
  InFilterDialog([&](Dialog& dialog) {
    EXPECT_TRUE(GetParam().refused(Ref(dialog), Ref(dialog, fake::kAngle)));
    EXPECT_EQ(TakeComplaints(), std::vector<std::string>{GetParam().complaint});
  });
}

// A null tracker stands for the current event, so in NullPoint only the null point is refused. The
// last lambda names each instantiated test after its case, so the case names must be unique and
// valid as test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadArgumentTest,
    ::testing::Values(
        ArgumentCase{"NullRect",
                     [](DialogRef d, ItemRef) { return D().SetBoundsRect(d, nullptr) == kBad; },
                     "SetBoundsRect: null rectangle"},
        ArgumentCase{"NullRectOut",
                     [](DialogRef d, ItemRef) { return D().GetBoundsRect(d, nullptr) == kBad; },
                     "GetBoundsRect: null rectangle"},
        ArgumentCase{"NullText",
                     [](DialogRef, ItemRef i) { return I().SetText(i, nullptr) == kBad; },
                     "SetText: null text"},
        ArgumentCase{"UnknownFont", [](DialogRef, ItemRef i) { return I().SetFont(i, 3) == kBad; },
                     "SetFont: unknown font"},
        ArgumentCase{"NullPoint",
                     [](DialogRef, ItemRef) { return T().GetPoint(nullptr, nullptr) == kBad; },
                     "GetPoint: null point"},
        ArgumentCase{"NullEntryText",
                     [](DialogRef d, ItemRef) {
                       // Fetches a live entry from the placement list, so only the null text can
                       // be refused.
                       const ListRef l = I().GetList(D().GetItem(d, fake::kPlacement));
                       return E().SetText(L().IndexEntry(l, 0), nullptr) == kBad;
                     },
                     "SetEntryText: null text"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace host::dialog
