#include "warp/warp_targets.h"

#include <algorithm>
#include <array>

#include "shell/suite_slots.h"
#include "warp/warp_globals.h"

namespace warp {
namespace {

// Selected art of these kinds, in this order. Groups are not asked for: their members are
// found on their own.
constexpr std::array<MatchSpec, 8> kSelectedWarpableArt = {{
    {kArtCompoundPath, kArtSelected, kArtSelected},
    {kArtPath, kArtSelected, kArtSelected},
    {kArtEnvelope, kArtSelected, kArtSelected},
    {kArtSymbolInstance, kArtSelected, kArtSelected},
    {kArtText, kArtSelected, kArtSelected},
    {kArtPlaced, kArtSelected, kArtSelected},
    {kArtRaster, kArtSelected, kArtSelected},
    {kArtMesh, kArtSelected, kArtSelected},
}};

Status GiveUp(Status status) {
  ReleaseWarpTargets();
  return status;
}

// The host reports a selected compound path's members as selected paths too: they are
// warped with the compound path, not once more on their own.
Status ForgetMembers(ArtHandle compoundPath, std::span<ArtHandle> targets) {
  const ArtSuite& art = *shell::artSuite();
  ArtHandle member = nullptr;
  if (Status s = art.GetArtFirstChild(compoundPath, &member)) return s;
  while (member) {
    std::replace(targets.begin(), targets.end(), member, ArtHandle{nullptr});
    if (Status s = art.GetArtSibling(member, &member)) return s;
  }
  return kStatusOk;
}

}  // namespace

WarpGlobals* Globals() { return reinterpret_cast<WarpGlobals*>(shell::Globals()); }

Status CollectWarpTargets() {
  WarpGlobals* globals = Globals();
  if (!globals) return kStatusOk;
  // A Go pass that ended at a group keeps its list; it is given up here rather than lost.
  ReleaseWarpTargets();
  // Without these suites (acquired silently when absent) there is no list, as when the
  // selection query fails.
  const MatchingArtSuite* matching = shell::matchingArtSuite();
  if (!matching || !shell::artSuite()) return kStatusSuiteNotFound;
  if (Status s = matching->GetMatchingArt(kSelectedWarpableArt.data(),
                                          std::int16_t{kSelectedWarpableArt.size()},
                                          &globals->matchedArt, &globals->matchedArtCount))
    return GiveUp(s);
  if (globals->matchedArtCount == 0) return GiveUp(kStatusOk);

  const std::span<ArtHandle> targets = WarpTargets();
  for (const ArtHandle& target : targets) {
    if (!target) continue;
    // The bounds are not used, but art without bounds cannot be warped.
    RealRect bounds{};
    if (Status s = shell::artSuite()->GetArtBounds(target, &bounds)) return GiveUp(s);
    // Art whose type cannot be read is taken as no compound path.
    std::int16_t type = kArtUnknown;
    shell::artSuite()->GetArtType(target, &type);
    if (type != kArtCompoundPath) continue;
    if (Status s = ForgetMembers(target, targets)) return GiveUp(s);
  }
  return kStatusOk;
}

void ReleaseWarpTargets() {
  WarpGlobals* globals = Globals();
  if (!globals) return;
  if (globals->matchedArt && shell::memorySuite()) {
    shell::memorySuite()->MdMemoryDisposeHandle(reinterpret_cast<MdHandle>(globals->matchedArt));
    globals->matchedArt = nullptr;
  }
  globals->matchedArtCount = -1;
}

bool HoldsWarpTargets() {
  const WarpGlobals* globals = Globals();
  return globals && globals->matchedArtCount != -1;
}

std::span<ArtHandle> WarpTargets() {
  const WarpGlobals* globals = Globals();
  if (!globals || !globals->matchedArt || !*globals->matchedArt || globals->matchedArtCount <= 0)
    return {};
  return {*globals->matchedArt, static_cast<std::size_t>(globals->matchedArtCount)};
}

}  // namespace warp
