// The warp dialog: its items and popups, its pages, reading every change into the record
// with the live preview, OK, and the zoom field.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "warp_fixture.h"

namespace warp_test {
namespace {

using DialogTest = WarpFilterTest;
using host::dialog::Item;

// Items shown only on the Warp page; items in none of the three sets, such as OK, Preview, the
// zoom field and the page buttons, stay shown on every page.
const std::set<int> kWarpPage = {4, 5, 6, 7, 36, 40, 41, 42, 43, 90, 91, 92, 93};
// The fidelity field and its label share screen space with Warp page items, which works only
// because one page is shown at a time.
const std::set<int> kOptionsPage = {70, 71, 8, 45, 75, 76, 77};
const std::set<int> kSettingsPage = {72, 73, 74};

struct ItemLayout {
  int id;
  const char* type;
  IntRect rect;
  const char* text;  // null: the item shows a value, checked elsewhere
};

// In the order of creation.
const std::vector<ItemLayout> kLayout = {
    {4, kItemSpinEdit, {150, 60, 210, 80}, nullptr},
    {5, kItemSpinEdit, {150, 82, 210, 102}, nullptr},
    {6, kItemSpinEdit, {150, 104, 210, 124}, nullptr},
    {7, kItemSpinEdit, {150, 126, 210, 146}, nullptr},
    {9, kItemSpinEdit, {280, 275, 340, 295}, nullptr},
    {8, kItemSpinEdit, {150, 115, 210, 135}, nullptr},
    {40, kItemTextStatic, {10, 60, 140, 80}, "Repeat warps"},
    {41, kItemTextStatic, {10, 82, 140, 102}, "Bend"},
    {42, kItemTextStatic, {10, 104, 140, 124}, "Horizontal distort"},
    {43, kItemTextStatic, {10, 126, 140, 146}, "Vertical distort"},
    {45, kItemTextStatic, {10, 115, 140, 135}, "Warp fidelity"},
    {35, kItemPopupList, {260, 240, 340, 260}, nullptr},
    {36, kItemPopupList, {10, 160, 160, 180}, nullptr},
    {1, kItemTextPushButton, {260, 10, 340, 30}, "OK"},
    {2, kItemTextPushButton, {260, 40, 340, 60}, "Cancel"},
    {30, kItemTextPushButton, {260, 70, 340, 90}, "Shuffle"},
    {31, kItemTextPushButton, {260, 100, 340, 120}, "Tumble"},
    {32, kItemTextPushButton, {260, 130, 340, 150}, "Tweak"},
    {33, kItemTextPushButton, {260, 160, 340, 180}, "Jitter"},
    {34, kItemTextPushButton, {260, 190, 340, 210}, "Boost"},
    {3, kItemTextCheckBox, {260, 220, 340, 234}, "Preview"},
    {70, kItemTextRadioButton, {10, 70, 220, 90}, "Horizontal warp"},
    {71, kItemTextRadioButton, {10, 91, 220, 111}, "Vertical warp"},
    {75, kItemTextCheckBox, {10, 140, 220, 154}, "Expand appearance"},
    {76, kItemTextCheckBox, {10, 157, 220, 171}, "Expand pattern"},
    {77, kItemTextCheckBox, {10, 174, 220, 188}, "Expand gradient"},
    {72, kItemTextCheckBox, {10, 60, 220, 74}, "Bend(R)"},
    {73, kItemTextCheckBox, {10, 77, 220, 91}, "Horizontal distort(R)"},
    {74, kItemTextCheckBox, {10, 94, 220, 108}, "Vertical distort(R)"},
    {60, kItemPicturePushButton, {10, 5, 60, 35}, ""},
    {61, kItemPicturePushButton, {80, 5, 130, 35}, ""},
    {62, kItemPicturePushButton, {150, 5, 200, 35}, ""},
    {63, kItemTextStatic, {10, 40, 79, 55}, "Warp"},
    {64, kItemTextStatic, {80, 40, 149, 55}, "Options"},
    {65, kItemTextStatic, {150, 40, 220, 55}, "Settings"},
    {90, kItemPicturePushButton, {220, 60, 240, 80}, ""},
    {91, kItemPicturePushButton, {220, 82, 240, 102}, ""},
    {92, kItemPicturePushButton, {220, 104, 240, 124}, ""},
    {93, kItemPicturePushButton, {220, 126, 240, 146}, ""},
};

// Which of the three pages' items are shown, and which page label is bold.
void ExpectPageShown(const Dialog& dialog, const std::set<int>& page, int boldLabel) {
  // Every item of every page is checked, and the group is matched by address, so page must be one
  // of the three set constants rather than a copy.
  for (const std::set<int>* group : {&kWarpPage, &kOptionsPage, &kSettingsPage}) {
    for (int id : *group) EXPECT_EQ(ItemIn(dialog, id).Shown(), group == &page) << "item " << id;
  }
  // Exactly one of the three page labels is bold: the label of the page passed in.
  for (int label : {63, 64, 65}) {
    EXPECT_EQ(ItemIn(dialog, label).Font(), label == boldLabel ? kFontBold : kFontDefault)
        << "label " << label;
  }
}

// When ids is given, each entry's id is appended in the same order as its text, so ids[i] belongs
// to texts[i].
std::vector<std::string> EntryTexts(const Item& popup, std::vector<int>* ids = nullptr) {
  std::vector<std::string> texts;
  for (const auto& entry : popup.GetList()->Entries()) {
    texts.push_back(entry->Text());
    if (ids) ids->push_back(entry->Id());
  }
  return texts;
}

// Items()[i] is compared against kLayout[i], so any added, removed or reordered item fails this
// test.
TEST_F(DialogTest, BuildsEveryItemInOrderOnTheSizedTemplate) {
  RunCommand({Look([&](Dialog& dialog) {
    EXPECT_EQ(dialog.Title(), "Morfle Plug-in");
    EXPECT_EQ(dialog.Width(), 350);
    EXPECT_EQ(dialog.Height(), 300);
    // Asserted rather than expected, so the loop never indexes past the dialog's items.
    ASSERT_EQ(dialog.Items().size(), kLayout.size());
    for (std::size_t i = 0; i < kLayout.size(); ++i) {
      const ItemLayout& want = kLayout[i];
      const Item& item = *dialog.Items()[i];
      SCOPED_TRACE("item " + std::to_string(want.id));
      EXPECT_EQ(item.Id(), want.id);
      EXPECT_EQ(item.Type(), want.type);
      EXPECT_EQ(std::vector<int>({item.Rect().left, item.Rect().top, item.Rect().right,
                                  item.Rect().bottom}),
                std::vector<int>({want.rect.left, want.rect.top, want.rect.right,
                                  want.rect.bottom}));
      // Picture buttons carry an empty text and are checked for it; a null text skips the check.
      if (want.text) {
        EXPECT_EQ(item.Text(), want.text);
      }
      // OK stays enabled, so that accepting the dialog ends it with item 1.
      EXPECT_TRUE(item.Enabled());
    }
  })});
}

TEST_F(DialogTest, NewRecordOpensOnTheWarpPageWithItsValues) {
  RunCommand({Look([&](Dialog& dialog) {
    ExpectPageShown(dialog, kWarpPage, 63);
    // Items that belong to no page, which must be shown whatever page is current.
    for (int always : {1, 2, 3, 9, 30, 31, 32, 33, 34, 35, 60, 61, 62, 63, 64, 65})
      EXPECT_TRUE(ItemIn(dialog, always).Shown()) << "item " << always;
    EXPECT_EQ(ItemIn(dialog, 4).Text(), "1");
    EXPECT_EQ(ItemIn(dialog, 5).Text(), "50.00");
    EXPECT_EQ(ItemIn(dialog, 6).Text(), "0.00");
    EXPECT_EQ(ItemIn(dialog, 7).Text(), "0.00");
    // The shown text follows each item's precision: fidelity has no decimals, so 50 shows as "50",
    // while bend shows "50.00".
    EXPECT_EQ(ItemIn(dialog, 8).Text(), "50");
    EXPECT_EQ(ItemIn(dialog, 9).Text(), "100.00");
    EXPECT_EQ(ItemIn(dialog, 36).Text(), "Random warp");
    EXPECT_EQ(ItemIn(dialog, 35).Text(), "Reset");
    EXPECT_TRUE(ItemIn(dialog, 3).BooleanValue());
    EXPECT_TRUE(ItemIn(dialog, 70).BooleanValue());
    EXPECT_FALSE(ItemIn(dialog, 71).BooleanValue());
    for (int box : {72, 73, 74, 75, 76, 77}) EXPECT_FALSE(ItemIn(dialog, box).BooleanValue());
  })});
}

TEST_F(DialogTest, SpinEditsTakeTheirRangesAndDecimals) {
  struct Format {
    int id;
    double min, max;
    int decimals;
  };
  // Each entry is id, minimum, maximum and decimals, matching the spin-edit items in the layout.
  const Format formats[] = {{4, 1, 10, 0},     {5, -100, 100, 2}, {6, -100, 100, 2},
                            {7, -100, 100, 2}, {8, 0, 100, 0},    {9, 1, 500, 2}};
  RunCommand({Look([&](Dialog& dialog) {
    for (const Format& f : formats) {
      const Item& item = ItemIn(dialog, f.id);
      EXPECT_EQ(item.Min(), f.min) << "item " << f.id;
      EXPECT_EQ(item.Max(), f.max) << "item " << f.id;
      EXPECT_EQ(item.Precision(), f.decimals) << "item " << f.id;
      EXPECT_EQ(item.Units(), kUnitsNone) << "item " << f.id;
    }
  })});
}

TEST_F(DialogTest, PopupsListTheStylesAndPresetsWithTheirIndexAsId) {
  // Style 12 is the thirteenth entry, since "Random warp" takes index 0, so the popup must show
  // "Fish eye".
  Record().warpStyle = 12;
  Record().presetIndex = 2;
  RunCommand({Look([&](Dialog& dialog) {
    std::vector<int> ids;
    EXPECT_EQ(EntryTexts(ItemIn(dialog, 36), &ids),
              std::vector<std::string>({"Random warp", "Arc", "Arc lower", "Arc upper", "Arch",
                                        "Bulge", "Shell lower", "Shell upper", "Flag", "Wave",
                                        "Fish", "Rise", "Fish eye", "Inflate", "Squeeze",
                                        "Twist"}));
    // Every style entry's id equals its position in the list.
    for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], int(i));
    ids.clear();
    EXPECT_EQ(EntryTexts(ItemIn(dialog, 35), &ids),
              std::vector<std::string>({"Reset", "Multiwarp", "MultiArc"}));
    EXPECT_EQ(ids, std::vector<int>({0, 1, 2}));
    EXPECT_EQ(ItemIn(dialog, 36).Text(), "Fish eye");
    EXPECT_EQ(ItemIn(dialog, 35).Text(), "MultiArc");
  })});
}

// The page stored in the record before opening, the items and bold label expected, and the page
// the record holds afterwards.
struct StoredPage {
  int currentPage;
  const std::set<int>* shown;
  int boldLabel;
  int pageAfter;
};

class OpeningPageTest : public WarpFilterTest, public testing::WithParamInterface<StoredPage> {};

TEST_P(OpeningPageTest, ShowsTheStoredPageAndPreviewsTwice) {
  Record().currentPage = GetParam().currentPage;
  RunCommand({Look([&](Dialog& dialog) {
    ExpectPageShown(dialog, *GetParam().shown, GetParam().boldLabel);
    EXPECT_EQ(Record().currentPage, GetParam().pageAfter);
    // Two notifications of the common procedure, each with Preview on: two preview passes.
    EXPECT_EQ(Calls("UndoChanges"), 2);
    EXPECT_EQ(Record().previewActive, 1);
  })});
}

// A stored page of 7 is outside 1 to 3, so the dialog falls back to the Warp page and writes 1
// back into the record.
INSTANTIATE_TEST_SUITE_P(Pages, OpeningPageTest,
                         testing::Values(StoredPage{1, &kWarpPage, 63, 1},
                                         StoredPage{2, &kOptionsPage, 64, 2},
                                         StoredPage{3, &kSettingsPage, 65, 3},
                                         StoredPage{7, &kWarpPage, 63, 1}));

// ForgetCalls resets the counts first, so after three page clicks no UndoChanges call proves that
// switching pages ran no preview pass.
TEST_F(DialogTest, PageButtonsSwitchPagesWithoutPreviewing) {
  RunCommand({
      ForgetCalls(),
      Action::Click(61),
      Look([&](Dialog& dialog) {
        ExpectPageShown(dialog, kOptionsPage, 64);
        EXPECT_EQ(Record().currentPage, 2);
      }),
      Action::Click(62),
      Look([&](Dialog& dialog) {
        ExpectPageShown(dialog, kSettingsPage, 65);
        EXPECT_EQ(Record().currentPage, 3);
      }),
      Action::Click(60),
      Look([&](Dialog& dialog) {
        ExpectPageShown(dialog, kWarpPage, 63);
        EXPECT_EQ(Record().currentPage, 1);
        EXPECT_EQ(Calls("UndoChanges"), 0);
      }),
      Action::Click(62),
  });
  // The page shown last is the page the dialog reopens on.
  EXPECT_EQ(Record().currentPage, 3);
}

// steps run after the set-up; field pulls one value out of the record as a double, so one test
// covers integer, float and combined switch fields.
struct ReadCase {
  const char* name;
  std::vector<Action> steps;
  std::function<double(const warp::WarpParams&)> field;
  double expected;
};

class ReadTest : public WarpFilterTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(ReadTest, EveryChangeIsReadIntoTheRecordAndPreviewed) {
  // Both flags are set inside the open dialog so the test can see the read reset runFromGo and
  // save the window bounds.
  std::vector<Action> script = {Look([&](Dialog&) {
    Record().runFromGo = 1;
    Record().boundsSaved = 0;
  })};
  script.insert(script.end(), GetParam().steps.begin(), GetParam().steps.end());
  // Counts are cleared after the case's own steps, so only the Shuffle pass is counted below.
  script.push_back(ForgetCalls());
  script.push_back(Action::Click(30));  // Shuffle re-reads the dialog and previews again
  script.push_back(Look([&](Dialog& dialog) {
    const warp::WarpParams& record = Record();
    EXPECT_DOUBLE_EQ(GetParam().field(record), GetParam().expected);
    EXPECT_EQ(record.runFromGo, 0);
    EXPECT_EQ(record.previewActive, 1);
    EXPECT_EQ(Calls("UndoChanges"), 1);
    EXPECT_EQ(record.boundsSaved, 1);
    // The saved bounds must be the dialog's bounds at that moment, field by field.
    EXPECT_EQ(std::vector<int>({record.savedBoundsLeft, record.savedBoundsTop,
                                record.savedBoundsRight, record.savedBoundsBottom}),
              std::vector<int>({dialog.Bounds().left, dialog.Bounds().top,
                                dialog.Bounds().right, dialog.Bounds().bottom}));
  }));
  RunCommand(std::move(script));
}

using P = warp::WarpParams;

// Switch cases click a page button first so that their items are shown before they are changed.
INSTANTIATE_TEST_SUITE_P(
    Items, ReadTest,
    testing::Values(
        ReadCase{"Repeat", {Action::Type(4, "7")}, [](const P& p) { return p.repeatCount; }, 7},
        ReadCase{"BendRoundedToTwoDecimals",
                 {Action::Type(5, "-12.346")},
                 [](const P& p) { return p.bend; },
                 double(-12.35f)},
        ReadCase{"HorizontalDistort",
                 {Action::Type(6, "33")},
                 [](const P& p) { return p.horizontalDistort; },
                 33},
        ReadCase{"VerticalDistort",
                 {Action::Type(7, "-100")},
                 [](const P& p) { return p.verticalDistort; },
                 -100},
        ReadCase{"Style", {Action::ChooseText(36, "Flag")}, [](const P& p) { return p.warpStyle; },
                 8},
        ReadCase{"VerticalWarpTurnsHorizontalOff",
                 {Action::Click(61), Action::SetBoolean(71, true)},
                 [](const P& p) { return 10 * p.verticalWarp + p.horizontalWarp; },
                 10},
        ReadCase{"Fidelity",
                 {Action::Click(61), Action::Type(8, "80")},
                 [](const P& p) { return p.fidelity; },
                 80},
        ReadCase{"ExpandSwitches",
                 {Action::Click(61), Action::SetBoolean(75, true), Action::SetBoolean(77, true)},
                 [](const P& p) {
                   // One digit per switch: 101 means appearance and gradient on, pattern off.
                   return 100 * p.expandAppearance + 10 * p.expandPattern + p.expandGradient;
                 },
                 101},
        ReadCase{"RandomSwitches",
                 {Action::Click(62), Action::SetBoolean(72, true), Action::SetBoolean(74, true)},
                 [](const P& p) {
                   // Same digit scheme for the three random switches: bend and vertical distort
                   // on, horizontal off.
                   return 100 * p.randomBend + 10 * p.randomHorizontalDistort +
                          p.randomVerticalDistort;
                 },
                 101}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// With Preview off a typed value still reaches the record, but no preview pass runs; turning
// Preview back on previews once at once.
TEST_F(DialogTest, PreviewOffStopsPreviewingAndOnResumes) {
  RunCommand({
      ForgetCalls(),
      Action::SetBoolean(3, false),
      Action::Type(5, "20"),
      Look([&](Dialog&) {
        EXPECT_EQ(Record().preview, 0);
        EXPECT_EQ(Record().previewActive, 0);
        EXPECT_EQ(Record().bend, 20.0f);
        EXPECT_EQ(Calls("UndoChanges"), 0);
      }),
      Action::SetBoolean(3, true),
      Look([&](Dialog&) {
        EXPECT_EQ(Record().previewActive, 1);
        EXPECT_EQ(Calls("UndoChanges"), 1);
      }),
  });
}

// The zoom item holds a percentage: typing 250 sets the front view's zoom to 2.5, while opening
// with 300 stored leaves the view at 1.
TEST_F(DialogTest, ZoomFieldZoomsTheFrontViewAtOnceWithoutPreviewing) {
  Record().viewZoom = 300.0f;
  RunCommand({
      // Opening shows the stored zoom but leaves the view as it is.
      Look([&](Dialog& dialog) {
        EXPECT_EQ(ItemIn(dialog, 9).Text(), "300.00");
        EXPECT_EQ(session.Doc().Views()[0].zoom, 1.0f);
      }),
      ForgetCalls(),
      Action::Type(9, "250"),
      Look([&](Dialog&) {
        EXPECT_EQ(Record().viewZoom, 250.0f);
        EXPECT_EQ(session.Doc().Views()[0].zoom, 2.5f);
        EXPECT_EQ(Calls("UndoChanges"), 0);
      }),
  });
}

// A saved 100, 50, 400, 300 places the window at 100, 50, and the dialog's own 350 by 300 size
// then gives right 450 and bottom 350.
TEST_F(DialogTest, OkSavesTheWindowAndTheNextOpeningRestoresIt) {
  warp::WarpParams& record = Record();
  record.boundsSaved = 1;
  record.savedBoundsLeft = 100;
  record.savedBoundsTop = 50;
  record.savedBoundsRight = 400;
  record.savedBoundsBottom = 300;
  const host::CommandResult result = RunCommand({
      // The saved rectangle places the window; the set-up then sizes it from its top-left.
      Look([&](Dialog& dialog) {
        EXPECT_EQ(dialog.Bounds().left, 100);
        EXPECT_EQ(dialog.Bounds().top, 50);
        EXPECT_EQ(dialog.Bounds().right, 450);
        EXPECT_EQ(dialog.Bounds().bottom, 350);
        // Clearing the saved window inside the dialog means any bounds found after OK can only
        // have been written by OK.
        record.boundsSaved = 0;
        record.savedBoundsLeft = 0;
      }),
      Action::Click(1),
  });
  // OK ends the parameter step with success status.
  EXPECT_EQ(result.getParameters, kStatusOk);
  EXPECT_EQ(record.boundsSaved, 1);
  EXPECT_EQ(std::vector<int>({record.savedBoundsLeft, record.savedBoundsTop,
                              record.savedBoundsRight, record.savedBoundsBottom}),
            std::vector<int>({100, 50, 450, 350}));
}

}  // namespace
}  // namespace warp_test
