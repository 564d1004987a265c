// The call gate stands before every toolkit operation: a fault injected there makes the
// operation fail with the fault's status and change nothing; operations are named as declared.
#include "toolkit_fixture.h"

namespace host::dialog {
namespace {

using FaultTest = ToolkitTest;

// A fault on the 2nd SetFloatValue call: the 1st succeeds, the 2nd fails and leaves 1.0, and the
// 3rd succeeds, so the fault fires once.
TEST_F(FaultTest, TheNthCallFailsOnceAndChangesNothing) {
  InFilterDialog([&](Dialog& dialog) {
    const ItemRef angle = Ref(dialog, fake::kAngle);
    gate_.AddFault({"SetFloatValue", 2, kStatusNoMemory});
    EXPECT_EQ(items().SetFloatValue(angle, 1.0f), kStatusOk);
    EXPECT_EQ(items().SetFloatValue(angle, 2.0f), kStatusNoMemory);
    EXPECT_EQ(items().GetFloatValue(angle), 1.0f);
    EXPECT_EQ(items().SetFloatValue(angle, 3.0f), kStatusOk);
    EXPECT_EQ(items().GetFloatValue(angle), 3.0f);
  });
}

// Under a fault GetItem answers null and GetBooleanValue answers 0; the final GetItem succeeds
// because its fault was used up.
TEST_F(FaultTest, GettersAnswerTheirFailureValue) {
  InFilterDialog([&](Dialog& dialog) {
    gate_.AddFault({"GetItem", 1, kStatusBadParameter});
    gate_.AddFault({"GetBooleanValue", 1, kStatusBadParameter});
    gate_.AddFault({"GetModifiers", 1, kStatusBadParameter});
    EXPECT_EQ(dialogs().GetItem(Ref(dialog), fake::kPreview), nullptr);
    EXPECT_EQ(items().GetBooleanValue(Ref(dialog, fake::kPreview)), 0);
    toolkit_.Track(*dialog.Find(fake::kLabel), {0x10, {0, 0}});
    EXPECT_EQ(trackers().GetModifiers(nullptr), 0);
    EXPECT_EQ(dialogs().GetItem(Ref(dialog), fake::kPreview), Ref(dialog, fake::kPreview));
  });
}

// A failed Modal answers 0 and records no run; the next run is unaffected.
TEST_F(FaultTest, AFailedModalRunsNoDialog) {
  gate_.AddFault({"Modal", 1, kStatusNoMemory});
  EXPECT_EQ(RunFilter({}), 0);
  EXPECT_TRUE(toolkit_.Runs().empty());
  EXPECT_EQ(RunFilter({}), kDialogOkItem);
}

// Entry text counts as "SetEntryText", separate from item "SetText", so a fault on one leaves the
// other working.
TEST_F(FaultTest, EntryTextAndItemTextAreTwoOperations) {
  InFilterDialog([&](Dialog& dialog) {
    gate_.AddFault({"SetEntryText", 1, kStatusNoMemory});
    const ListRef list = items().GetList(Ref(dialog, fake::kPlacement));
    EXPECT_EQ(items().SetText(Ref(dialog, fake::kLabel), "Tilt"), kStatusOk);
    EXPECT_EQ(entries().SetText(lists().IndexEntry(list, 0), "Middle"), kStatusNoMemory);
    EXPECT_EQ(dialog.Find(fake::kLabel)->Text(), "Tilt");
    EXPECT_EQ(dialog.Find(fake::kPlacement)->GetList()->At(0)->Text(), fake::kPlacementTexts[0]);
  });
}

// One empty-script run: 3 spins, a label, 7 clickables, the pick button and the popup make 13
// items; the label plus 6 texted clickables make 7 SetText calls; only the angle and zoom use
// SetFloatValue.
TEST_F(FaultTest, TheGateSeesEveryOperationUnderItsName) {
  gate_.SetLogging(true);
  RunFilter({});
  EXPECT_EQ(gate_.CountOf("Modal"), 1);
  EXPECT_EQ(gate_.CountOf("CreateItem"), 13);
  EXPECT_EQ(gate_.CountOf("InsertEntry"), 3);
  EXPECT_EQ(gate_.CountOf("SetEntryText"), 3);
  EXPECT_EQ(gate_.CountOf("SetText"), 7);
  EXPECT_EQ(gate_.CountOf("SetFloatValue"), 2);
  EXPECT_EQ(gate_.CountOf("DefaultNotify"), 1);
  EXPECT_EQ(gate_.CountOf("GetBoundsRect"), 1);
}

TEST_F(FaultTest, AFaultDuringSetUpLeavesTheItemAsItWas) {
  // Spins are created angle first and zoom second, so this fault hits the zoom's value.
  gate_.AddFault({"SetFloatValue", 2, kStatusNoMemory});
  RunFilter({});
  // The second value set is the zoom's: it keeps its default, clamped to its minimum.
  EXPECT_EQ(toolkit_.Runs().back().items[1], (ItemText{fake::kZoom, "1.00"}));
}

}  // namespace
}  // namespace host::dialog
