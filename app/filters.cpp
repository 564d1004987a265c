/*
 * Describes the two filters the command line offers, each by command word, library name, filter
 * name, record layout (parameter struct size and field list), dialog page buttons and a defaults
 * function. FindFilter maps a command word to one of these descriptions. PluginPath turns a
 * description's library name into the .so file to load, preferring an explicit folder, then the
 * installed place, then the build tree.
 */
#include "app/filters.h"

#include <cstring>
#include <filesystem>

#include "host/plugin_library.h"
#include "shape/shape_params.h"
#include "warp/warp_params.h"

namespace app {

namespace {

// The shape's defaults are centred on the first view's centre.
void ShapeDefaults(std::span<unsigned char> record, const host::Document& document) {
  shape::ShapeParams params{};
  const RealPoint centre = document.Views().front().centre;
  shape::FillShapeDefaults(params, centre.h, centre.v);
  // The whole parameter struct is copied raw; the record must be at least sizeof(ShapeParams),
  // which the layout's size ensures.
  std::memcpy(record.data(), &params, sizeof params);
}

void WarpDefaults(std::span<unsigned char> record, const host::Document&) {
  warp::WarpParams params{};
  warp::FillWarpDefaults(params);
  std::memcpy(record.data(), &params, sizeof params);
}

constexpr PageButton kShapePages[] = {
    {"Shape", 100}, {"Points", 101}, {"Direction", 102}, {"Create", 103}, {"Settings", 104}};
constexpr PageButton kWarpPages[] = {{"Warp", 60}, {"Options", 61}, {"Settings", 62}};

const FilterInfo kContoura = {"contoura", "VT27_Contoura", "VT27_Contoura",
                              {sizeof(shape::ShapeParams), shape::ShapeParamsFields()},
                              kShapePages, ShapeDefaults};
// The trailing true sets changesSelection, so a Morfle run needs editable art selected.
const FilterInfo kMorfle = {"morfle", "VT27_Morfle", "VT27_Morfle",
                            {sizeof(warp::WarpParams), warp::WarpParamsFields()}, kWarpPages,
                            WarpDefaults, true};

}  // namespace

const FilterInfo& Contoura() { return kContoura; }
const FilterInfo& Morfle() { return kMorfle; }

const FilterInfo* FindFilter(const std::string& command) {
  if (command == kContoura.command) return &kContoura;
  if (command == kMorfle.command) return &kMorfle;
  return nullptr;
}

std::string PluginPath(const FilterInfo& filter, const std::string& dir) {
  namespace fs = std::filesystem;
  const std::string file = std::string(filter.library) + ".so";
  // With a folder given, the path is returned unchecked; a missing file shows up when loading.
  if (!dir.empty()) return (fs::path(dir) / file).string();
  // The program's real place: a link to it (as in /usr/local/bin) finds the same plug-ins.
  const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
  const fs::path installed = prefix / VT27_INSTALL_PLUGIN_DIR / file;
  const fs::path built = prefix / "plugins" / file;
  // The installed place is tried before the build tree's.
  for (const fs::path& path : {installed, built})
    if (fs::is_regular_file(path)) return path.string();
  throw host::LoadError(file + " is in neither " + installed.parent_path().string() + " nor " +
                        built.parent_path().string() + "; give its folder with --plugin-dir");
}

}  // namespace app
