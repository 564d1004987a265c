// The built libraries as files, read the way this platform's host reads them (on Windows the
// US English resources of the DLL): the property list, every string, every dialog template,
// and the one export.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "host/platform/library_file.h"
#include "host/plugin_library.h"
#include "host/session.h"
#include "deliverables.h"
#include "resources/pipl.h"

namespace platform_test {
namespace {

// Shared by two rows of the error table, so both entries must hold this same text.
constexpr const char* kMemory =
    "The filter cannot complete because there isn't enough memory (RAM) available.";

// The expected text of one string in each library. A null morfle means Morfle must hold exactly
// Contoura's text.
struct StringRow {
  int id;
  const char* contoura;
  const char* morfle;  // null: as contoura
};

// After the three leading entries, the rows pair a short code string with the message shown for
// it. Only the last message differs between the two libraries.
const StringRow kStrings[] = {
    {16000, "<First Mac index is 1>", nullptr},
    {16001, "KRZ <Create>", "KRZ <Paths>"},
    {16002, "Contoura...", "Morfle..."},
    {16050, "<Mac strings begin at index 1>", nullptr},
    {16051, "-108", nullptr},
    {16052, kMemory, nullptr},
    {16053, "271", nullptr},
    {16054, kMemory, nullptr},
    {16055, "SEGM", nullptr},
    {16056, "The filter cannot complete because a layer is locked or invisible.", nullptr},
    {16057, "NESS", nullptr},
    {16058, "The filter cannot complete because a path has too many anchor points.", nullptr},
    {16059, "!sel", nullptr},
    {16060, "The selection is not valid for this filter.", nullptr},
    {16061, "<Others>", nullptr},
    {16062, "The filter cannot complete because of an unknown error.",
     "Error in filter: Envelope might be too complex/impossible to create"},
};

// The title and the width by height of one dialog template, with index 0 for Contoura and 1 for
// Morfle.
struct DialogRow {
  int id;
  const char* title[2];  // contoura, morfle
  int size[2][2];
};

const DialogRow kDialogs[] = {
    {16050, {"Contoura Plug-in About", "Morfle Plug-in About"}, {{299, 167}, {306, 167}}},
    {16051, {"Plug-in Error", "Plug-in Error"}, {{185, 92}, {185, 92}}},
    {16100, {"Contoura / 8pt Plug-in", "Morfle Plug-in"}, {{197, 126}, {180, 150}}},
};

// An item is found by its text and type, not by its ID. The rectangle is position then width and
// height, as Describe prints it.
struct ItemRow {
  int dialog;
  const char* type;
  bool isDefault;
  int rect[2][4];  // contoura, morfle
  const char* text[2];
};

// Items are checked by the toolkit's type names that the parsed templates carry, not by Windows
// control classes.
constexpr const char* kButton = "ADM Text Push Button Type";
constexpr const char* kStatic = "ADM Text Static Type";

// The items the dialogs' procedures and the user rely on; the About box's other lines are free.
const ItemRow kItems[] = {
    {16050, kButton, true, {{125, 148, 40, 14}, {129, 148, 40, 14}}, {"&OK", "&OK"}},
    {16050, kStatic, false, {{9, 54, 271, 8}, {11, 57, 271, 8}},
     {"Plugin Name: Contoura", "Plugin Name: Morfle"}},
    {16050, kStatic, false, {{9, 68, 271, 8}, {11, 71, 271, 8}},
     {"Version Number: Vol 12 (1.3)", "Version Number: Vol 1 (1.3)"}},
    {16050, kStatic, false, {{9, 81, 271, 8}, {11, 84, 271, 8}},
     {"Release Date: July 2006", "Release Date: July 2006"}},
    {16051, kButton, true, {{127, 65, 50, 14}, {127, 65, 50, 14}}, {"OK", "OK"}},
    {16051, kStatic, false, {{43, 12, 126, 28}, {43, 12, 126, 28}}, {"Message", "Message"}},
    {16051, kStatic, false, {{13, 66, 30, 8}, {13, 66, 30, 8}}, {"Code", "Code"}},
    {16051, "ADM Frame Type", false, {{10, 10, 18, 20}, {10, 10, 18, 20}}, {"", ""}},
};

// One line per item, so a failing comparison shows every field of the item that differs.
std::string Describe(const host::DialogItemTemplate& item) {
  std::ostringstream text;
  text << item.id << " " << item.type << (item.isDefault ? " (default)" : "") << " at "
       << item.rect[0] << "," << item.rect[1] << " " << item.rect[2] << "x" << item.rect[3]
       << " \"" << item.text << "\"";
  return text.str();
}

// Comparing these strings compares title, size, font, style and every item, in order, all at once.
std::string Describe(const host::DialogTemplate& dialog) {
  std::ostringstream text;
  text << dialog.id << " \"" << dialog.title << "\" " << dialog.width << "x" << dialog.height
       << " font " << dialog.fontSize << " \"" << dialog.fontName << "\" style 0x" << std::hex
       << std::uppercase << dialog.style << std::dec;
  for (const auto& item : dialog.items) text << "\n  " << Describe(item);
  return text.str();
}

class LibraryFileTest : public testing::TestWithParam<Deliverable> {
 protected:
  // Compares the name pointers. The parameter is a copy of kContoura or kMorfle, so its library
  // points to the same literal.
  bool IsContoura() const { return GetParam().library == kContoura.library; }
  host::platform::LibraryFile Read() const {
    return host::platform::ReadLibraryFile(PluginPath(GetParam()));
  }
};

// The property list must equal, byte for byte, the array from resources/pipl.h.
TEST_P(LibraryFileTest, PropertyListIsTheFixedBytes) {
  EXPECT_EQ(Read().propertyList,
            std::vector<std::uint8_t>(resources::kPipl.begin(), resources::kPipl.end()));
}

// Strings are compared as whole sets. Dialogs are compared through their Describe texts in the
// order each set lists them, so any missing, extra or changed field or item shows as a difference.
TEST_P(LibraryFileTest, ResourcesAreExactlyTheDeliverablesDescription) {
  const auto file = Read();
  ASSERT_TRUE(file.resources);
  const host::ResourceSet described = host::ParseResources(ResourceDescription(GetParam()));
  EXPECT_EQ(file.resources->strings, described.strings);
  std::vector<std::string> built, expected;
  for (const auto& [id, dialog] : file.resources->dialogs) built.push_back(Describe(dialog));
  for (const auto& [id, dialog] : described.dialogs) expected.push_back(Describe(dialog));
  EXPECT_EQ(built, expected);
}

TEST_P(LibraryFileTest, StringListsHoldTheMenuEntryAndTheErrorTable) {
  const auto file = Read();
  ASSERT_TRUE(file.resources);
  for (const StringRow& row : kStrings) {
    const std::string* text = file.resources->String(row.id);
    ASSERT_NE(text, nullptr) << row.id;
    // Reads as (IsContoura() || !row.morfle) ? row.contoura : row.morfle.
    EXPECT_EQ(*text, IsContoura() || !row.morfle ? row.contoura : row.morfle) << row.id;
  }
  EXPECT_EQ(file.resources->String(16063), nullptr) << "the error table ends at entry 13";
}

TEST_P(LibraryFileTest, DialogTemplatesHaveTheirTitlesSizesStyleAndFont) {
  const auto file = Read();
  ASSERT_TRUE(file.resources);
  // Selects the column of the title, size and item tables.
  const int which = IsContoura() ? 0 : 1;
  for (const DialogRow& row : kDialogs) {
    const host::DialogTemplate* dialog = file.resources->Dialog(row.id);
    ASSERT_NE(dialog, nullptr) << row.id;
    EXPECT_EQ(dialog->title, row.title[which]) << row.id;
    EXPECT_EQ(dialog->width, row.size[which][0]) << row.id;
    EXPECT_EQ(dialog->height, row.size[which][1]) << row.id;
    // Pop-up, visible, caption, system menu, modal frame, font given.
    EXPECT_EQ(dialog->style, 0x90C800C0u) << row.id;
    EXPECT_EQ(dialog->fontName, "MS Sans Serif") << row.id;
    EXPECT_EQ(dialog->fontSize, 8) << row.id;
  }
  // These dereferences rely on the loop's ASSERT_NE, which has already stopped the test if either
  // dialog were missing.
  EXPECT_TRUE(file.resources->Dialog(16100)->items.empty());
  EXPECT_EQ(file.resources->Dialog(16051)->items.size(), 4u);
}

// Items are found by text and type, so their order in the template is free. Only the default flag
// and the exact rectangle are checked for each item, and the IDs are checked after the loop.
TEST_P(LibraryFileTest, DialogItemsStandWhereTheirProceduresExpectThem) {
  const auto file = Read();
  ASSERT_TRUE(file.resources);
  const int which = IsContoura() ? 0 : 1;
  for (const ItemRow& row : kItems) {
    const host::DialogTemplate* dialog = file.resources->Dialog(row.dialog);
    ASSERT_NE(dialog, nullptr) << row.dialog;
    const auto& items = dialog->items;
    // The first item whose text and type both match is taken.
    const auto found = std::find_if(items.begin(), items.end(), [&](const auto& item) {
      return item.text == row.text[which] && item.type == row.type;
    });
    ASSERT_NE(found, items.end()) << row.dialog << " \"" << row.text[which] << "\"";
    EXPECT_EQ(found->isDefault, row.isDefault) << Describe(*found);
    EXPECT_EQ(std::vector<int>(found->rect, found->rect + 4),
              std::vector<int>(row.rect[which], row.rect[which] + 4))
        << Describe(*found);
  }
  // The OK button is item 1 in both dialogs, and the Error Dialog's texts are items 2 and 3.
  EXPECT_EQ(file.resources->Dialog(16050)->items.at(0).id, 1);
  // at() throws if the Error Dialog has fewer than four items, and gtest reports that as a
  // failure.
  const auto& error = file.resources->Dialog(16051)->items;
  EXPECT_EQ((std::vector<int>{error.at(0).id, error.at(1).id, error.at(2).id, error.at(3).id}),
            (std::vector<int>{1, 2, 3, 4}));
}

// Any export besides PluginMain fails this test, and so does the lack of it.
TEST_P(LibraryFileTest, PluginMainIsTheOnlyExport) {
  EXPECT_EQ(host::platform::ExportedNames(PluginPath(GetParam())),
            std::vector<std::string>{"PluginMain"});
}

// Each load must throw LoadError with a message that contains the case's text. The three cases are
// a missing file, a file that is no library, and a program of this platform with no property list.
TEST(LibraryLoad, RefusesFilesThatAreNoPlugins) {
  host::Session session(1);
  const struct {
    std::string path;
    const char* why;  // part of the message
  } cases[] = {
      {std::string(VT27_PLUGIN_DIR) + "/Missing" + VT27_PLUGIN_SUFFIX, "Missing"},
      {std::string(VT27_RESOURCE_DIR) + "/contoura/resources.json", "resources.json"},
      {VT27_TEST_PROGRAM, "no property list; not a plug-in"},  // a program of this platform
  };
  for (const auto& c : cases) {
    try {
      host::PluginLibrary::Load(session, c.path);
      // Reached only when Load returned, which means the file was accepted.
      ADD_FAILURE() << c.path << " was loaded";
    } catch (const host::LoadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
    }
  }
}

// ParamName names the two instances after the resource folders, contoura and morfle.
INSTANTIATE_TEST_SUITE_P(Both, LibraryFileTest, testing::Values(kContoura, kMorfle), ParamName);

}  // namespace
}  // namespace platform_test
