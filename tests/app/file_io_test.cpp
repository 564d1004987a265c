// Reads that are bounded before they start, writes that never leave half a file, and outputs
// checked before a run.
#include "app/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <string>

#include "temp_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

using FileIoTest = TempFolderTest;

// A read succeeds when the file is exactly at its bound (5 bytes, bound 5). One byte over is
// refused with both sizes in the message. The device, the FIFO made just above and the folder are
// all refused as non-regular files, whatever their bound.
TEST_F(FileIoTest, ReadsOnlyRegularFilesWithinTheirBound) {
  std::ofstream(Path("small")) << "12345";
  EXPECT_EQ(ReadBoundedFile(Path("small"), 5, "record file"), "12345");
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
  struct Case {
    std::string path;
    std::size_t bound;
    const char* phrase;
  };
  const Case cases[] = {{Path("small"), 4, "holds 5 bytes; it may hold at most 4"},
                        {"/dev/zero", 1 << 20, "is not a regular file"},
                        {Path("fifo"), 100, "is not a regular file"},
                        {dir.string(), 100, "is not a regular file"},
                        {Path("missing"), 100, "No such file or directory"}};
  for (const Case& c : cases) {
    try {
      ReadBoundedFile(c.path, c.bound, "record file");
      ADD_FAILURE() << c.path;
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find(c.phrase), std::string::npos) << e.what();
      // Every message must also carry the description the caller passed, here "record file".
      EXPECT_NE(std::string(e.what()).find("record file"), std::string::npos) << e.what();
    }
  }
}

// Replacing a longer file with a shorter one must leave no trailing old bytes and must keep the
// owner-read, owner-write, group-read mode set just before. Writing into a folder that does not
// exist throws FileError.
TEST_F(FileIoTest, WritesReplaceWholeKeepPermissionsAndLeaveNoTemporaryFile) {
  std::ofstream(Path("out.svg")) << "old contents, longer than the new";
  fs::permissions(Path("out.svg"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  WriteFileAtomically(Path("out.svg"), "new");
  EXPECT_EQ(Read("out.svg"), "new");
  EXPECT_EQ(fs::status(Path("out.svg")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // Counting the folder's entries shows that no temporary file is left beside the target: only
  // out.svg may remain.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  EXPECT_THROW(WriteFileAtomically(Path("none/out.svg"), "x"), FileError);
}

TEST_F(FileIoTest, StreamedWritesArriveWholeOrNotAtAll) {
  // More than the writer's buffer, in many small pieces.
  std::string expected;
  // 300000 pieces, each a number and a space, are written through the stream. They must all
  // arrive, in order.
  WriteFileAtomically(Path("big.svg"), [&](std::ostream& out) {
    for (int i = 0; i < 300000; ++i) {
      const std::string piece = std::to_string(i) + ' ';
      out << piece;
      expected += piece;
    }
  });
  EXPECT_EQ(Read("big.svg"), expected);

  std::ofstream(Path("kept.svg")) << "old";
  // The writer throws after 3 MiB of output, so the old contents must survive. The folder must
  // then hold only big.svg and kept.svg, which is what the count of 2 checks.
  EXPECT_THROW(WriteFileAtomically(Path("kept.svg"),
                                   [](std::ostream& out) {
                                     out << std::string(3 << 20, 'x');
                                     throw std::runtime_error("the writer failed");
                                   }),
               std::runtime_error);
  EXPECT_EQ(Read("kept.svg"), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

TEST_F(FileIoTest, AFullDeviceIsReportedWithTheSystemsReason) {
  try {
    // Writes to /dev/full fail with ENOSPC. Sending 2 MiB forces the data out, and the FileError
    // must carry the system's text for that error.
    WriteFileAtomically("/dev/full", [](std::ostream& out) { out << std::string(2 << 20, 'x'); });
    ADD_FAILURE() << "a write to /dev/full succeeded";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("No space left on device"), std::string::npos) << e.what();
  }
}

TEST_F(FileIoTest, ADeviceIsWrittenNotReplaced) {
  // A character device is written in place rather than replaced, so /dev/null must still be a
  // character file afterwards.
  WriteFileAtomically("/dev/null", "discarded");
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(FileIoTest, OutputsAreCheckedBeforeTheRun) {
  fs::create_directories(dir / "sub");
  std::ofstream(Path("file")) << "x";
  // An empty string means the output is acceptable: a new file in an existing folder, the dash, or
  // a device. A folder, a missing parent and a parent that is a file each get their own wording.
  EXPECT_EQ(OutputProblem(Path("new.svg")), "");
  EXPECT_EQ(OutputProblem("-"), "");
  EXPECT_EQ(OutputProblem("/dev/null"), "");
  EXPECT_NE(OutputProblem(Path("sub")).find("is a folder"), std::string::npos);
  EXPECT_NE(OutputProblem(Path("nope/a.svg")).find("does not exist"), std::string::npos);
  EXPECT_NE(OutputProblem(Path("file/a.svg")).find("is not a folder"), std::string::npos);
  // SameFile resolves ".." in the path, including for new.svg, which does not exist yet.
  EXPECT_TRUE(SameFile(Path("file"), (dir / "sub" / ".." / "file").string()));
  EXPECT_TRUE(SameFile(Path("new.svg"), (dir / "sub" / ".." / "new.svg").string()));
  EXPECT_FALSE(SameFile(Path("file"), Path("new.svg")));
}

}  // namespace
}  // namespace app
