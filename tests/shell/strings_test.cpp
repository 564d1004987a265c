/*
 * Checks two pairs of shell conversions: zero-terminated text to a counted string with a leading
 * length byte and back, both done in place in one buffer; and text to four-character codes and
 * back.
 */
#include "shell/strings.h"

#include <gtest/gtest.h>

#include <string>

namespace shell {
namespace {

TEST(CountedStrings, RoundTripThroughBothForms) {
  // The cases run from empty text up to 255 characters, the most a single count byte can hold.
  for (const std::string& text : {std::string(), std::string("KRZ <Create>"), std::string(64, 'x'),
                                 std::string(255, 'y')}) {
    // std::string::copy writes no terminator, so the zeroed buffer supplies it, and its size
    // leaves room beyond the longest case.
    char buffer[300] = {};
    text.copy(buffer, text.size());
    ASSERT_EQ(ToCountedString(buffer), buffer);
    // The count byte is read as unsigned so that a length of 255 does not compare as a negative
    // char.
    EXPECT_EQ(static_cast<unsigned char>(buffer[0]), text.size());
    EXPECT_EQ(std::string(buffer + 1, text.size()), text);
    ToZeroTerminatedString(buffer);
    EXPECT_EQ(std::string(buffer), text);
  }
}

TEST(CountedStrings, TooLongTextIsLeftAloneAndFails) {
  std::string text(256, 'z');
  char buffer[300] = {};
  text.copy(buffer, text.size());
  // 256 does not fit in the count byte, so the conversion returns null and the buffer must still
  // read as the original zero-terminated text.
  EXPECT_EQ(ToCountedString(buffer), nullptr);
  EXPECT_EQ(std::string(buffer), text);
}

TEST(CodeConversions, FourCharactersBothWays) {
  struct Case {
    const char* text;
    Status code;
  };
  // Text shorter than four characters packs zero bytes into the missing places, and text longer
  // than four contributes only its first four characters.
  const Case cases[] = {{"!sel", API_FOURCC('!', 's', 'e', 'l')},
                        {"SEGM", API_FOURCC('S', 'E', 'G', 'M')},
                        {"<Others>", API_FOURCC('<', 'O', 't', 'h')},
                        {"ab", API_FOURCC('a', 'b', 0, 0)}};
  for (const Case& c : cases) EXPECT_EQ(FourCharToCode(c.text), c.code) << c.text;
  // Four characters plus the terminator that the final string comparison needs.
  char text[5];
  CodeToFourChar(API_FOURCC('N', 'E', 'S', 'S'), text);
  EXPECT_STREQ(text, "NESS");
}

}  // namespace
}  // namespace shell
