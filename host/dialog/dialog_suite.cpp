/*
 * Implements the dialog suite's calls and hands them out as one static table. Calls that return a
 * value go through Answer, and calls that return a status go through Run. Handles are resolved
 * with DialogOf. Items found or created get their handles from the serving session's Live().items
 * registry, which is how plug-ins reach them afterwards.
 */
#include "host/dialog/item_types.h"
#include "host/dialog/suite_access.h"
#include "host/dialog/suites.h"

namespace host::dialog {

namespace {

using namespace suite;

// Every dialog of this toolkit is modal, so the style is not looked at.
int32_t API_CALL Modal(PluginRef plugin, const char* name, int32_t resourceId, int32_t /*style*/,
                       DialogInitProc init, void* userData) noexcept {
  return Answer<int32_t>("Modal", 0, [&] {
    return Serving().Modal(plugin, TextOf(name), resourceId, init, userData);
  });
}

void* API_CALL GetUserData(DialogRef dialog) noexcept {
  return Answer<void*>("GetUserData", nullptr, [&] { return DialogOf(dialog).UserData(); });
}

ItemRef API_CALL GetItem(DialogRef dialog, int32_t itemId) noexcept {
  return Answer<ItemRef>("GetItem", nullptr, [&] {
    const Item* item = DialogOf(dialog).Find(itemId);
    // An ID that matches no item gives a null handle, not a rejection.
    return item ? Serving().Live().items.RefOf(*item) : nullptr;
  });
}

// The item's user data is not kept: no operation hands it back.
ItemRef API_CALL CreateItem(DialogRef dialog, int32_t itemId, const char* typeName,
                            const IntRect* rect, ItemInitProc init, void* /*userData*/) noexcept {
  return Answer<ItemRef>("CreateItem", nullptr, [&] {
    Dialog& owner = DialogOf(dialog);
    // The type is checked before the serving session creates anything, so an unknown type leaves
    // the dialog unchanged.
    if (!IsCreatableType(TextOf(typeName))) throw Rejected{"unknown item type"};
    Item* item = Serving().CreateItem(owner, itemId, typeName, RectOf(rect), init);
    // A null item is reported as a taken ID, which matches Dialog::AddItem's null for an ID
    // already in use.
    if (!item) throw Rejected{"item ID already in use"};
    return Serving().Live().items.RefOf(*item);
  });
}

Status API_CALL Size(DialogRef dialog, int32_t width, int32_t height) noexcept {
  return Run("Size", [&] {
    // Resize returns false and changes nothing for a negative size or an out-of-range far edge,
    // and that becomes a rejection.
    if (!DialogOf(dialog).Resize(width, height)) throw Rejected{"size out of range"};
    return kStatusOk;
  });
}

Status API_CALL GetBoundsRect(DialogRef dialog, IntRect* rect) noexcept {
  return Run("GetBoundsRect", [&] {
    const Dialog& owner = DialogOf(dialog);
    // The dialog handle is resolved before the rectangle pointer is checked, so a bad dialog is
    // reported first.
    if (!rect) throw Rejected{"null rectangle"};
    *rect = owner.Bounds();
    return kStatusOk;
  });
}

Status API_CALL SetBoundsRect(DialogRef dialog, const IntRect* rect) noexcept {
  return Run("SetBoundsRect", [&] {
    DialogOf(dialog).SetBounds(RectOf(rect));
    return kStatusOk;
  });
}

}  // namespace

const AdmDialogSuite* DialogSuite() {
  static const AdmDialogSuite table = {
      .Modal = Modal,
      .GetUserData = GetUserData,
      .GetItem = GetItem,
      .CreateItem = CreateItem,
      .Size = Size,
      .GetBoundsRect = GetBoundsRect,
      .SetBoundsRect = SetBoundsRect,
  };
  return &table;
}

}  // namespace host::dialog
