// CreateItem: new items of the known types, with unique IDs, and their init procedure.
#include "toolkit_fixture.h"

namespace host::dialog {
namespace {

using CreateItemTest = ToolkitTest;

TEST_F(CreateItemTest, MakesItemsOfEveryKnownTypeAfterTheOthers) {
  InFilterDialog([&](Dialog& dialog) {
    const IntRect rect = {1, 2, 3, 4};
    const char* types[] = {kItemSpinEdit,       kItemTextStatic,   kItemPopupList,
                           kItemTextPushButton, kItemTextCheckBox, kItemPicturePushButton,
                           kItemTextRadioButton};
    // IDs from 500 upward are clear of the filter dialog's own items, since each creation here
    // succeeds.
    int id = 500;
    for (const char* type : types) {
      const ItemRef item = dialogs().CreateItem(Ref(dialog), id, type, &rect, nullptr, nullptr);
      ASSERT_NE(item, nullptr) << type;
      EXPECT_EQ(dialogs().GetItem(Ref(dialog), id), item);
      EXPECT_EQ(items().GetDialog(item), Ref(dialog));
      // Each new item is appended after the dialog's existing items.
      EXPECT_EQ(dialog.Items().back()->Type(), type);
      ++id;
    }
  });
}

TEST_F(CreateItemTest, RefusesUnknownTypesTakenIdsAndBadRectangles) {
  InFilterDialog([&](Dialog& dialog) {
    const IntRect rect = {0, 0, 10, 10};
    // Swapping the first and third values makes the rectangle malformed.
    const IntRect inverted = {10, 0, 0, 10};
    const DialogRef d = Ref(dialog);
    const std::size_t before = dialog.Items().size();
    EXPECT_EQ(dialogs().CreateItem(d, 500, "ADM Dial Type", &rect, nullptr, nullptr), nullptr);
    // A type name outside the supported list is refused the same way as a made-up one.
    EXPECT_EQ(dialogs().CreateItem(d, 500, "ADM Frame Type", &rect, nullptr, nullptr), nullptr);
    // A null type is reported as null text, as the complaints below show.
    EXPECT_EQ(dialogs().CreateItem(d, 500, nullptr, &rect, nullptr, nullptr), nullptr);
    // kAngle already belongs to the filter dialog, so the ID is taken.
    EXPECT_EQ(dialogs().CreateItem(d, fake::kAngle, kItemTextStatic, &rect, nullptr, nullptr),
              nullptr);
    EXPECT_EQ(dialogs().CreateItem(d, 500, kItemTextStatic, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(dialogs().CreateItem(d, 500, kItemTextStatic, &inverted, nullptr, nullptr), nullptr);
    // No refused call may leave an item behind.
    EXPECT_EQ(dialog.Items().size(), before);
    // One complaint per refusal, in the order of the calls.
    EXPECT_EQ(TakeComplaints(),
              (std::vector<std::string>{
                  "CreateItem: unknown item type", "CreateItem: unknown item type",
                  "CreateItem: null text", "CreateItem: item ID already in use",
                  "CreateItem: null rectangle", "CreateItem: malformed rectangle"}));
  });
}

TEST_F(CreateItemTest, TheItemsInitProcedureRunsOnTheNewItem) {
  struct HideAtOnce {
    // The init procedure runs during creation, so an item hidden there is still hidden when
    // CreateItem returns.
    static Status API_CALL Init(ItemRef item) { return ItemSuite()->Show(item, 0); }
  };
  InFilterDialog([&](Dialog& dialog) {
    const IntRect rect = {0, 0, 10, 10};
    dialogs().CreateItem(Ref(dialog), 500, kItemTextStatic, &rect, HideAtOnce::Init, nullptr);
    EXPECT_FALSE(dialog.Find(500)->Shown());
  });
}

TEST_F(CreateItemTest, NewItemsStartWithTheToolkitsDefaults) {
  InFilterDialog([&](Dialog& dialog) {
    const IntRect rect = {0, 0, 10, 10};
    const ItemRef spin =
        dialogs().CreateItem(Ref(dialog), 500, kItemSpinEdit, &rect, nullptr, nullptr);
    const Item& item = *dialog.Find(500);
    EXPECT_TRUE(item.Shown());
    EXPECT_TRUE(item.Enabled());
    EXPECT_EQ(item.Font(), kFontDefault);
    EXPECT_EQ(item.Precision(), 0);
    // A spin edit starts with the text 0, which matches precision 0.
    EXPECT_EQ(item.Text(), "0");
    EXPECT_EQ(items().GetBooleanValue(spin), 0);
    // A very negative value is kept as it was set, so no default minimum clamps it.
    items().SetFloatValue(spin, -1e30f);
    EXPECT_EQ(items().GetFloatValue(spin), -1e30f);
  });
}

}  // namespace
}  // namespace host::dialog
