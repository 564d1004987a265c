/*
 * Implements a filter plug-in that reaches the dialog toolkit only through the suite tables stored
 * by UseSuites, so UseSuites must run before any other call here. RunFilterDialog opens a modal
 * dialog whose user data is the caller's Params. InitFilterDialog builds every item from the
 * kSpins and kClickables tables and from that Params. The notify and track procedures then read
 * item state back into the same Params through the dialog's user data, so one Params carries
 * values from one run of the dialog to the next.
 */
#include "fake_plugin.h"

namespace fake {

namespace {

// Holds a copy of the tables handed to UseSuites; every procedure below reads it.
Suites suites;

// Valid only for the filter dialog, whose user data is the Params passed to Modal; the About
// dialog is opened with nullptr user data, so its procedures must not call this.
Params& ParamsOf(DialogRef dialog) {
  return *static_cast<Params*>(suites.dialog->GetUserData(dialog));
}

ItemRef ItemIn(DialogRef dialog, int32_t id) { return suites.dialog->GetItem(dialog, id); }

ItemRef Sibling(ItemRef item, int32_t id) { return ItemIn(suites.item->GetDialog(item), id); }

// DefaultNotify runs first so the item's own change is applied before every value item is read
// back into params; because entry IDs equal their indexes, the active entry's ID is also the
// placement index.
void API_CALL OnValueChanged(ItemRef item, NotifierRef notifier) {
  suites.item->DefaultNotify(item, notifier);
  const DialogRef dialog = suites.item->GetDialog(item);
  Params& params = ParamsOf(dialog);
  params.angle = suites.item->GetFloatValue(ItemIn(dialog, kAngle));
  params.zoom = suites.item->GetFloatValue(ItemIn(dialog, kZoom));
  // kCount is an integer spin edit, so it is read with GetIntegerValue rather than GetFloatValue.
  params.count = suites.item->GetIntegerValue(ItemIn(dialog, kCount));
  params.preview = suites.item->GetBooleanValue(ItemIn(dialog, kPreview));
  params.horizontal = suites.item->GetBooleanValue(ItemIn(dialog, kHorizontal));
  params.vertical = suites.item->GetBooleanValue(ItemIn(dialog, kVertical));
  const ListRef placement = suites.item->GetList(ItemIn(dialog, kPlacement));
  params.placement = suites.entry->GetID(suites.list->GetActiveEntry(placement));
  ++params.valueChanges;
}

// The saved bounds are restored by InitFilterDialog the next time the dialog opens, because
// boundsSaved is set here.
void API_CALL OnOk(ItemRef item, NotifierRef notifier) {
  suites.item->DefaultNotify(item, notifier);
  const DialogRef dialog = suites.item->GetDialog(item);
  Params& params = ParamsOf(dialog);
  suites.dialog->GetBoundsRect(dialog, &params.savedBounds);
  params.boundsSaved = 1;
}

void API_CALL OnAboutOk(ItemRef item, NotifierRef notifier) {
  suites.item->DefaultNotify(item, notifier);
}

Status API_CALL InitAbout(DialogRef dialog) {
  suites.item->SetNotifyProc(ItemIn(dialog, kOk), OnAboutOk);
  return kStatusOk;
}

// Opens a second modal dialog while the filter dialog is still open and keeps its answer in
// params; this procedure calls no DefaultNotify.
void API_CALL OnAbout(ItemRef item, NotifierRef) {
  Params& params = ParamsOf(suites.item->GetDialog(item));
  params.aboutResult =
      suites.dialog->Modal(params.plugin, kAboutDialogName, kAboutDialogId, 0, InitAbout, nullptr);
}

// anglePageShown starts at 1, so the first click hides the angle and its label and the second
// click shows them again.
void API_CALL OnPage(ItemRef item, NotifierRef) {
  Params& params = ParamsOf(suites.item->GetDialog(item));
  params.anglePageShown = !params.anglePageShown;
  suites.item->Show(Sibling(item, kAngle), params.anglePageShown);
  suites.item->Show(Sibling(item, kLabel), params.anglePageShown);
}

// With the pick modifier, the mouse's horizontal position becomes the angle.
int32_t API_CALL OnPick(ItemRef item, TrackerRef tracker) {
  Params& params = ParamsOf(suites.item->GetDialog(item));
  params.trackModifiers = suites.tracker->GetModifiers(tracker);
  suites.tracker->GetPoint(tracker, &params.trackPoint);
  suites.tracker->GetPoint(nullptr, &params.currentPoint);
  if (params.trackModifiers & kModifierPickValue) {
    const ItemRef angle = Sibling(item, kAngle);
    // The horizontal coordinate is converted to float, for example a point at h = 120 sets the
    // angle to 120.
    suites.item->SetFloatValue(angle, static_cast<float>(params.trackPoint.h));
    // Sending the notifier runs OnValueChanged on the angle, so params.angle takes the picked
    // value.
    suites.item->SendNotify(angle, kUserChangedNotifier);
  }
  return suites.item->DefaultTrack(item, tracker);
}

struct SpinRow {
  int32_t id;
  IntRect rect;
  float min, max;
  int32_t decimals;  // -1: an integer spin edit
};

// The order must match values[] in InitFilterDialog: angle, zoom, count.
constexpr SpinRow kSpins[] = {
    {kAngle, {200, 60, 260, 80}, -90, 90, 2},
    {kZoom, {200, 82, 260, 102}, 1, 500, 2},
    {kCount, {200, 104, 260, 124}, 1, 400, -1},
};

struct ClickableRow {
  int32_t id;
  const char* type;
  IntRect rect;
  const char* text;
  NotifyProc notify;
};

// Cancel has no notify procedure and keeps the toolkit's own; the picture button has null text, so
// SetText is skipped for it.
constexpr ClickableRow kClickables[] = {
    {kOk, kItemTextPushButton, {260, 10, 340, 30}, "OK", OnOk},
    {kCancel, kItemTextPushButton, {260, 40, 340, 60}, "Cancel", nullptr},
    {kAbout, kItemTextPushButton, {260, 70, 340, 90}, "About...", OnAbout},
    {kPageButton, kItemPicturePushButton, {10, 5, 60, 35}, nullptr, OnPage},
    {kPreview, kItemTextCheckBox, {260, 100, 340, 114}, "Preview", OnValueChanged},
    {kHorizontal, kItemTextRadioButton, {10, 130, 150, 150}, "Horizontal", OnValueChanged},
    {kVertical, kItemTextRadioButton, {10, 152, 150, 172}, "Vertical", OnValueChanged},
};

ItemRef Create(DialogRef dialog, int32_t id, const char* type, const IntRect& rect) {
  return suites.dialog->CreateItem(dialog, id, type, &rect, nullptr, nullptr);
}

}  // namespace

void UseSuites(const Suites& acquired) { suites = acquired; }

int32_t RunFilterDialog(Params& params) {
  return suites.dialog->Modal(params.plugin, kFilterDialogName, kFilterDialogId, 0,
                              InitFilterDialog, &params);
}

Status API_CALL InitFilterDialog(DialogRef dialog) {
  Params& params = ParamsOf(dialog);
  // Bounds are restored first, and the size is then set to 300 by 200.
  if (params.boundsSaved) suites.dialog->SetBoundsRect(dialog, &params.savedBounds);
  suites.dialog->Size(dialog, 300, 200);

  // count passes through float only to share the loop; the integer row casts it back.
  const float values[] = {params.angle, params.zoom, static_cast<float>(params.count)};
  for (int i = 0; i < 3; ++i) {
    const SpinRow& row = kSpins[i];
    const ItemRef item = Create(dialog, row.id, kItemSpinEdit, row.rect);
    suites.item->SetUnits(item, kUnitsNone);
    if (row.decimals < 0) {
      suites.item->SetMinIntegerValue(item, static_cast<int32_t>(row.min));
      suites.item->SetMaxIntegerValue(item, static_cast<int32_t>(row.max));
      suites.item->SetIntegerValue(item, static_cast<int32_t>(values[i]));
    } else {
      suites.item->SetMinFloatValue(item, row.min);
      suites.item->SetMaxFloatValue(item, row.max);
      suites.item->SetPrecision(item, row.decimals);
      suites.item->SetFloatValue(item, values[i]);
    }
    suites.item->SetNotifyProc(item, OnValueChanged);
  }
  // The zoom is disabled only after its value is set, so set-up still writes it.
  suites.item->Enable(ItemIn(dialog, kZoom), 0);

  suites.item->SetText(Create(dialog, kLabel, kItemTextStatic, {10, 60, 190, 80}), "Angle");

  for (const ClickableRow& row : kClickables) {
    const ItemRef item = Create(dialog, row.id, row.type, row.rect);
    if (row.notify) suites.item->SetNotifyProc(item, row.notify);
    if (row.text) suites.item->SetText(item, row.text);
  }
  // Each radio button is set separately from params; nothing here makes them exclusive.
  suites.item->SetBooleanValue(ItemIn(dialog, kPreview), params.preview);
  suites.item->SetBooleanValue(ItemIn(dialog, kHorizontal), params.horizontal);
  suites.item->SetBooleanValue(ItemIn(dialog, kVertical), params.vertical);

  const ItemRef pick = Create(dialog, kPickButton, kItemPicturePushButton, {220, 60, 240, 80});
  suites.item->SetTrackProc(pick, OnPick);

  const ItemRef popup = Create(dialog, kPlacement, kItemPopupList, {10, 180, 160, 200});
  suites.item->SetNotifyProc(popup, OnValueChanged);
  const ListRef list = suites.item->GetList(popup);
  for (int32_t i = 0; i < 3; ++i) {
    const EntryRef entry = suites.list->InsertEntry(list, i);
    suites.entry->SetText(entry, kPlacementTexts[i]);
    suites.entry->SetID(entry, i);
  }
  // params.placement is used as an index; this works because IDs were set equal to indexes.
  suites.entry->Select(suites.list->IndexEntry(list, params.placement), 1);

  // Disabling OK comes last, after all other items exist.
  if (params.disableOk) suites.item->Enable(ItemIn(dialog, kOk), 0);
  return kStatusOk;
}

}  // namespace fake
