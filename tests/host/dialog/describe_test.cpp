// Describe: a dialog as JSON, for tests and --dump-dialog.
#include "host/dialog/describe.h"

#include "toolkit_fixture.h"

namespace host::dialog {
namespace {

using DescribeTest = ToolkitTest;

// Builds one item of each of five types, each left differently from a fresh item so the
// description shows it: a spin edit at 1.5 with 2 decimals, a checked box, a popup with its second
// entry selected, a hidden bold label and a disabled OK.
Status API_CALL BuildSmallDialog(DialogRef dialog) {
  const AdmDialogSuite& d = *DialogSuite();
  const AdmItemSuite& i = *ItemSuite();
  d.Size(dialog, 200, 100);
  const IntRect spinRect = {10, 10, 70, 30};
  const ItemRef spin = d.CreateItem(dialog, 4, kItemSpinEdit, &spinRect, nullptr, nullptr);
  i.SetMinFloatValue(spin, 0);
  i.SetMaxFloatValue(spin, 10);
  // Precision 2 is why the expected text for 1.5 is "1.50".
  i.SetPrecision(spin, 2);
  i.SetFloatValue(spin, 1.5f);
  const IntRect checkRect = {10, 40, 90, 54};
  const ItemRef check = d.CreateItem(dialog, 3, kItemTextCheckBox, &checkRect, nullptr, nullptr);
  i.SetText(check, "Preview");
  i.SetBooleanValue(check, 1);
  const IntRect popupRect = {100, 10, 190, 30};
  const ItemRef popup = d.CreateItem(dialog, 24, kItemPopupList, &popupRect, nullptr, nullptr);
  // The leading spaces are kept in the expected JSON, so entry text is reported untrimmed.
  const char* texts[] = {" One", " Two"};
  for (int32_t n = 0; n < 2; ++n) {
    const EntryRef entry = ListSuite()->InsertEntry(i.GetList(popup), n);
    EntrySuite()->SetText(entry, texts[n]);
    EntrySuite()->SetID(entry, n);
  }
  // Selecting the entry at index 1 makes the popup's reported text " Two".
  EntrySuite()->Select(ListSuite()->IndexEntry(i.GetList(popup), 1), 1);
  const IntRect labelRect = {100, 40, 190, 54};
  const ItemRef label = d.CreateItem(dialog, 40, kItemTextStatic, &labelRect, nullptr, nullptr);
  i.SetText(label, "Label");
  i.Show(label, 0);
  i.SetFont(label, kFontBold);
  const IntRect okRect = {100, 70, 190, 90};
  const ItemRef ok = d.CreateItem(dialog, 1, kItemTextPushButton, &okRect, nullptr, nullptr);
  i.SetText(ok, "OK");
  i.Enable(ok, 0);
  return kStatusOk;
}

// Items appear in creation order (4, 3, 24, 40, 1), not ID order; the name, resource ID and title
// come from the dialog RunBare opens.
TEST_F(DescribeTest, GivesSizeBoundsAndEveryItem) {
  nlohmann::json described;
  RunBare(BuildSmallDialog, {Action::Call([&](Dialog& dialog) { described = Describe(dialog); })});
  const auto expected = nlohmann::json::parse(R"({
    "name": "Bare", "resourceId": 16200, "title": "Bare Plug-in",
    "size": {"width": 200, "height": 100},
    "bounds": {"left": 492, "top": 410, "right": 692, "bottom": 510},
    "items": [
      {"id": 4, "type": "ADM Spin Edit Type", "rect": [10, 10, 70, 30], "shown": true,
       "enabled": true, "font": 0, "value": 1.5, "text": "1.50"},
      {"id": 3, "type": "ADM Text Check Box Type", "rect": [10, 40, 90, 54], "shown": true,
       "enabled": true, "font": 0, "value": true, "text": "Preview"},
      {"id": 24, "type": "ADM Popup List Type", "rect": [100, 10, 190, 30], "shown": true,
       "enabled": true, "font": 0, "text": " Two",
       "entries": [{"id": 0, "text": " One", "selected": false},
                   {"id": 1, "text": " Two", "selected": true}]},
      {"id": 40, "type": "ADM Text Static Type", "rect": [100, 40, 190, 54], "shown": false,
       "enabled": true, "font": 5, "text": "Label"},
      {"id": 1, "type": "ADM Text Push Button Type", "rect": [100, 70, 190, 90], "shown": true,
       "enabled": false, "font": 0, "text": "OK"}
    ]})");
  // On failure the whole description is printed with an indent of 2.
  EXPECT_EQ(described, expected) << described.dump(2);
}

TEST_F(DescribeTest, ValuesReadBackExactly) {
  nlohmann::json described;
  RunBare(BuildSmallDialog, {Action::Call([&](Dialog& dialog) {
            ItemSuite()->SetFloatValue(Ref(dialog, 4), 0.1f);
            // Dumping and parsing again checks the value as it is written out as text, not as it
            // is held in memory.
            described = nlohmann::json::parse(Describe(dialog).dump());
          })});
  // 0.1f has no exact decimal form, so this holds only if the written number narrows back to the
  // same float.
  EXPECT_EQ(static_cast<float>(described["items"][0]["value"].get<double>()), 0.1f);
  EXPECT_EQ(described["items"][0]["text"], "0.10");
}

}  // namespace
}  // namespace host::dialog
