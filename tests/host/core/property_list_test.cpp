#include <gtest/gtest.h>

#include <vector>

#include "host/resources.h"
#include "resources/pipl.h"

namespace host {
namespace {

// The property list as it must stand in every plug-in, byte for byte.
const std::vector<std::uint8_t> kExpectedPipl = {
    0x01, 0x00,                                      // version 1
    0x00, 0x00, 0x00, 0x00,                          // reserved
    0x03, 0x00, 0x00, 0x00,                          // three properties
    'E', 'B', 'D', 'A', 'd', 'n', 'i', 'k',          // 'ADBE' 'kind'
    0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00,  // id 0, length 4
    'A', 'E', 'P', 'S',                              // 'SPEA'
    'E', 'B', 'D', 'A', 's', 'r', 'v', 'i',          // 'ADBE' 'ivrs'
    0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00,  // id 0, length 4
    0x02, 0x00, 0x00, 0x00,                          // interface version 2
    'E', 'B', 'D', 'A', '6', '8', 'x', 'w',          // 'ADBE' 'wx86'
    0x00, 0x00, 0x00, 0x00, 0x0C, 0x00, 0x00, 0x00,  // id 0, length 12
    'P', 'l', 'u', 'g', 'i', 'n', 'M', 'a', 'i', 'n', 0x00, 0x00,
    0x00};                                           // closing zero byte

TEST(PropertyList, BuiltBytesMatchTheLayout) {
  EXPECT_EQ(std::vector<std::uint8_t>(resources::kPipl.begin(), resources::kPipl.end()),
            kExpectedPipl);
}

TEST(PropertyList, ParsesKindVersionAndEntry) {
  std::string error;
  const auto list = ParsePropertyList(kExpectedPipl, &error);
  ASSERT_TRUE(list) << error;
  EXPECT_EQ(list->kind, 0x53504541u);
  EXPECT_EQ(list->interfaceVersion, 2);
  EXPECT_EQ(list->entryName, "PluginMain");
}

TEST(PropertyList, RefusesTruncatedOrOverlongData) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<std::uint8_t> overlong = kExpectedPipl;
  overlong[22] = 0xFF;  // first property claims 255 bytes of data
  std::vector<std::uint8_t> tooMany = kExpectedPipl;
  tooMany[6] = 9;  // nine properties announced, three present
  const Case cases[] = {{"empty", {}},
                        {"header only", {kExpectedPipl.begin(), kExpectedPipl.begin() + 9}},
                        {"cut in a property", {kExpectedPipl.begin(), kExpectedPipl.begin() + 40}},
                        {"data longer than the file", overlong},
                        {"more properties than bytes", tooMany}};
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParsePropertyList(c.bytes, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

}  // namespace
}  // namespace host
