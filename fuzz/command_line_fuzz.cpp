// filterhost's option parsing: any bytes, split at NUL into arguments, parse into a command or
// a message and an exit code, without running anything and without throwing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0)
      args.emplace_back();
    else
      args.back() += static_cast<char>(data[i]);
  }
  const app::ParsedCommand parsed = app::ParseCommandLine(args);
  const bool chosen = !std::holds_alternative<std::monostate>(parsed.command);
  if (chosen && parsed.exitCode != 0) std::abort();  // a command to run carries no failure
  if (!chosen && parsed.exitCode != 0 && parsed.err.empty()) std::abort();  // a mistake is explained
  return 0;
}
