// The five pages: which page a dialog opens on, what a page switch shows and hides, the bold
// page name, and the page kept in the record.
#include <gtest/gtest.h>

#include "dialog_fixture.h"

namespace shape_dialog_test {
namespace {

using PagesTest = DialogTest;

// Each case stores currentPage in the record, opens the dialog and checks the page it lands on.
// Values 1 to 5 open their own page. Any other value, such as 0, 9 or -3, opens page 1 and writes
// 1 back to the record. Page n's bold name is item 104 + n, so page 1 makes item 105 bold.
TEST_F(PagesTest, TheDialogOpensOnThePageOfCurrentPage) {
  struct Case {
    int currentPage;
    int opensOn;
  };
  // The last three cases fall outside 1..5 and must all land on page 1.
  const Case cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {0, 1}, {9, 1}, {-3, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("currentPage " + std::to_string(c.currentPage));
    Params().currentPage = c.currentPage;
    StartCounting();
    OpenDialog({Action::Call([&](Dialog& dialog) {
      EXPECT_EQ(ShownItems(dialog), ShownOnPage(c.opensOn));
      EXPECT_EQ(BoldItems(dialog), std::set<int>{104 + c.opensOn});
      EXPECT_EQ(Params().currentPage, c.opensOn);
      // One common notification (the first value item's), then the page switch.
      EXPECT_EQ(Calls("DefaultNotify"), 1);
      // Counting starts before the dialog opens, so these totals cover only the opening itself.
      EXPECT_EQ(Calls("SendNotify"), 2);
    })});
  }
}

TEST_F(PagesTest, EveryPageSwitchShowsOnePageAndThePagelessItemsWithOneBoldName) {
  // From every page to every page, the page already shown included.
  for (int from = 1; from <= 5; ++from) {
    for (int to = 1; to <= 5; ++to) {
      SCOPED_TRACE("from page " + std::to_string(from) + " to " + std::to_string(to));
      Params().currentPage = from;
      // Page buttons are items 100 to 104, so page n is reached by clicking item 99 + n; clicking
      // 102, for example, shows page 3.
      OpenDialog({Action::Click(99 + to), Action::Call([&](Dialog& dialog) {
                    EXPECT_EQ(ShownItems(dialog), ShownOnPage(to));
                    // A page switch shows that page's members plus exactly 20 items that belong to
                    // no page. Adding an item to no page or to every page breaks this count.
                    EXPECT_EQ(ShownItems(dialog).size(), kPageMembers[to - 1].size() + 20);
                    EXPECT_EQ(BoldItems(dialog), std::set<int>{104 + to});
                    EXPECT_EQ(Params().currentPage, to);
                  })});
    }
  }
  ExpectCleanRun();
}

TEST_F(PagesTest, APageSwitchReadsNothingAndRunsNoPreview) {
  Params();
  OpenDialog({Action::Call([&](Dialog& dialog) {
                // The new value sits in item 4 without any notification, so a page switch that
                // read the dialog would copy 77 into the record.
                ItemOf(dialog, 4).SetValue(77);  // shown, not yet reported to the plug-in
                StartCounting();
              }),
              Action::Click(102), Action::Call([&](Dialog&) {
                // coreRadius still holds 50, so the switch to page 3 did not read item 4. It also
                // ran no preview and queried no value.
                EXPECT_EQ(Params().coreRadius, 50.0f);
                EXPECT_EQ(EngineRuns(), 0);
                EXPECT_EQ(Calls("DefaultNotify"), 0);
                EXPECT_EQ(Calls("GetFloatValue"), 0);
              }),
              Action::Cancel()});
}

// Item 104 selects page 5, and OK stores 5. The second opening then starts on page 5 with item 109
// bold. The switch to page 3 in that opening is dropped by Cancel, so the record keeps 5.
TEST_F(PagesTest, ThePageChosenBeforeOkIsTheNextOpeningsPageAndCancelKeepsTheOldOne) {
  OpenDialog({Action::Click(104), Action::Ok()});
  EXPECT_EQ(Params().currentPage, 5);
  OpenDialog({Action::Call([&](Dialog& dialog) {
                EXPECT_EQ(ShownItems(dialog), ShownOnPage(5));
                EXPECT_EQ(BoldItems(dialog), std::set<int>{109});
              }),
              Action::Click(102), Action::Cancel()});
  EXPECT_EQ(Params().currentPage, 5);
}

// With sketchRepeats at 0, items 46 and 49 on page 4 start disabled. Typing 3 into item 48 enables
// them. The switch to page 1 and back to page 4 must not recompute or reset that enabled state.
TEST_F(PagesTest, APageSwitchLeavesTheEnabledStateAlone) {
  Params().sketchRepeats = 0;
  OpenDialog({Action::Click(103), Action::Call([&](Dialog& dialog) {
                EXPECT_TRUE(ItemOf(dialog, 46).Shown());
                EXPECT_FALSE(ItemOf(dialog, 46).Enabled());
                EXPECT_FALSE(ItemOf(dialog, 49).Enabled());
              }),
              Action::Type(48, "3"), Action::Click(100), Action::Click(103),
              Action::Call([&](Dialog& dialog) {
                EXPECT_TRUE(ItemOf(dialog, 46).Enabled());
                EXPECT_TRUE(ItemOf(dialog, 49).Enabled());
              })});
}

}  // namespace
}  // namespace shape_dialog_test
