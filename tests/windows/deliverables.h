// The two deliverables: the libraries this build made, the descriptions their resources were
// made from, the few facts of their records and dialogs the scenarios use, and the folder
// where the scenarios leave their documents for comparison between platforms.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace platform_test {

struct Deliverable {
  const char* library;  // file name without extension, and the filter's name
  const char* folder;   // of its resources.json under resources/
  const char* category;
  const char* title;
  std::size_t previewActive;  // byte offset of the record's previewActive word
  int presetPopup;            // item ID of the dialog's preset popup
  int shuffleButton;          // item ID of the dialog's Shuffle button
};

inline constexpr Deliverable kContoura = {"VT27_Contoura", "contoura", "KRZ <Create>",
                                          "Contoura...", 364, 65, 60};
inline constexpr Deliverable kMorfle = {"VT27_Morfle", "morfle", "KRZ <Paths>", "Morfle...", 76,
                                        35, 30};

inline std::string PluginPath(const Deliverable& d) {
  return std::string(VT27_PLUGIN_DIR) + "/" + d.library + VT27_PLUGIN_SUFFIX;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::string ResourceDescription(const Deliverable& d) {
  return ReadFile(std::string(VT27_RESOURCE_DIR) + "/" + d.folder + "/resources.json");
}

inline std::string ResultPath(const std::string& name) {
  return std::string(VT27_RESULTS_DIR) + "/" + name + ".json";
}

inline std::string ParamName(const testing::TestParamInfo<Deliverable>& info) {
  return info.param.folder;
}

}  // namespace platform_test
