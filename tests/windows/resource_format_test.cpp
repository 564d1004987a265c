// The Windows layouts of string table blocks and standard dialog templates, on bytes laid out
// here by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/platform/windows_resource_format.h"

namespace platform_test {
namespace {

using host::platform::ParseDialogTemplate;
using host::platform::ParseStringBlock;

// Lays out little-endian resource bytes by hand. Each method appends and returns the builder, so
// calls chain.
class Bytes {
 public:
  // Low byte first.
  Bytes& Word(std::uint16_t w) {
    bytes_.push_back(std::uint8_t(w));
    bytes_.push_back(std::uint8_t(w >> 8));
    return *this;
  }
  // Low word first, so 0x90C800C0 becomes the bytes C0 00 C8 90.
  Bytes& Dword(std::uint32_t d) { return Word(std::uint16_t(d)).Word(std::uint16_t(d >> 16)); }
  // Zero-terminated UTF-16, as titles, font names and item texts are. An empty text is the
  // terminator alone.
  Bytes& Text(std::u16string_view text) {
    for (char16_t c : text) Word(c);
    return Word(0);
  }
  // Length-prefixed and unterminated, as string table entries are. An empty entry is one zero
  // word.
  Bytes& Counted(std::u16string_view text) {
    Word(std::uint16_t(text.size()));
    for (char16_t c : text) Word(c);
    return *this;
  }
  Bytes& AlignToDword() {
    while (bytes_.size() % 4) bytes_.push_back(0);
    return *this;
  }
  // An item: style, position and size, ID, class (an atom, or a name when atom is 0), text.
  Bytes& Item(std::uint32_t style, std::vector<std::int16_t> rect, std::uint16_t id,
              std::uint16_t atom, std::u16string_view className, std::u16string_view text) {
    // Each item starts on a four-byte boundary. The style is followed by a zero extended style.
    AlignToDword().Dword(style).Dword(0);
    for (std::int16_t v : rect) Word(std::uint16_t(v));
    Word(id);
    // The word 0xFFFF marks the class as an atom; otherwise the class name follows as text.
    if (atom)
      Word(0xFFFF).Word(atom);
    else
      Text(className);
    // The trailing zero word is the size of the item's creation data, which is none.
    return Text(text).Word(0);
  }
  const std::vector<std::uint8_t>& Get() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

constexpr std::uint32_t kChildVisible = 0x50000000;

// The Error Dialog as windres lays it out, but with the frame's class given by name.
Bytes ErrorDialog() {
  Bytes b;
  // The header holds the style, a zero extended style, three items, position 0,0, and the size 185
  // by 92.
  b.Dword(0x90C800C0).Dword(0).Word(3).Word(0).Word(0).Word(185).Word(92);
  // Two zero words give no menu and no class. Then come the title, the point size 8 and the font
  // name.
  b.Word(0).Word(0).Text(u"Plug-in Error").Word(8).Text(u"MS Sans Serif");
  b.Item(kChildVisible | 0x00010001, {127, 65, 50, 14}, 1, 0x0080, u"", u"OK");
  b.Item(kChildVisible | 0x00020000, {43, 12, 126, 28}, 2, 0x0082, u"", u"Message");
  // Its class is named as the text "Static" instead of an atom, and it must still read as a frame.
  b.Item(kChildVisible | 0x00000007, {10, 10, 18, 20}, 4, 0, u"Static", u"");
  return b;
}

TEST(DialogTemplateFormat, ReadsTitleSizeFontAndItemsAsToolkitTypes) {
  // 16051 is passed in because the template bytes do not hold their own ID.
  const host::DialogTemplate dialog = ParseDialogTemplate(ErrorDialog().Get(), 16051);
  EXPECT_EQ(dialog.id, 16051);
  EXPECT_EQ(dialog.title, "Plug-in Error");
  EXPECT_EQ(dialog.width, 185);
  EXPECT_EQ(dialog.height, 92);
  EXPECT_EQ(dialog.style, 0x90C800C0u);
  EXPECT_EQ(dialog.fontName, "MS Sans Serif");
  EXPECT_EQ(dialog.fontSize, 8);
  // Three items, as the header's count says.
  ASSERT_EQ(dialog.items.size(), 3u);
  const struct {
    int id;
    const char* type;
    bool isDefault;
    std::vector<int> rect;
    const char* text;
  } expected[] = {
      {1, "ADM Text Push Button Type", true, {127, 65, 50, 14}, "OK"},
      {2, "ADM Text Static Type", false, {43, 12, 126, 28}, "Message"},
      {4, "ADM Frame Type", false, {10, 10, 18, 20}, ""},
  };
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& item = dialog.items[i];
    EXPECT_EQ(item.id, expected[i].id);
    EXPECT_EQ(item.type, expected[i].type) << item.id;
    EXPECT_EQ(item.isDefault, expected[i].isDefault) << item.id;
    EXPECT_EQ(std::vector<int>(item.rect, item.rect + 4), expected[i].rect) << item.id;
    EXPECT_EQ(item.text, expected[i].text) << item.id;
  }
}

TEST(DialogTemplateFormat, RefusesWhatItCannotReadWhole) {
  const std::vector<std::uint8_t> whole = ErrorDialog().Get();
  // Every cut, from no bytes up to two bytes short of the whole, must throw rather than give a
  // partial dialog.
  for (std::size_t length = 0; length + 1 < whole.size(); ++length)
    EXPECT_THROW(ParseDialogTemplate(std::span(whole.data(), length), 16051), std::runtime_error)
        << "cut at " << length;

  Bytes extended;
  // It begins with version 1 and signature 0xFFFF, the layout of an extended dialog template,
  // which the parser refuses.
  extended.Word(1).Word(0xFFFF).Dword(0).Dword(0).Dword(0x90C800C0).Word(0);
  EXPECT_THROW(ParseDialogTemplate(extended.Get(), 16100), std::runtime_error);

  // Controls the toolkit has no type for: an edit field, a check box, an icon.
  const struct {
    std::uint16_t atom;
    std::uint32_t style;
  } others[] = {{0x0081, 0}, {0x0080, 0x0003}, {0x0082, 0x0003}};
  // Each case is a well-formed one-item dialog. The cases differ only in the item's class atom and
  // style bits.
  for (const auto& other : others) {
    Bytes b;
    b.Dword(0x90C800C0).Dword(0).Word(1).Word(0).Word(0).Word(100).Word(50);
    b.Word(0).Word(0).Text(u"T").Word(8).Text(u"MS Sans Serif");
    b.Item(kChildVisible | other.style, {1, 2, 3, 4}, 7, other.atom, u"", u"x");
    EXPECT_THROW(ParseDialogTemplate(b.Get(), 16100), std::runtime_error) << other.atom;
  }
}

TEST(StringBlockFormat, NumbersEntriesFromTheBlockAndSkipsEmptyOnes) {
  Bytes block;  // block 1001 holds strings 16000 to 16015
  // Entries 1 and 3 to 15 are empty and are left out of the map. Entry 2 maps to (1001 − 1) × 16 +
  // 2 = 16002, and its UTF-16, a surrogate pair included, comes back as UTF-8.
  block.Counted(u"<First Mac index is 1>").Counted(u"").Counted(u"Caf\u00e9 \U0001F600");
  for (int i = 3; i < 16; ++i) block.Counted(u"");
  const auto strings = ParseStringBlock(block.Get(), 1001);
  EXPECT_EQ(strings, (std::map<int, std::string>{{16000, "<First Mac index is 1>"},
                                                 {16002, "Caf\xC3\xA9 \xF0\x9F\x98\x80"}}));
  // Eight bytes hold only the first length word and three of its characters, so the parse must
  // throw.
  EXPECT_THROW(ParseStringBlock(std::span(block.Get().data(), 8), 1001), std::runtime_error);
}

TEST(StringBlockFormat, UnpairedSurrogatesBecomeReplacementCharacters) {
  // The literal is split so that the hex escape stops before b. The lone high surrogate becomes
  // U+FFFD, the bytes EF BF BD, and the b after it is kept.
  EXPECT_EQ(host::platform::Utf8FromUtf16(u"a\xD800" "b"), "a\xEF\xBF\xBD" "b");
}

}  // namespace
}  // namespace platform_test
