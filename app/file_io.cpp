/*
 * Bounded reads and atomic writes on POSIX descriptors. Reads go through ReadUpTo, which stops one
 * byte past the limit. Writes go through StreamTo, whose DescriptorBuffer gathers output and hands
 * it to WriteAll, which throws FileError when a write fails. WriteFileAtomically streams into an
 * mkstemp file beside the target and renames it over the target; OutputProblem checks the same
 * conditions beforehand, and SameFile compares two names.
 */
#include "app/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <ostream>
#include <streambuf>
#include <vector>

namespace app {

namespace {

namespace fs = std::filesystem;

// Gives the text for the current errno, so it must be called right after the failing call, before
// anything else can change errno.
std::string Reason() { return std::strerror(errno); }

// "cannot write PATH: " and the system's reason for the call that just failed.
std::string CannotWrite(const std::string& path) { return "cannot write " + path + ": " + Reason(); }

// Closes the descriptor when it leaves scope.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// Reads up to limit + 1 bytes, so that a source longer than limit is noticed.
std::string ReadUpTo(int fd, std::size_t limit, const std::string& name) {
  std::string data;
  std::vector<char> chunk(64 * 1024);
  // Each read asks for at most limit + 1 - size bytes: with limit 10 and 8 bytes held, it asks for
  // 3 more, so reading stops at 11 bytes, which is enough to tell that the source is too large.
  while (data.size() <= limit) {
    const ssize_t n = ::read(fd, chunk.data(), std::min(chunk.size(), limit + 1 - data.size()));
    // A read interrupted by a signal is retried.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw FileError("cannot read " + name + ": " + Reason());
    if (n == 0) break;
    data.append(chunk.data(), static_cast<std::size_t>(n));
  }
  if (data.size() > limit)
    throw FileError(name + " is larger than the " + std::to_string(limit) + " bytes it may hold");
  return data;
}

void WriteAll(int fd, std::string_view contents, const std::string& name) {
  while (!contents.empty()) {
    const ssize_t n = ::write(fd, contents.data(), contents.size());
    if (n < 0 && errno == EINTR) continue;
    // A write that returns 0 counts as a failure, so the loop cannot spin.
    if (n <= 0) throw FileError(CannotWrite(name));
    contents.remove_prefix(static_cast<std::size_t>(n));
  }
}

// A stream buffer over a descriptor: output collects in a buffer of 1 MiB that WriteAll empties,
// so a failed write throws FileError (an ostream with badbit in exceptions() passes it on).
class DescriptorBuffer : public std::streambuf {
 public:
  DescriptorBuffer(int fd, const std::string& name) : fd_(fd), name_(name), buffer_(std::size_t{1} << 20) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
  }

 protected:
  // Called when the buffer is full: the buffer is emptied first, and then c, unless it is eof,
  // becomes its first byte.
  int_type overflow(int_type c) override {
    Empty();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  int sync() override {
    Empty();
    return 0;
  }

 private:
  void Empty() {
    // Writes the bytes between pbase and pptr, then resets the put area to the whole buffer.
    WriteAll(fd_, {pbase(), static_cast<std::size_t>(pptr() - pbase())}, name_);
    setp(buffer_.data(), buffer_.data() + buffer_.size());
  }

  int fd_;
  // Held by reference, so name must outlive the buffer, as it does in StreamTo.
  const std::string& name_;
  std::vector<char> buffer_;
};

// Everything `write` puts out, to the descriptor; throws FileError when a write fails.
void StreamTo(int fd, const std::string& name, const StreamWriter& write) {
  DescriptorBuffer buffer(fd, name);
  std::ostream out(&buffer);
  out.exceptions(std::ios::badbit);
  write(out);
  // The final flush calls sync, which writes whatever is left in the buffer.
  out.flush();
}

fs::path ParentOf(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  // A bare file name has an empty parent, which stands for the current folder.
  return parent.empty() ? fs::path(".") : parent;
}

}  // namespace

std::string ReadBoundedFile(const std::string& path, std::size_t maxBytes, std::string_view what) {
  const std::string name = std::string(what) + " " + path;
  // Opened without blocking so that a FIFO is refused instead of waited on.
  Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (file.fd < 0) throw FileError("cannot read " + name + ": " + Reason());
  struct stat info {};
  if (::fstat(file.fd, &info) != 0) throw FileError("cannot read " + name + ": " + Reason());
  // The st_size check catches only a file that is already too large; ReadUpTo still enforces the
  // limit while reading.
  if (!S_ISREG(info.st_mode)) throw FileError(name + " is not a regular file");
  if (static_cast<std::uint64_t>(info.st_size) > maxBytes)
    throw FileError(name + " holds " + std::to_string(info.st_size) + " bytes; it may hold at most " +
                    std::to_string(maxBytes));
  return ReadUpTo(file.fd, maxBytes, name);
}

std::string ReadBoundedStdin(std::size_t maxBytes, std::string_view what) {
  return ReadUpTo(STDIN_FILENO, maxBytes, std::string(what) + " on standard input");
}

void WriteFileAtomically(const std::string& path, const StreamWriter& write) {
  if (path == "-") {
    write(std::cout);
    std::cout.flush();
    if (!std::cout) throw FileError("cannot write to standard output");
    return;
  }
  struct stat existing {};
  const bool exists = ::stat(path.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode)) {
    Descriptor out{::open(path.c_str(), O_WRONLY | O_CLOEXEC)};
    if (out.fd < 0) throw FileError(CannotWrite(path));
    StreamTo(out.fd, path, write);
    return;
  }
  // The temporary sits in the target's own folder so that the rename stays within one file system;
  // mkstemp replaces the six X's and creates the file.
  std::string temporary = (ParentOf(path) / ("." + fs::path(path).filename().string() + ".XXXXXX")).string();
  Descriptor out{::mkstemp(temporary.data())};
  if (out.fd < 0) throw FileError(CannotWrite(path));
  try {
    // The file keeps the permissions it had, or gets those a new file would.
    mode_t mode = existing.st_mode & 07777;
    if (!exists) {
      // umask can only be read by setting it, so it is set to 0 and put straight back.
      const mode_t mask = ::umask(0);
      ::umask(mask);
      mode = 0666 & ~mask;
    }
    if (::fchmod(out.fd, mode) != 0) throw FileError(CannotWrite(path));
    StreamTo(out.fd, path, write);
    // The data is synced to disk before the rename, so the name never points at incomplete
    // contents.
    if (::fsync(out.fd) != 0) throw FileError(CannotWrite(path));
    const int fd = out.fd;
    // fd is cleared before close so that the Descriptor destructor does not close it again, while
    // a failing close is still reported.
    out.fd = -1;
    if (::close(fd) != 0) throw FileError(CannotWrite(path));
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
      throw FileError(CannotWrite(path));
  } catch (...) {
    ::unlink(temporary.c_str());
    // The temporary is removed on any failure, including whatever write throws, and the exception
    // passes on unchanged.
    throw;
  }
}

void WriteFileAtomically(const std::string& path, std::string_view contents) {
  WriteFileAtomically(path, [contents](std::ostream& out) {
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  });
}

std::string OutputProblem(const std::string& path) {
  if (path == "-") return {};
  if (path.empty()) return "the output has no name";
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (fs::is_directory(status)) return path + " is a folder; name a file in it";
  if (fs::exists(status)) {
    // An existing file must be writable; a special file is then written in place, so its folder is
    // not checked.
    if (::access(path.c_str(), W_OK) != 0) return CannotWrite(path);
    if (!fs::is_regular_file(status)) return {};  // written directly, see WriteFileAtomically
  }
  const fs::path parent = ParentOf(path);
  const fs::file_status folder = fs::status(parent, ec);
  if (!fs::exists(folder)) return "cannot write " + path + ": the folder " + parent.string() + " does not exist";
  if (!fs::is_directory(folder)) return "cannot write " + path + ": " + parent.string() + " is not a folder";
  // Otherwise the folder must be writable and searchable, since the temporary file is created in
  // it and renamed there.
  if (::access(parent.c_str(), W_OK | X_OK) != 0) return CannotWrite(path);
  return {};
}

bool SameFile(const std::string& a, const std::string& b) {
  if (a == "-" || b == "-") return false;
  std::error_code ea, eb;
  const fs::path pa = fs::weakly_canonical(a, ea), pb = fs::weakly_canonical(b, eb);
  // weakly_canonical resolves links and ".." even for a file that does not exist yet. When the
  // paths differ, fs::equivalent still catches two names of one existing file, such as hard links,
  // and any error counts as different.
  if (!ea && !eb && pa == pb) return true;
  std::error_code ec;
  return fs::equivalent(a, b, ec);
}

}  // namespace app
