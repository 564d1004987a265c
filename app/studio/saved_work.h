// The studio's work on disk: after every change of the document or a stored record, both are
// written to one file in the user's state folder (replaced atomically, so a crash leaves the
// previous save whole), and a marker tells the next start whether this run ended cleanly.
// The folder is locked while a studio uses it; a second studio started meanwhile saves nothing.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace app::studio {

struct Work {
  std::string svg;                             // the document as the SVG writer gives it
  std::map<std::string, std::string> records;  // filter -> its stored record as JSON
  std::string savedAt;                         // UTC, ISO 8601
};

// $XDG_STATE_HOME/filterhost, or ~/.local/state/filterhost when it is unset or not absolute.
std::filesystem::path DefaultStateFolder();

class SavedWork {
 public:
  // Creates the folder when needed and takes its lock. Throws std::runtime_error when the
  // folder cannot be made or its lock cannot be opened.
  explicit SavedWork(std::filesystem::path folder);
  // Leaves the marker when Ended was not called: the next start sees an unclean end.
  ~SavedWork();
  SavedWork(const SavedWork&) = delete;
  SavedWork& operator=(const SavedWork&) = delete;

  const std::filesystem::path& Folder() const { return folder_; }
  // False when another studio holds the folder; then nothing is read or written here.
  bool Owned() const { return lock_ >= 0; }
  // True when the run before this one did not end cleanly (a crash, a kill, a power cut).
  bool PreviousEndedUncleanly() const { return unclean_; }

  // The last save; nullopt when there is none or it cannot be read (the reason in `problem`).
  std::optional<Work> Load(std::string* problem = nullptr) const;
  // Replaces the save. Throws std::runtime_error with the system's reason.
  void Save(const Work& work);
  // This run ends cleanly: the marker goes.
  void Ended();

 private:
  std::filesystem::path folder_;
  int lock_ = -1;
  bool unclean_ = false;
};

}  // namespace app::studio
