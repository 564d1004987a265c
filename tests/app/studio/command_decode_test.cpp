// Decoding the page's commands: every kind, and the bodies that must be refused.
#include "app/studio/command.h"

#include <gtest/gtest.h>

namespace app::studio {
namespace {

using Kind = Command::Kind;

// Each body is the smallest that decodes as its kind. The select ids include 18446744073709551615,
// the largest 64-bit value, so ids take the full unsigned range.
TEST(CommandDecodeTest, ReadsEveryKind) {
  struct Case {
    const char* body;
    Kind kind;
  };
  const Case cases[] = {
      {R"({"type":"open-filter","filter":"contoura"})", Kind::OpenFilter},
      {R"({"type":"about","filter":"morfle"})", Kind::About},
      {R"({"type":"type","item":5,"text":"12.5"})", Kind::Type},
      {R"({"type":"click","item":60})", Kind::Click},
      {R"({"type":"choose","item":65,"index":3})", Kind::Choose},
      {R"({"type":"track","item":170,"x":450.5,"y":-3,"modifiers":32})", Kind::Track},
      {R"({"type":"ok"})", Kind::Ok},
      {R"({"type":"cancel"})", Kind::Cancel},
      {R"({"type":"undo"})", Kind::Undo},
      {R"({"type":"redo"})", Kind::Redo},
      {R"({"type":"select","ids":[4,18446744073709551615]})", Kind::Select},
      {R"({"type":"select-all"})", Kind::SelectAll},
      {R"({"type":"new-seed"})", Kind::NewSeed},
      {R"({"type":"new-document","width":612,"height":792})", Kind::NewDocument},
      {R"({"type":"make-compound"})", Kind::MakeCompound},
      {R"({"type":"release-compound"})", Kind::ReleaseCompound},
  };
  for (const Case& c : cases) {
    const Decoded decoded = DecodeCommand(c.body);
    // When no command comes back, error says why, and it is printed beside the failing body.
    ASSERT_TRUE(decoded.command) << c.body << ": " << decoded.error;
    EXPECT_EQ(decoded.command->kind, c.kind) << c.body;
  }
}

// Values come through as sent: x keeps its fraction, y its sign, text stays a string even when it
// reads as a number, and the largest 64-bit id is not rounded.
TEST(CommandDecodeTest, KeepsTheValuesOfEachKind) {
  const Command track = *DecodeCommand(R"({"type":"track","item":170,"x":450.5,"y":-3,"modifiers":32})").command;
  EXPECT_EQ(track.item, 170);
  EXPECT_EQ(track.x, 450.5);
  EXPECT_EQ(track.y, -3);
  EXPECT_EQ(track.modifiers, 32);
  const Command typed = *DecodeCommand(R"({"type":"type","item":5,"text":"12.5"})").command;
  EXPECT_EQ(typed.text, "12.5");
  const Command chosen = *DecodeCommand(R"({"type":"choose","item":65,"index":3})").command;
  EXPECT_EQ(chosen.index, 3);
  const Command select = *DecodeCommand(R"({"type":"select","ids":[4,18446744073709551615]})").command;
  EXPECT_EQ(select.ids, (std::vector<std::uint64_t>{4, 18446744073709551615ull}));
  const Command page = *DecodeCommand(R"({"type":"new-document","width":100.5,"height":50})").command;
  EXPECT_EQ(page.width, 100.5);
  EXPECT_EQ(page.height, 50);
  EXPECT_EQ(DecodeCommand(R"({"type":"open-filter","filter":"morfle"})").command->filter, "morfle");
}

TEST(CommandDecodeTest, RefusesBadBodiesWithAReason) {
  struct Case {
    std::string body;
    const char* reason;  // part of the error
  };
  // Limits shown here: 99999999999 is too big for an item, and 4294967296, one past 32 bits, is
  // too big for modifiers. 1e400 overflows a double and fails as JSON, not as a number. Sixteen
  // levels of brackets parse and only fail as not an object, while 17 are refused, even inside a
  // value. Brackets inside a string do not count, but 17 braces after the object do.
  const Case cases[] = {
      {"", "not valid JSON"},
      {"{", "not valid JSON"},
      {"[1,2]", "JSON object"},
      {R"({"item":4})", "\"type\" is missing"},
      {R"({"type":"explode"})", "unknown command type"},
      {R"({"type":7})", "unknown command type"},
      {R"({"type":"open-filter"})", "\"filter\" is missing"},
      {R"({"type":"open-filter","filter":"../../etc"})", "\"filter\" must be"},
      {R"({"type":"click"})", "\"item\" is missing"},
      {R"({"type":"click","item":"4"})", "whole number"},
      {R"({"type":"click","item":4.5})", "whole number"},
      {R"({"type":"click","item":99999999999})", "out of range"},
      {R"({"type":"click","item":18446744073709551615})", "out of range"},
      {R"({"type":"choose","item":65,"index":-1})", "out of range"},
      {R"({"type":"type","item":5,"text":7})", "\"text\" must be a string"},
      {R"({"type":"type","item":5,"text":")" + std::string(kMaxTypedText + 1, '1') + "\"}",
       "at most"},
      {R"({"type":"track","item":170,"x":"1","y":0,"modifiers":0})", "finite number"},
      {R"({"type":"track","item":170,"x":1e400,"y":0,"modifiers":0})", "not valid JSON"},
      {R"({"type":"track","item":170,"x":1,"y":0})", "\"modifiers\" is missing"},
      {R"({"type":"track","item":170,"x":1,"y":0,"modifiers":4294967296})", "out of range"},
      {R"({"type":"select","ids":{}})", "array"},
      {R"({"type":"select","ids":[-1]})", "object ids"},
      {R"({"type":"select","ids":[1.5]})", "object ids"},
      {R"({"type":"new-document","width":0,"height":792})", "points wide"},
      {R"({"type":"new-document","width":612,"height":1e7})", "points wide"},
      {std::string(16, '[') + std::string(16, ']'), "JSON object"},
      // Nesting is refused before it is parsed, wherever it sits.
      {std::string(17, '[') + std::string(17, ']'), "nested deeper than 16"},
      {R"({"type":)" + std::string(60000, '[') + std::string(60000, ']') + "}", "nested deeper than 16"},
      {R"({"type":"ok","x":"[[[[[[[[[[[[[[[[[["})" + std::string(17, '{'), "nested deeper than 16"},
      // What was sent is quoted short.
      {R"({"type":")" + std::string(100000, 'x') + "\"}", "unknown command type \"xxxxxxxx"},
      {R"({"type":[1,2,3]})", "unknown command type (array)"},
  };
  // Every refusal has no command, status 400 and an error of at most 100 characters that contains
  // the case's reason, so a 100000-byte type is quoted only by its start.
  for (const Case& c : cases) {
    const Decoded decoded = DecodeCommand(c.body);
    EXPECT_FALSE(decoded.command) << c.body.substr(0, 80);
    EXPECT_EQ(decoded.status, 400) << c.body.substr(0, 80);
    EXPECT_NE(decoded.error.find(c.reason), std::string::npos)
        << c.body.substr(0, 80) << " gave: " << decoded.error;
    EXPECT_LE(decoded.error.size(), 100u) << decoded.error.substr(0, 100);
  }
}

// Brackets inside strings are text; only select may be long.
TEST(CommandDecodeTest, BoundsEachKindsSize) {
  // Adding kMaxCommandBytes spaces after a body pushes it past the size allowed for most kinds,
  // which gives 413; select alone has the larger kMaxSelectBytes.
  const std::string padding(kMaxCommandBytes, ' ');
  struct Case {
    std::string body;
    int status;  // 0: decoded
  };
  // This body holds 42 brackets inside a string; they count as text, so it stays under the nesting
  // limit.
  const Case cases[] = {
      {R"({"type":"ok","note":"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})", 0},
      {R"({"type":"ok"})" + padding, 413},
      {R"({"type":"select","ids":[1]})" + padding, 0},
      {R"({"type":"select","ids":[1]})" + std::string(kMaxSelectBytes, ' '), 413},
  };
  for (const Case& c : cases) {
    const Decoded decoded = DecodeCommand(c.body);
    // Success is counted as status 0, so one field covers both outcomes.
    EXPECT_EQ(decoded.command ? 0 : decoded.status, c.status) << c.body.substr(0, 60) << decoded.error;
  }
  // The longest id list allowed: kMaxSelectIds copies of the largest 64-bit id, each followed by a
  // comma, with the last comma then turned into the closing bracket.
  std::string many = R"({"type":"select","ids":[)";
  for (std::size_t i = 0; i < kMaxSelectIds; ++i) many += "18446744073709551615,";
  many.back() = ']';
  many += '}';
  ASSERT_TRUE(DecodeCommand(many).command);
  // All kMaxSelectIds ids are kept and none is dropped.
  EXPECT_EQ(DecodeCommand(many).command->ids.size(), kMaxSelectIds);
}

}  // namespace
}  // namespace app::studio
