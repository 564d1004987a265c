// The warp filter's globals: the shell's part followed by the list of art to warp.
#pragma once

#include <cstdint>

#include "api/base.h"
#include "shell/globals.h"

namespace warp {

struct WarpGlobals {
  shell::PluginGlobals shell;
  ArtHandle** matchedArt;        // host memory handle of art handles; null without a list
  std::int32_t matchedArtCount;  // -1 while no list is held
};

WarpGlobals* Globals();

}  // namespace warp
