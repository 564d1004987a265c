/*
 * Decodes the Windows string-table and dialog-template resource layouts from raw bytes into the
 * host's strings and DialogTemplate records. A bounds-checked Reader walks each resource as
 * little-endian 16-bit units and throws a runtime_error tagged with the resource's description
 * when it would read past the end. ParseStringBlock and ParseDialogTemplate each drive one Reader
 * from start to finish. Controls map to toolkit item types by class atom or upper-cased class name
 * plus style bits, and a single unmapped control rejects the whole template. UTF-16 text is
 * converted to UTF-8 by hand, so no platform API is needed.
 */
#include "host/platform/windows_resource_format.h"

#include <algorithm>
#include <stdexcept>

#include "api/dialog_suites.h"
#include "host/dialog/item_types.h"

namespace host::platform {

namespace {

// Window, button and static styles and the class atoms of the two control classes.
constexpr std::uint32_t kSetFont = 0x40;  // DS_SETFONT: a font size and name follow the title
constexpr std::uint32_t kButtonKindMask = 0x0F;
constexpr std::uint32_t kPushButton = 0x00;
constexpr std::uint32_t kDefaultPushButton = 0x01;
constexpr std::uint32_t kStaticKindMask = 0x1F;
constexpr std::uint32_t kStaticBlackFrame = 0x07;
constexpr std::uint16_t kButtonAtom = 0x0080;
constexpr std::uint16_t kStaticAtom = 0x0082;
// An extended template starts with version 1 and the signature 0xFFFF where the style would be.
constexpr std::uint32_t kExtendedTemplateStart = 0xFFFF0001;

// Reads little-endian words from a resource, refusing to run past its end.
class Reader {
 public:
  Reader(std::span<const std::uint8_t> bytes, std::string what)
      : bytes_(bytes), what_(std::move(what)) {}

  std::uint16_t Word() {
    Need(2);
    // Low byte first: the bytes 0x34 0x12 give 0x1234.
    const std::uint16_t value = std::uint16_t(bytes_[at_] | bytes_[at_ + 1] << 8);
    at_ += 2;
    return value;
  }
  std::uint32_t Dword() {
    // The low word is read into a variable first because two Word() calls in one expression would
    // be evaluated in an unspecified order.
    const std::uint32_t low = Word();
    return low | std::uint32_t(Word()) << 16;
  }
  std::int16_t Short() { return std::int16_t(Word()); }
  std::u16string Units(std::size_t count) {
    std::u16string text;
    for (std::size_t i = 0; i < count; ++i) text.push_back(char16_t(Word()));
    return text;
  }
  std::u16string ZeroTerminated() {
    std::u16string text;
    // The terminating zero unit is consumed but not kept.
    for (char16_t unit = char16_t(Word()); unit != 0; unit = char16_t(Word())) text.push_back(unit);
    return text;
  }
  // A name or ordinal field: 0 for none, 0xFFFF and an ordinal, or a zero-terminated name.
  std::u16string NameOrOrdinal(std::uint16_t* ordinal) {
    *ordinal = 0;
    const std::uint16_t first = Word();
    if (first == 0) return {};
    if (first == 0xFFFF) {
      *ordinal = Word();
      return {};
    }
    // The first unit has already been read and is the name's first character, so it is put back in
    // front of the rest.
    return char16_t(first) + ZeroTerminated();
  }
  void Skip(std::size_t count) {
    Need(count);
    at_ += count;
  }
  // Rounds the offset up to a multiple of four (5 becomes 8) but never past the end, so it is the
  // next read, not the alignment, that reports a short resource.
  void AlignToDword() { at_ = std::min(bytes_.size(), (at_ + 3) & ~std::size_t(3)); }

 private:
  void Need(std::size_t count) const {
    // The check subtracts from the size so that a large count cannot overflow. Since at_ never
    // exceeds the size, the subtraction cannot wrap.
    if (bytes_.size() - at_ < count) throw std::runtime_error(what_ + " is cut short");
  }
  std::span<const std::uint8_t> bytes_;
  std::string what_;
  std::size_t at_ = 0;
};

bool IsClass(std::uint16_t atom, std::u16string_view name, std::uint16_t wantedAtom,
             std::u16string_view wantedName) {
  // A nonzero atom decides on its own. A class given by name is compared after upper-casing ASCII
  // letters only, so u"button" matches BUTTON.
  if (atom != 0) return atom == wantedAtom;
  if (name.size() != wantedName.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char16_t c = name[i] >= u'a' && name[i] <= u'z' ? char16_t(name[i] - 32) : name[i];
    if (c != wantedName[i]) return false;
  }
  return true;
}

// The toolkit's type for a control; empty when the toolkit has none.
std::string ItemType(std::uint16_t atom, std::u16string_view className, std::uint32_t style,
                     bool* isDefault) {
  *isDefault = false;
  if (IsClass(atom, className, kButtonAtom, u"BUTTON")) {
    const std::uint32_t kind = style & kButtonKindMask;
    *isDefault = kind == kDefaultPushButton;
    // Any other button kind gets an empty type, and ParseDialogTemplate then rejects the dialog.
    return kind == kPushButton || kind == kDefaultPushButton ? kItemTextPushButton : "";
  }
  if (IsClass(atom, className, kStaticAtom, u"STATIC")) {
    const std::uint32_t kind = style & kStaticKindMask;
    if (kind == kStaticBlackFrame) return std::string(dialog::kFrameType);
    return kind <= 2 ? kItemTextStatic : "";  // left, centred or right-aligned text
  }
  return "";
}

}  // namespace

std::string Utf8FromUtf16(std::u16string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A high surrogate followed by a low one combines into one code point: D83D DE00 gives 0x10000
    // + (0x3D << 10) + 0x200 = 0x1F600.
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    // The code point is then written as one to four bytes chosen by its range; for example, U+00E9
    // is below 0x800 and becomes 0xC3 0xA9.
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xC0 | c >> 6);
      out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += char(0xE0 | c >> 12);
      out += char(0x80 | (c >> 6 & 0x3F));
      out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xF0 | c >> 18);
      out += char(0x80 | (c >> 12 & 0x3F));
      out += char(0x80 | (c >> 6 & 0x3F));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::map<int, std::string> ParseStringBlock(std::span<const std::uint8_t> bytes, int blockId) {
  Reader in(bytes, "string table block " + std::to_string(blockId));
  std::map<int, std::string> strings;
  // A block always holds exactly 16 entries, so entry 3 of block 2 is string id 19. Empty entries
  // add nothing, so their ids stay absent from the map.
  for (int i = 0; i < 16; ++i) {
    const std::u16string text = in.Units(in.Word());
    if (!text.empty()) strings[(blockId - 1) * 16 + i] = Utf8FromUtf16(text);
  }
  return strings;
}

DialogTemplate ParseDialogTemplate(std::span<const std::uint8_t> bytes, int id) {
  const std::string what = "dialog template " + std::to_string(id);
  Reader in(bytes, what);
  DialogTemplate dialog;
  dialog.id = id;
  dialog.style = in.Dword();
  // This is checked before anything else is read, because an extended template lays out its later
  // fields differently.
  if (dialog.style == kExtendedTemplateStart)
    throw std::runtime_error(what + " is an extended template; only standard ones are read");
  in.Dword();  // extended style
  const std::uint16_t itemCount = in.Word();
  in.Short();  // x and y: the toolkit places dialogs itself
  in.Short();
  dialog.width = in.Short();
  dialog.height = in.Short();
  // The menu and class fields are read only to move past them, and their ordinals are discarded.
  std::uint16_t ordinal = 0;
  in.NameOrOrdinal(&ordinal);  // menu
  in.NameOrOrdinal(&ordinal);  // window class
  dialog.title = Utf8FromUtf16(in.ZeroTerminated());
  // Without DS_SETFONT the template has no font fields, so fontSize and fontName keep their
  // defaults.
  if (dialog.style & kSetFont) {
    dialog.fontSize = in.Word();
    dialog.fontName = Utf8FromUtf16(in.ZeroTerminated());
  }
  for (int n = 0; n < itemCount; ++n) {
    // Each item starts on a four-byte boundary counted from the start of the template.
    in.AlignToDword();
    DialogItemTemplate item;
    const std::uint32_t style = in.Dword();
    in.Dword();  // extended style
    // Fills rect with x, y, width and height, in that order, in dialog units.
    for (int& value : item.rect) value = in.Short();
    item.id = in.Word();
    std::uint16_t classAtom = 0;
    const std::u16string className = in.NameOrOrdinal(&classAtom);
    // Text given as an ordinal yields empty text.
    item.text = Utf8FromUtf16(in.NameOrOrdinal(&ordinal));
    const std::uint16_t creationData = in.Word();  // its size includes this word
    // A value of 2 or less skips nothing.
    if (creationData > 2) in.Skip(creationData - 2);
    item.type = ItemType(classAtom, className, style, &item.isDefault);
    // One unsupported control rejects the whole template, not just that item.
    if (item.type.empty())
      throw std::runtime_error(what + ": item " + std::to_string(item.id) +
                               " is a control the toolkit has no type for");
    dialog.items.push_back(std::move(item));
  }
  return dialog;
}

}  // namespace host::platform
