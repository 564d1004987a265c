// The layouts in which Windows keeps string tables and dialog templates in a library's
// resources, read into the host's resource model. Pure functions over bytes, so that they
// build and are tested on every platform.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "host/resources.h"

namespace host::platform {

// UTF-16 text as UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf8FromUtf16(std::u16string_view text);

// String table block blockId (1 or more) holds strings 16 * (blockId - 1) to that + 15, each a
// 16-bit length and that many UTF-16 units; an entry of length 0 is no string. Throws
// std::runtime_error when the block is cut short.
std::map<int, std::string> ParseStringBlock(std::span<const std::uint8_t> bytes, int blockId);

// A standard dialog template (DLGTEMPLATE, sizes in dialog units) whose items are push buttons
// (default or not), static text or static black frames, as the toolkit's item types. Throws
// std::runtime_error naming the template when it is cut short, extended (DLGTEMPLATEEX) or
// holds another kind of control.
DialogTemplate ParseDialogTemplate(std::span<const std::uint8_t> bytes, int id);

}  // namespace host::platform
