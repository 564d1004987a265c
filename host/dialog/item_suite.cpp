/*
 * Implements the item suite, where each C-callable function finds the item behind its handle with
 * ItemOf and then applies one change or reads one value. Setters go through Update, which runs the
 * change inside Run, so a refused handle or argument answers kStatusBadParameter and tells the
 * gate why. Getters go through Answer and give their failure value (0, 0.0f or null) instead.
 * ItemSuite hands out one static table of these functions.
 */
#include "host/dialog/number_text.h"
#include "host/dialog/suite_access.h"
#include "host/dialog/suites.h"

namespace host::dialog {

namespace {

using namespace suite;

// Runs change on the item behind ref and answers kStatusOk, or refuses the call.
template <typename Body>
Status Update(const char* op, ItemRef ref, Body&& change) noexcept {
  // ItemOf is evaluated before change runs, so a null or unknown handle is refused while the item
  // is still untouched.
  return Run(op, [&] {
    change(ItemOf(ref));
    return kStatusOk;
  });
}

Status API_CALL SetNotifyProc(ItemRef item, NotifyProc proc) noexcept {
  return Update("SetNotifyProc", item, [&](Item& it) { it.SetNotifyProcedure(proc); });
}

// The notifier is not looked at: the standard reaction is the same for every notifier.
Status API_CALL DefaultNotify(ItemRef item, NotifierRef /*notifier*/) noexcept {
  // Calls the dialog's standard reaction directly rather than Toolkit::Notify, so a notify
  // procedure may call this without running itself again.
  return Update("DefaultNotify", item, [](Item& it) { it.Owner().StandardNotify(it); });
}

Status API_CALL SendNotify(ItemRef item, const char* notifierType) noexcept {
  // Goes through Toolkit::Notify, so the item's own notify procedure runs when it has one; a null
  // notifier type is refused.
  return Update("SendNotify", item, [&](Item& it) { Serving().Notify(it, TextOf(notifierType)); });
}

Status API_CALL SetTrackProc(ItemRef item, TrackProc proc) noexcept {
  return Update("SetTrackProc", item, [&](Item& it) { it.SetTrackProcedure(proc); });
}

int32_t API_CALL DefaultTrack(ItemRef item, TrackerRef tracker) noexcept {
  // Only checks both handles (a null tracker stands for the current event) and answers
  // kTrackHandled; a refused handle answers 0.
  return Answer<int32_t>("DefaultTrack", 0, [&] {
    ItemOf(item);
    EventOf(tracker);
    return kTrackHandled;
  });
}

DialogRef API_CALL GetDialog(ItemRef item) noexcept {
  return Answer<DialogRef>("GetDialog", nullptr,
                           [&] { return Serving().Live().dialogs.RefOf(ItemOf(item).Owner()); });
}

ListRef API_CALL GetList(ItemRef item) noexcept {
  return Answer<ListRef>("GetList", nullptr, [&] {
    // An item without a list answers null with no complaint, and so does a list that is not
    // registered.
    const List* list = ItemOf(item).GetList();
    return list ? Serving().Live().lists.RefOf(*list) : nullptr;
  });
}

Status API_CALL Show(ItemRef item, int32_t show) noexcept {
  return Update("Show", item, [&](Item& it) { it.Show(show != 0); });
}

Status API_CALL Enable(ItemRef item, int32_t enable) noexcept {
  return Update("Enable", item, [&](Item& it) { it.Enable(enable != 0); });
}

Status API_CALL SetFont(ItemRef item, int32_t font) noexcept {
  return Update("SetFont", item, [&](Item& it) {
    // Only the two known fonts pass; any other number is refused before the item changes.
    if (font != kFontDefault && font != kFontBold) throw Rejected{"unknown font"};
    it.SetFont(font);
  });
}

Status API_CALL SetText(ItemRef item, const char* text) noexcept {
  return Update("SetText", item, [&](Item& it) {
    // A false answer from Item::SetText becomes a refusal.
    if (!it.SetText(TextOf(text))) throw Rejected{"a spin edit's text must be a number"};
  });
}

Status API_CALL SetUnits(ItemRef item, int32_t units) noexcept {
  return Update("SetUnits", item, [&](Item& it) { it.SetUnits(units); });
}

Status API_CALL SetPrecision(ItemRef item, int32_t decimals) noexcept {
  return Update("SetPrecision", item, [&](Item& it) {
    // The accepted range, 0 to 15, is the one FormatFixed works with; -1 and 16 are refused.
    if (decimals < 0 || decimals > kMaxPrecision) throw Rejected{"decimals out of range"};
    it.SetPrecision(decimals);
  });
}

Status API_CALL SetBooleanValue(ItemRef item, int32_t value) noexcept {
  return Update("SetBooleanValue", item, [&](Item& it) { it.SetBooleanValue(value != 0); });
}

int32_t API_CALL GetBooleanValue(ItemRef item) noexcept {
  return Answer<int32_t>("GetBooleanValue", 0, [&] { return ItemOf(item).BooleanValue() ? 1 : 0; });
}

Status API_CALL SetIntegerValue(ItemRef item, int32_t value) noexcept {
  return Update("SetIntegerValue", item, [&](Item& it) { it.SetValue(value); });
}

int32_t API_CALL GetIntegerValue(ItemRef item) noexcept {
  // The stored double is rounded half away from zero and saturated: 2.5 gives 3, -2.5 gives -3,
  // and 3e9 gives 2147483647.
  return Answer<int32_t>("GetIntegerValue", 0, [&] { return RoundToInt32(ItemOf(item).Value()); });
}

Status API_CALL SetFloatValue(ItemRef item, float value) noexcept {
  // NaN and infinities are refused; a finite float widens to double exactly.
  return Update("SetFloatValue", item, [&](Item& it) { it.SetValue(Finite(value)); });
}

float API_CALL GetFloatValue(ItemRef item) noexcept {
  // The value is clamped before narrowing, so a stored value beyond the float range, such as
  // 1e300, answers the largest float rather than infinity.
  return Answer<float>("GetFloatValue", 0.0f, [&] { return ToFloat(ItemOf(item).Value()); });
}

Status API_CALL SetMinIntegerValue(ItemRef item, int32_t value) noexcept {
  return Update("SetMinIntegerValue", item, [&](Item& it) { it.SetMin(value); });
}

Status API_CALL SetMaxIntegerValue(ItemRef item, int32_t value) noexcept {
  return Update("SetMaxIntegerValue", item, [&](Item& it) { it.SetMax(value); });
}

Status API_CALL SetMinFloatValue(ItemRef item, float value) noexcept {
  return Update("SetMinFloatValue", item, [&](Item& it) { it.SetMin(Finite(value)); });
}

Status API_CALL SetMaxFloatValue(ItemRef item, float value) noexcept {
  return Update("SetMaxFloatValue", item, [&](Item& it) { it.SetMax(Finite(value)); });
}

}  // namespace

const AdmItemSuite* ItemSuite() {
  // A function-local static, built on the first call; every caller then gets the same address.
  static const AdmItemSuite table = {
      .SetNotifyProc = SetNotifyProc,
      .DefaultNotify = DefaultNotify,
      .SendNotify = SendNotify,
      .SetTrackProc = SetTrackProc,
      .DefaultTrack = DefaultTrack,
      .GetDialog = GetDialog,
      .GetList = GetList,
      .Show = Show,
      .Enable = Enable,
      .SetFont = SetFont,
      .SetText = SetText,
      .SetUnits = SetUnits,
      .SetPrecision = SetPrecision,
      .SetBooleanValue = SetBooleanValue,
      .GetBooleanValue = GetBooleanValue,
      .SetIntegerValue = SetIntegerValue,
      .GetIntegerValue = GetIntegerValue,
      .SetFloatValue = SetFloatValue,
      .GetFloatValue = GetFloatValue,
      .SetMinIntegerValue = SetMinIntegerValue,
      .SetMaxIntegerValue = SetMaxIntegerValue,
      .SetMinFloatValue = SetMinFloatValue,
      .SetMaxFloatValue = SetMaxFloatValue,
  };
  return &table;
}

}  // namespace host::dialog
