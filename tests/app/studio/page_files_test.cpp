// The page's files: built in byte for byte as web/ holds them, or read from a folder; names
// that could reach outside the page are refused either way.
#include "app/studio/page_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "tests/app/temp_folder.h"

namespace app::studio {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes, so line endings compare exactly; a file that cannot be opened
// gives an empty string.
std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Both directions are checked. Each built-in file must equal its bytes under web/, and the two
// name sets must match, so no file is missing or extra. Names are relative with forward slashes,
// as in icons/a.svg.
TEST(BuiltInPageFiles, HoldEveryFileOfTheWebFolderUnchanged) {
  const fs::path web = fs::path(VT27_SOURCE_DIR) / "web";
  std::set<std::string> onDisk, builtIn;
  for (const auto& entry : fs::recursive_directory_iterator(web))
    if (entry.is_regular_file()) onDisk.insert(fs::relative(entry.path(), web).generic_string());
  const PageFiles pages;
  for (const EmbeddedFile& file : BuiltInPageFiles()) {
    builtIn.insert(std::string(file.name));
    EXPECT_EQ(pages.Read(std::string(file.name)), FileText(web / file.name)) << file.name;
  }
  EXPECT_EQ(builtIn, onDisk);
  EXPECT_TRUE(builtIn.count("index.html"));
}

using PageFolderTest = TempFolderTest;

// A folder-backed PageFiles reads the disk at each Read, so the rewritten index.html shows without
// a new object. A missing name or a folder gives nullopt.
TEST_F(PageFolderTest, ReadsTheFolderAtEachRequest) {
  fs::create_directories(dir / "icons");
  Write("index.html", "<!doctype html><title>one</title>");
  Write("icons/a.svg", "<svg/>");
  const PageFiles pages(dir);
  EXPECT_EQ(pages.Read("index.html"), "<!doctype html><title>one</title>");
  EXPECT_EQ(pages.Read("icons/a.svg"), "<svg/>");
  Write("index.html", "<!doctype html><title>two</title>");
  EXPECT_EQ(pages.Read("index.html"), "<!doctype html><title>two</title>");
  EXPECT_EQ(pages.Read("missing.js"), std::nullopt);
  EXPECT_EQ(pages.Read("icons"), std::nullopt) << "a folder is not a file";
  EXPECT_EQ(pages.Where(), dir.string());
}

// Both readers refuse every name here, although secret.txt sits one level above the folder: an
// empty name, parent steps, absolute paths, an encoded nul, a space, a backslash and a tilde.
TEST_F(PageFolderTest, RefusesNamesThatLeaveThePage) {
  Write("secret.txt", "secret");
  fs::create_directories(dir / "web");
  const PageFiles fromFolder(dir / "web"), builtIn;
  for (const char* name : {"", "../secret.txt", "/etc/passwd", "a/../../secret.txt", "..", "index.html%00",
                           "index html", "\\index.html", "~/index.html"}) {
    EXPECT_EQ(fromFolder.Read(name), std::nullopt) << name;
    EXPECT_EQ(builtIn.Read(name), std::nullopt) << name;
  }
}

}  // namespace
}  // namespace app::studio
