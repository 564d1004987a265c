// Files as the command line reads and writes them: reads bounded before they start, writes
// that never leave a half-written file, and outputs checked before a run spends any time.
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>

namespace app {

class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The whole of a regular file of at most maxBytes. Anything else (missing, a folder, a FIFO,
// a device, a larger file) is refused before it is read, with the system's reason where it
// gave one. `what` names the file in messages ("record file").
std::string ReadBoundedFile(const std::string& path, std::size_t maxBytes, std::string_view what);

// Standard input, at most maxBytes of it; FileError past that.
std::string ReadBoundedStdin(std::size_t maxBytes, std::string_view what);

// Puts a file's contents out, a piece at a time.
using StreamWriter = std::function<void(std::ostream&)>;

// Streams what `write` puts out to a temporary file beside path, checking every write, and
// renames it over path, so a failed or interrupted write leaves path as it was; the contents
// are never held whole in memory. A path that exists and is not a regular file (/dev/null, a
// FIFO) is written directly instead of being replaced. "-" writes to standard output. Throws
// FileError with the system's reason, and passes on what `write` throws (path unchanged).
void WriteFileAtomically(const std::string& path, const StreamWriter& write);
void WriteFileAtomically(const std::string& path, std::string_view contents);

// Why path cannot take an output, or empty when it can: a folder, a missing or unwritable
// parent folder, an existing file that cannot be written. "-" is always fine.
std::string OutputProblem(const std::string& path);

// True when both name the same file (existing or not), after resolving links and "..".
bool SameFile(const std::string& a, const std::string& b);

}  // namespace app
