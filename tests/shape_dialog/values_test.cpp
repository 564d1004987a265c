// The common notify: every field read from its item whatever item called, the enabling rules,
// the zoom item.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "dialog_fixture.h"

namespace shape_dialog_test {
namespace {

using ValuesTest = DialogTest;

// Every item that the common notify reads, with its field.
const std::map<int, const char*> kReadItems = {
    {4, "coreRadius"},           {5, "outerRadius"},          {6, "centerX"},
    {7, "centerY"},              {8, "outerInHandleAngle"},   {9, "outerOutHandleAngle"},
    {10, "corePointAngle"},      {11, "coreHandleAngle"},     {12, "rotation"},
    {13, "shapeCount"},          {14, "scaleX"},              {15, "scaleY"},
    {16, "coreRadiusScale1"},    {17, "coreRadiusScale2"},    {18, "coreRadiusScale3"},
    {19, "coreRadiusScale4"},    {20, "outerRadiusScale1"},   {21, "outerRadiusScale2"},
    {22, "outerRadiusScale3"},   {23, "outerRadiusScale4"},   {30, "coreInDirection1"},
    {31, "coreOutDirection1"},   {32, "coreInDirection2"},    {33, "coreOutDirection2"},
    {34, "coreInDirection3"},    {35, "coreOutDirection3"},   {36, "coreInDirection4"},
    {37, "coreOutDirection4"},   {38, "outerInDirection1"},   {39, "outerOutDirection1"},
    {40, "outerInDirection2"},   {41, "outerOutDirection2"},  {42, "outerInDirection3"},
    {43, "outerOutDirection3"},  {44, "outerInDirection4"},   {45, "outerOutDirection4"},
    {46, "sketchShift"},         {47, "sketchWeight"},        {48, "sketchRepeats"},
    {51, "outerInterpolation"},  {52, "coreInterpolation"},   {120, "coreHandlesAtCenter"},
    {121, "outerHandlesAtCenter"}, {122, "createOuter1"},     {123, "createOuter2"},
    {124, "createOuter3"},       {125, "createOuter4"},       {126, "createCore1"},
    {127, "createCore2"},        {128, "createCore3"},        {129, "createCore4"},
    {130, "randomFill"},         {131, "randomFillSwatch"},   {132, "randomStroke"},
    {133, "randomCoreRadius"},   {134, "randomOuterRadius"},  {135, "randomAngle"},
    {136, "randomCreatePoints"}, {137, "randomWeight"},       {138, "randomOpacity"},
    {139, "randomStyle"},        {140, "randomScaling"},      {141, "symbolize"},
    {142, "randomCorner"},       {143, "randomWarp"},         {144, "randomJitterFill"},
    {145, "randomJitterStroke"}, {146, "randomJitterWeight"}, {147, "randomJitterCenter"},
    {148, "randomJitterScaling"}, {149, "linkCoreRadii"},     {150, "linkOuterRadii"},
    {151, "linkCoreDirections"}, {152, "linkOuterDirections"}, {153, "newLayer"},
    {154, "randomSketchShift"},  {155, "randomSketchWeight"}, {156, "randomShadowAngle"},
    {157, "randomShadowOpacity"}, {158, "halfShadow"},        {159, "randomShadowScale"},
    {160, "dropShadow"},         {24, "placementMode"},       {49, "sketchColorMode"},
    {53, "outerInterpolationTarget"}, {54, "coreInterpolationTarget"},
};

// Puts a new value into every read item without telling the plug-in, as the toolkit holds a
// value the user has changed.
void ChangeEveryItemQuietly(Dialog& dialog) {
  // n is the item's position in key order, since std::map sorts by id, and it makes the new values
  // differ from item to item.
  int n = 0;
  for (const auto& read : kReadItems) {
    Item& item = ItemOf(dialog, read.first);
    ++n;
    // Each check box is flipped, so its new state differs from what it showed.
    if (item.Is(kItemTextCheckBox)) {
      item.SetBooleanValue(!item.BooleanValue());
    } else if (List* list = item.GetList()) {
      // Entries 1 to 5 are chosen by position. For example, the placement popup, id 24 and 21st in
      // order, gets entry 1 + 21 % 5 = 2.
      const int index = 1 + n % 5;
      list->Select(*list->At(index), true);
    } else {
      // Whole-number items get 3 to 7 and the rest get n + 0.25, for example 1.25 at n 1. A
      // quarter is exact in float, so the exact comparison later can hold.
      item.SetValue(item.Precision() == 0 ? 3 + n % 5 : n + 0.25);
    }
  }
}

// Each row quietly changes every read item, then fires one notification from a single item,
// sometimes on a hidden page. Afterwards the record must match every item, so the notify reads all
// of them and not just the caller.
TEST_F(ValuesTest, ANotificationFromAnyItemReadsEveryItemIncludingHiddenPages) {
  struct Case {
    const char* what;
    int page;  // button to show the item's page first, or 0
    std::function<Action()> act;
  };
  // Buttons 102 to 104 bring up the page that holds the acting item. Rows with page 0 act on
  // Shuffle, Preview or a spin edit of the opening page.
  const Case cases[] = {
      {"Shuffle", 0, [] { return Action::Click(60); }},
      {"a spin edit of page 1", 0, [] { return Action::Type(10, "12"); }},
      {"Preview", 0, [] { return Action::SetBoolean(3, false); }},
      {"a check box of page 5", 104, [] { return Action::Click(153); }},
      {"the placement popup", 103, [] { return Action::Choose(24, 0); }},
      {"a direction factor", 102, [] { return Action::Type(38, "150"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Action> script;
    if (c.page) script.push_back(Action::Click(c.page));
    // The quiet change comes after the page switch, so the switch's own notification cannot read
    // the new values first.
    script.push_back(Action::Call([](Dialog& dialog) { ChangeEveryItemQuietly(dialog); }));
    script.push_back(c.act());
    script.push_back(Action::Call([&](Dialog& dialog) {
      for (const auto& [id, field] : kReadItems) {
        const Item& item = ItemOf(dialog, id);
        // A check box compares as 0 or 1, a popup as its active entry's id, and any other item as
        // its value.
        const double shown = item.Is(kItemTextCheckBox) ? item.BooleanValue()
                             : item.GetList()         ? item.GetList()->Active()->Id()
                                                      : item.Value();
        // Get looks the record field up by the name listed in kReadItems.
        EXPECT_EQ(Get(Params(), field), shown) << field;
      }
    }));
    OpenDialog(std::move(script));
    ExpectCleanRun();
  }
}

// Shuffle must leave every item's text as it was, while still causing one engine run with the
// preview marked active.
TEST_F(ValuesTest, ShuffleChangesNoItemAndRunsThePreviewAgain) {
  std::vector<std::string> before;
  OpenDialog({Action::Call([&](Dialog& dialog) {
                for (const auto& item : dialog.Items()) before.push_back(item->Text());
                StartCounting();
              }),
              Action::Click(60), Action::Call([&](Dialog& dialog) {
                std::vector<std::string> after;
                for (const auto& item : dialog.Items()) after.push_back(item->Text());
                EXPECT_EQ(after, before);
                EXPECT_EQ(EngineRuns(), 1);
                EXPECT_EQ(Params().previewActive, 1);
              })});
}

// With Preview off, a value set quietly in item 5 still reaches the record through Shuffle's
// notification. Yet no engine run happens, and both preview flags stay 0.
TEST_F(ValuesTest, WithPreviewOffANotificationReadsTheDialogAndLeavesTheDocument) {
  OpenDialog({Action::SetBoolean(3, false), Action::Call([&](Dialog& dialog) {
                ItemOf(dialog, 5).SetValue(123);
                StartCounting();
              }),
              Action::Click(60), Action::Call([&](Dialog&) {
                EXPECT_EQ(Params().outerRadius, 123.0f);
                EXPECT_EQ(Params().preview, 0);
                EXPECT_EQ(Params().previewActive, 0);
                EXPECT_EQ(EngineRuns(), 0);
              })});
}

// A record and the items that must then be enabled and disabled.
struct EnablingCase {
  std::string what;
  // Applied to the record after the defaults are filled and before the dialog opens.
  std::function<void(ShapeParams&)> set;
  std::vector<int> enabled, disabled;
};

// Enabling is checked only on opening. A nonzero interpolation, even a negative one, enables its
// target item, and a link leaves only the first item of its group enabled.
TEST_F(ValuesTest, EnablingRules) {
  using P = ShapeParams;
  std::vector<EnablingCase> cases = {
      {"no outer interpolation", [](P& p) { p.outerInterpolation = 0; }, {}, {53}},
      {"negative outer interpolation", [](P& p) { p.outerInterpolation = -0.25f; }, {53}, {}},
      {"outer interpolation", [](P& p) { p.outerInterpolation = 3; }, {53}, {}},
      {"no core interpolation", [](P& p) { p.coreInterpolation = 0; }, {}, {54}},
      {"core interpolation", [](P& p) { p.coreInterpolation = -40; }, {54}, {}},
      {"no drop shadow", [](P& p) { p.dropShadow = 0; }, {}, {156, 157, 158, 159}},
      {"drop shadow", [](P& p) { p.dropShadow = 1; }, {156, 157, 158, 159}, {}},
      {"no sketch", [](P& p) { p.sketchRepeats = 0; }, {}, {47, 46, 49, 154, 155}},
      {"sketch", [](P& p) { p.sketchRepeats = 4; }, {47, 46, 49, 154, 155}, {}},
      {"core radii linked", [](P& p) { p.linkCoreRadii = 1; }, {16}, {17, 18, 19}},
      {"core radii free", [](P& p) { p.linkCoreRadii = 0; }, {16, 17, 18, 19}, {}},
      {"outer radii linked", [](P& p) { p.linkOuterRadii = 1; }, {20}, {21, 22, 23}},
      {"outer radii free", [](P& p) { p.linkOuterRadii = 0; }, {20, 21, 22, 23}, {}},
      {"core directions linked", [](P& p) { p.linkCoreDirections = 1; }, {30},
       {31, 32, 33, 34, 35, 36, 37}},
      {"core directions free", [](P& p) { p.linkCoreDirections = 0; },
       {30, 31, 32, 33, 34, 35, 36, 37}, {}},
      {"outer directions linked", [](P& p) { p.linkOuterDirections = 1; }, {38},
       {39, 40, 41, 42, 43, 44, 45}},
      {"outer directions free", [](P& p) { p.linkOuterDirections = 0; },
       {38, 39, 40, 41, 42, 43, 44, 45}, {}},
  };
  // Items 6 (centerX) and 7 (centerY) by placement mode.
  const std::vector<int> centre[8][2] = {
      {{6, 7}, {}}, {{}, {6, 7}}, {{}, {6, 7}}, {{}, {6, 7}},
      {{7}, {6}},   {{6}, {7}},   {{}, {6, 7}}, {{}, {6, 7}}};
  // The table gives each placement mode its enabled and disabled centre items: mode 0 enables
  // both, 4 only centerY, 5 only centerX, and the rest neither.
  for (int mode = 0; mode < 8; ++mode)
    cases.push_back({"placement mode " + std::to_string(mode),
                     [mode](P& p) { p.placementMode = mode; }, centre[mode][0], centre[mode][1]});

  for (const EnablingCase& c : cases) {
    SCOPED_TRACE(c.what);
    const RealPoint viewCentre = session.Doc().Views()[0].centre;
    // Each row starts again from defaults at the view centre, so one row's change cannot carry
    // over into the next on the shared record.
    shape::FillShapeDefaults(Params(), viewCentre.h, viewCentre.v);
    c.set(Params());
    OpenDialog({Action::Call([&](Dialog& dialog) {
      for (int id : c.enabled) EXPECT_TRUE(ItemOf(dialog, id).Enabled()) << id;
      for (int id : c.disabled) EXPECT_FALSE(ItemOf(dialog, id).Enabled()) << id;
    })});
  }
}

TEST_F(ValuesTest, EnablingFollowsAChangeInTheDialog) {
  // Button 101 shows the page with item 53, which starts disabled. Typing -5 enables it, clicking
  // 149 links the core radii and disables item 17, and placement entry 5 enables only centerX.
  OpenDialog({Action::Click(101), Action::Call([&](Dialog& dialog) {
                EXPECT_FALSE(ItemOf(dialog, 53).Enabled());
              }),
              Action::Type(51, "-5"), Action::Call([&](Dialog& dialog) {
                EXPECT_TRUE(ItemOf(dialog, 53).Enabled());
              }),
              Action::Click(149), Action::Call([&](Dialog& dialog) {
                EXPECT_FALSE(ItemOf(dialog, 17).Enabled());
              }),
              Action::Click(103), Action::Choose(24, 5), Action::Call([&](Dialog& dialog) {
                EXPECT_TRUE(ItemOf(dialog, 6).Enabled());
                EXPECT_FALSE(ItemOf(dialog, 7).Enabled());
              })});
  ExpectCleanRun();
}

TEST_F(ValuesTest, APlacementModeWithNoEntryLeavesTheCentreItemsAsTheyWere) {
  // Mode 4 first enables only centerY. Then the popup loses its active entry and the record is set
  // to 8, beyond the table. After Shuffle's notification the record keeps 8, and both centre items
  // keep their mode-4 state.
  Params().placementMode = 4;
  OpenDialog({Action::Call([&](Dialog& dialog) {
                EXPECT_FALSE(ItemOf(dialog, 6).Enabled());
                EXPECT_TRUE(ItemOf(dialog, 7).Enabled());
                // The popup loses its choice and the record holds a mode it has no entry for.
                List& list = *ItemOf(dialog, 24).GetList();
                list.Select(*list.Active(), false);
                Params().placementMode = 8;
              }),
              Action::Click(60), Action::Call([&](Dialog& dialog) {
                EXPECT_EQ(Params().placementMode, 8);
                EXPECT_FALSE(ItemOf(dialog, 6).Enabled());
                EXPECT_TRUE(ItemOf(dialog, 7).Enabled());
              })});
}

TEST_F(ValuesTest, TheZoomItemSetsTheViewZoomAndNothingElse) {
  // Item 50 holds the zoom as a percentage: opening shows the stored 300 but leaves the view at 1,
  // and typing 250 sets the view zoom to 2.5 and the record to 250. No engine run or DefaultNotify
  // follows, so the quietly set item 4 is not read and coreRadius stays 50.
  Params().viewZoom = 300;
  OpenDialog({Action::Call([&](Dialog& dialog) {
                // Opening shows the stored zoom without applying it.
                EXPECT_EQ(ItemOf(dialog, 50).Value(), 300.0);
                EXPECT_EQ(session.Doc().Views()[0].zoom, 1.0f);
                ItemOf(dialog, 4).SetValue(99);  // not read by the zoom item
                StartCounting();
              }),
              Action::Type(50, "250"), Action::Call([&](Dialog&) {
                EXPECT_EQ(session.Doc().Views()[0].zoom, 2.5f);
                EXPECT_EQ(Params().viewZoom, 250.0f);
                EXPECT_EQ(Params().coreRadius, 50.0f);
                EXPECT_EQ(EngineRuns(), 0);
                EXPECT_EQ(Calls("DefaultNotify"), 0);
              }),
              Action::Cancel()});
  ExpectCleanRun();
}

}  // namespace
}  // namespace shape_dialog_test
