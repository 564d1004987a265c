/*
 * Serves page files by name, either from the built-in table or from a folder read at each request,
 * once PlainName has accepted the name.
 */
#include "app/studio/page_files.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

namespace app::studio {

namespace {

bool PlainName(const std::string& name) {
  // Refusing ".." anywhere and a leading slash keeps dir_ / name under dir_. For example,
  // "css/app.css" passes while "../x" and "/x" do not.
  if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '.' || c == '-' || c == '_';
  });
}

}  // namespace

PageFiles::PageFiles(std::filesystem::path dir) : dir_(std::move(dir)) {}

std::optional<std::string> PageFiles::Read(const std::string& name) const {
  if (!PlainName(name)) return std::nullopt;
  if (dir_.empty()) {
    for (const EmbeddedFile& file : BuiltInPageFiles())
      if (file.name == name) return std::string(file.content);
    return std::nullopt;
  }
  const std::filesystem::path path = dir_ / name;
  std::ifstream in(path, std::ios::binary);
  // A directory may open as a stream, so it is checked separately and reported as missing.
  if (!in || std::filesystem::is_directory(path)) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string PageFiles::Where() const { return dir_.empty() ? "the program" : dir_.string(); }

}  // namespace app::studio
