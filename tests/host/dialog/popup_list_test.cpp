// Popup lists through the list and entry suites: positions, IDs and the selected entry.
#include <algorithm>

#include "toolkit_fixture.h"

namespace host::dialog {
namespace {

// Adds helpers for making a popup list inside the open filter dialog and reading its entry texts.
class PopupListTest : public ToolkitTest {
 protected:
  // A new, empty popup list in the open dialog.
  ListRef NewList(Dialog& dialog) {
    // Creates popup item 300 in the dialog and returns the list behind it.
    const IntRect rect = {0, 0, 100, 20};
    const ItemRef popup =
        dialogs().CreateItem(Ref(dialog), 300, kItemPopupList, &rect, nullptr, nullptr);
    return items().GetList(popup);
  }

  // Goes through the list suite for the entry, then reads its text from the active toolkit's live
  // entries. "(none)" stands for an index IndexEntry does not resolve.
  static std::string TextAt(ListRef list, int index) {
    const EntryRef entry = ListSuite()->IndexEntry(list, index);
    return entry ? Toolkit::Active()->Live().entries.Find(entry)->Text() : "(none)";
  }
};

// The fake filter's placement popup has three entries whose IDs equal their positions. Its active
// entry is the one at params_.placement, and the item's own text is that entry's text.
TEST_F(PopupListTest, TheFilterSeesItsEntriesIdsAndChoice) {
  InFilterDialog([&](Dialog& dialog) {
    const ListRef list = items().GetList(Ref(dialog, fake::kPlacement));
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(entries().GetID(lists().IndexEntry(list, i)), i);
      EXPECT_EQ(TextAt(list, i), fake::kPlacementTexts[i]);
    }
    EXPECT_EQ(lists().GetActiveEntry(list), lists().IndexEntry(list, params_.placement));
    EXPECT_EQ(dialog.Find(fake::kPlacement)->Text(), fake::kPlacementTexts[params_.placement]);
  });
}

// The inserts build "b", then "a" before it, then "c" at index 2, which equals the size and so
// appends. Index 4 is past the end and -1 is negative. Both are refused with a complaint each and
// change nothing.
TEST_F(PopupListTest, InsertShiftsLaterEntriesAndRefusesPastTheEnd) {
  InFilterDialog([&](Dialog& dialog) {
    const ListRef list = NewList(dialog);
    const char* texts[] = {"b", "a", "c"};
    const int32_t at[] = {0, 0, 2};
    for (int i = 0; i < 3; ++i) entries().SetText(lists().InsertEntry(list, at[i]), texts[i]);
    EXPECT_EQ(lists().InsertEntry(list, 4), nullptr);
    EXPECT_EQ(lists().InsertEntry(list, -1), nullptr);
    EXPECT_EQ(TextAt(list, 0), "a");
    EXPECT_EQ(TextAt(list, 1), "b");
    EXPECT_EQ(TextAt(list, 2), "c");
    EXPECT_EQ(TextAt(list, 3), "(none)");
    EXPECT_EQ(TextAt(list, -1), "(none)");
    EXPECT_EQ(TakeComplaints(), (std::vector<std::string>{"InsertEntry: index out of range",
                                                          "InsertEntry: index out of range"}));
  });
}

// Selecting one entry clears any other selection, so after selecting entries 1, 2, then 1 again,
// only 1 (ID 11) is selected. The item's text follows the selected entry and is "" while none is
// selected. Select with 0 clears it.
TEST_F(PopupListTest, SelectingMakesTheOnlySelectedEntry) {
  InFilterDialog([&](Dialog& dialog) {
    const ListRef list = NewList(dialog);
    for (int i = 0; i < 3; ++i) {
      const EntryRef entry = lists().InsertEntry(list, i);
      entries().SetID(entry, 10 + i);
      entries().SetText(entry, i == 1 ? "middle" : "edge");
    }
    EXPECT_EQ(lists().GetActiveEntry(list), nullptr);
    EXPECT_EQ(dialog.Find(300)->Text(), "");
    entries().Select(lists().IndexEntry(list, 1), 1);
    entries().Select(lists().IndexEntry(list, 2), 1);
    EXPECT_EQ(entries().GetID(lists().GetActiveEntry(list)), 12);
    entries().Select(lists().IndexEntry(list, 1), 1);
    EXPECT_EQ(entries().GetID(lists().GetActiveEntry(list)), 11);
    EXPECT_EQ(dialog.Find(300)->Text(), "middle");
    const auto& all = dialog.Find(300)->GetList()->Entries();
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const auto& e) { return e->Selected(); }),
              1);
    entries().Select(lists().IndexEntry(list, 1), 0);
    EXPECT_EQ(lists().GetActiveEntry(list), nullptr);
  });
}

// Asking a spin edit for its list gives null and is not a complaint.
TEST_F(PopupListTest, OnlyPopupsHaveAList) {
  InFilterDialog([&](Dialog& dialog) {
    EXPECT_EQ(items().GetList(Ref(dialog, fake::kAngle)), nullptr);
    EXPECT_TRUE(TakeComplaints().empty());
  });
}

}  // namespace
}  // namespace host::dialog
