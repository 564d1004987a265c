/*
 * Turns a dialog into JSON in the layout that describe.h gives. Describe walks the items in
 * creation order and adds "value" only for spin edits (a number) and for check boxes and radio
 * buttons (a boolean). DescribeForFrontEnd starts from Describe's output and walks its "items"
 * array alongside the dialog's items. The two must therefore keep the same order and count.
 */
#include "host/dialog/describe.h"

#include <cmath>

#include "host/dialog/item_label.h"

namespace host::dialog {

namespace {

nlohmann::json DescribeItem(const Item& item) {
  const IntRect& rect = item.Rect();
  nlohmann::json json = {
      {"id", item.Id()},
      {"type", item.Type()},
      {"rect", {rect.left, rect.top, rect.right, rect.bottom}},
      {"shown", item.Shown()},
      {"enabled", item.Enabled()},
      {"font", item.Font()},
  };
  if (item.Is(kItemSpinEdit)) {
    json["value"] = item.Value();
  } else if (item.Is(kItemTextCheckBox) || item.Is(kItemTextRadioButton)) {
    json["value"] = item.BooleanValue();
  }
  // Text() is used for every item, so a spin edit shows its formatted value and a popup list shows
  // its selected entry.
  json["text"] = item.Text();
  if (const List* list = item.GetList()) {
    nlohmann::json entries = nlohmann::json::array();
    for (const auto& entry : list->Entries()) {
      entries.push_back(
          {{"id", entry->Id()}, {"text", entry->Text()}, {"selected", entry->Selected()}});
    }
    json["entries"] = std::move(entries);
  }
  return json;
}

}  // namespace

nlohmann::json Describe(const Dialog& dialog) {
  nlohmann::json items = nlohmann::json::array();
  for (const auto& item : dialog.Items()) items.push_back(DescribeItem(*item));
  const IntRect& bounds = dialog.Bounds();
  return {
      {"name", dialog.Name()},
      {"resourceId", dialog.ResourceId()},
      {"title", dialog.Title()},
      {"size", {{"width", dialog.Width()}, {"height", dialog.Height()}}},
      {"bounds",
       {{"left", bounds.left},
        {"top", bounds.top},
        {"right", bounds.right},
        {"bottom", bounds.bottom}}},
      {"items", std::move(items)},
  };
}

nlohmann::json DescribeForFrontEnd(const Dialog& dialog, const FallbackName& unnamed) {
  nlohmann::json described = Describe(dialog);
  // Describe pushed one object per item in Items() order, so this iterator advances in step with
  // the loop and always points at the current item's object.
  auto json = described["items"].begin();
  for (const auto& item : dialog.Items()) {
    (*json)["label"] = AccessibleName(dialog, *item, unnamed);
    (*json)["tracking"] = item->TrackProcedure() != nullptr;
    if (item->Is(kItemSpinEdit)) {
      (*json)["precision"] = item->Precision();
      // An unbounded spin edit keeps infinite bounds, and those are left out because JSON has no
      // infinity.
      if (std::isfinite(item->Min())) (*json)["min"] = item->Min();
      if (std::isfinite(item->Max())) (*json)["max"] = item->Max();
    }
    ++json;
  }
  return described;
}

}  // namespace host::dialog
