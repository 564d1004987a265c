// The item types the toolkit knows.
#pragma once

#include <string_view>

namespace host::dialog {

// A black frame; it exists only in dialog templates and has no behaviour.
inline constexpr std::string_view kFrameType = "ADM Frame Type";

// Whether plug-ins may create items of this type (the seven kItem* types of the item suite).
bool IsCreatableType(std::string_view type);

// Whether a dialog template may hold items of this type: the creatable ones and frames.
bool IsTemplateType(std::string_view type);

}  // namespace host::dialog
