#include "warp/warp_targets.h"

#include "shell/suite_slots.h"
#include "warp/warp_globals.h"

namespace warp {

WarpGlobals* Globals() { return reinterpret_cast<WarpGlobals*>(shell::Globals()); }

void ReleaseWarpTargets() {
  WarpGlobals* globals = Globals();
  if (!globals) return;
  if (globals->matchedArt && shell::memorySuite()) {
    shell::memorySuite()->MdMemoryDisposeHandle(reinterpret_cast<MdHandle>(globals->matchedArt));
    globals->matchedArt = nullptr;
  }
  globals->matchedArtCount = -1;
}

}  // namespace warp
