/*
 * Holds the names of the item types that plug-ins may create and checks a type name against them;
 * frames are allowed in templates only.
 */
#include "host/dialog/item_types.h"

#include <algorithm>
#include <array>

#include "api/dialog_suites.h"

namespace host::dialog {

namespace {
// Seven names, so a linear search is enough.
constexpr std::array<std::string_view, 7> kCreatableTypes = {
    kItemSpinEdit,     kItemTextStatic,        kItemPopupList,      kItemTextPushButton,
    kItemTextCheckBox, kItemPicturePushButton, kItemTextRadioButton};
}  // namespace

bool IsCreatableType(std::string_view type) {
  return std::find(kCreatableTypes.begin(), kCreatableTypes.end(), type) != kCreatableTypes.end();
}

bool IsTemplateType(std::string_view type) { return type == kFrameType || IsCreatableType(type); }

}  // namespace host::dialog
