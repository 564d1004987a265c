// The studio's page files (web/): built into the program, so that it serves its page from any
// place it is installed, or read from a folder while the page is being worked on.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace app::studio {

struct EmbeddedFile {
  std::string_view name;     // relative to web/, with '/' between folders
  std::string_view content;
};

// Every file of web/ as it was when the program was built.
std::span<const EmbeddedFile> BuiltInPageFiles();

class PageFiles {
 public:
  // dir empty: the built-in files; otherwise the files of that folder, read at each request.
  explicit PageFiles(std::filesystem::path dir = {});

  // The file by its name under web/; nullopt for a name that is not a plain relative path of
  // letters, digits and - _ . / (nothing that climbs out), or for a file that is not there.
  std::optional<std::string> Read(const std::string& name) const;

  // Where the files come from, for messages.
  std::string Where() const;

 private:
  std::filesystem::path dir_;
};

}  // namespace app::studio
