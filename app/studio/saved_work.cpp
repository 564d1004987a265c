/*
 * Keeps one JSON save of the document and its filter records in a state folder, guarded by an
 * advisory flock so that only the first studio writes there. The constructor takes the lock, notes
 * whether the previous run left its running marker, and then writes its own. Load, Save and Ended
 * act only while the lock is owned, and Ended removes the marker.
 */
#include "app/studio/saved_work.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "app/file_io.h"
#include "host/input/svg_limits.h"

namespace app::studio {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr const char* kWorkFile = "studio-work.json";
constexpr const char* kRunningFile = "studio-running";
constexpr const char* kLockFile = "studio.lock";

std::string NowUtc() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

}  // namespace

// XDG_STATE_HOME counts only when it is absolute; failing that, an unset or empty HOME throws.
fs::path DefaultStateFolder() {
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state && fs::path(state).is_absolute()) return fs::path(state) / "filterhost";
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw std::runtime_error("neither XDG_STATE_HOME nor HOME is set");
  return fs::path(home) / ".local" / "state" / "filterhost";
}

SavedWork::SavedWork(fs::path folder) : folder_(std::move(folder)) {
  std::error_code error;
  fs::create_directories(folder_, error);
  if (error) throw std::runtime_error("cannot make " + folder_.string() + ": " + error.message());
  const int fd = ::open((folder_ / kLockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) throw std::runtime_error("cannot open " + (folder_ / kLockFile).string());
  // A lock held by another process fails at once instead of waiting. The studio then runs with
  // lock_ at -1 and reads and saves nothing.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return;
  }
  lock_ = fd;
  // Checked before this run writes its own marker, which the next start will find unless Ended
  // removes it.
  unclean_ = fs::exists(folder_ / kRunningFile, error);
  WriteFileAtomically((folder_ / kRunningFile).string(), std::to_string(::getpid()) + "\n");
}

SavedWork::~SavedWork() {
  // Closing the descriptor releases the lock.
  if (lock_ >= 0) ::close(lock_);
}

std::optional<Work> SavedWork::Load(std::string* problem) const {
  const fs::path path = folder_ / kWorkFile;
  std::error_code error;
  if (!Owned() || !fs::exists(path, error)) return std::nullopt;
  try {
    // The drawing, escaped in JSON, and two small records.
    const std::string text = ReadBoundedFile(path.string(), 2 * host::svg::kMaxFileBytes, "saved work");
    const Json json = Json::parse(text);
    Work work{json.at("document").get<std::string>(), {}, json.at("savedAt").get<std::string>()};
    for (const auto& [filter, record] : json.at("records").items()) work.records[filter] = record.dump();
    return work;
  } catch (const std::exception& e) {
    if (problem) *problem = path.string() + ": " + e.what();
    return std::nullopt;
  }
}

void SavedWork::Save(const Work& work) {
  if (!Owned()) return;
  Json records = Json::object();
  // Each record is parsed back so that it is stored as a JSON value rather than a quoted string; a
  // record that is not valid JSON throws here.
  for (const auto& [filter, record] : work.records) records[filter] = Json::parse(record);
  const Json json = {{"savedAt", NowUtc()}, {"document", work.svg}, {"records", std::move(records)}};
  WriteFileAtomically((folder_ / kWorkFile).string(),
                      json.dump(-1, ' ', false, Json::error_handler_t::replace));
  // The rename is durable once the folder's entry is on disk too.
  const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

void SavedWork::Ended() {
  if (!Owned()) return;
  std::error_code error;
  fs::remove(folder_ / kRunningFile, error);
}

}  // namespace app::studio
