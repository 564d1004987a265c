/*
 * Checks that ParseResources reads string and dialog-template resources from JSON text into a
 * ResourceSet looked up by ID, and that malformed text throws a runtime_error whose message
 * mentions resources.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "host/resources.h"

namespace host {
namespace {

TEST(Resources, ReadsStringsAndDialogTemplates) {
  const ResourceSet set = ParseResources(R"({
    "strings": {"16001": "KRZ <Create>", "16002": "Contoura..."},
    "dialogs": [{"id": 16051, "title": "Plug-in Error", "size": [185, 92],
                 "font": ["MS Sans Serif", 8], "style": "0x90C800C0",
                 "items": [{"id": 1, "type": "ADM Text Push Button Type", "default": true,
                            "rect": [127, 65, 50, 14], "text": "OK"}]}]})");
  ASSERT_NE(set.String(16001), nullptr);
  EXPECT_EQ(*set.String(16002), "Contoura...");
  // An ID that is not among the strings gives null rather than throwing.
  EXPECT_EQ(set.String(16003), nullptr);
  const DialogTemplate* error = set.Dialog(16051);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->title, "Plug-in Error");
  EXPECT_EQ(error->width, 185);
  EXPECT_EQ(error->style, 0x90C800C0u);
  ASSERT_EQ(error->items.size(), 1u);
  EXPECT_TRUE(error->items[0].isDefault);
  EXPECT_EQ(error->items[0].rect[2], 50);
}

TEST(Resources, MalformedTextIsRefusedWithAMessage) {
  // The cases are empty text, unbalanced braces, a missing dialogs key, a non-numeric string ID
  // and a dialog holding only an id; each must throw.
  for (const char* text : {"", "{", R"({"strings": {}})", R"({"strings": {"x": "y"}, "dialogs": []})",
                           R"({"strings": {}, "dialogs": [{"id": 1}]})"}) {
    try {
      ParseResources(text);
      ADD_FAILURE() << "accepted: " << text;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("resources"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace host
