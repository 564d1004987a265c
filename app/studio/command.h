// A command of the studio's page (POST /api/command), decoded from its JSON body. Decoding is
// pure, so it is tested (and can be fuzzed) without a server.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app::studio {

struct Command {
  enum class Kind {
    OpenFilter, About,                        // filter
    Type, Click, Choose, Track, Ok, Cancel,   // gestures in the open dialog
    Undo, Redo, Select, SelectAll, NewSeed, NewDocument,
    MakeCompound, ReleaseCompound,            // host commands on the selection
  };
  Kind kind = Kind::Ok;
  std::string filter;                // OpenFilter, About: "contoura" or "morfle"
  int item = 0;                      // Type, Click, Choose, Track
  std::string text;                  // Type
  int index = 0;                     // Choose
  double x = 0, y = 0;               // Track: the point in the document, in points, y up
  std::int32_t modifiers = 0;        // Track
  std::vector<std::uint64_t> ids;    // Select: top-level art
  double width = 0, height = 0;      // NewDocument: the page in points
};

// Limits on what a command may carry.
inline constexpr std::size_t kMaxTypedText = 64;
inline constexpr std::size_t kMaxSelectIds = 100'000;
inline constexpr double kMaxPageSize = 1e6;  // points
// Largest body of a select command (its ids as long decimal numbers), and of every other kind.
inline constexpr std::size_t kMaxSelectBytes = kMaxSelectIds * 22 + 1024;
inline constexpr std::size_t kMaxCommandBytes = 4096;

struct Decoded {
  std::optional<Command> command;
  std::string error;  // why the body is not a command, when command is empty
  int status = 400;   // the refusal's status: 413 for a body beyond its kind's limit
};

Decoded DecodeCommand(std::string_view body);

}  // namespace app::studio
