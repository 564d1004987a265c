#include "warp/warp_engine.h"

#include <optional>

#include "shell/suite_slots.h"
#include "warp/warp_expand_action.h"
#include "warp/warp_targets.h"

namespace warp {
namespace {

constexpr std::int32_t kFirstWarpStyle = 1;
constexpr std::int32_t kLastWarpStyle = 15;
constexpr float kRandomStyleDraws = 16.0f;

// What stays the same for every envelope of a pass.
struct PassValues {
  float bend;
  float horizontalDistort;
  float verticalDistort;
  EnvelopeOptions options;
};

PassValues PassValuesOf(const WarpParams& params) {
  const std::int32_t mask = (params.expandAppearance != 0 ? 1 : 0) |
                            (params.expandPattern != 0 ? 2 : 0) |
                            (params.expandGradient != 0 ? 4 : 0);
  return {static_cast<float>(params.bend * 0.01),
          static_cast<float>(params.horizontalDistort * 0.01),
          static_cast<float>(params.verticalDistort * 0.01),
          {mask, params.fidelity}};
}

// Every suite a pass calls. They all come before the dialog toolkit in the suite table, so a
// host without one of them is met silently when the suites are acquired; the pass then warps
// nothing and keeps the list, as it does without the action manager.
bool PassSuitesHeld() {
  return shell::artSuite() && shell::shapeConstructionSuite() && shell::envelopeSuite() &&
         shell::actionManagerSuite() && shell::randomSuite() && shell::documentSuite();
}

Status GiveUp(Status status) {
  ReleaseWarpTargets();
  return status;
}

float Rnd() { return shell::randomSuite()->FloatRnd(); }

// The warp of one envelope: a style (a new random one for warpStyle 0) and then, only for the
// random switches that are on, a fraction of each value, drawn in this order.
struct EnvelopeWarp {
  std::int32_t style;
  float bend;
  float horizontalDistort;
  float verticalDistort;
};

EnvelopeWarp DrawEnvelopeWarp(const WarpParams& params, const PassValues& values) {
  EnvelopeWarp warp{};
  warp.style = params.warpStyle;
  if (warp.style == 0) warp.style = static_cast<std::int32_t>(kRandomStyleDraws * Rnd());
  warp.bend = params.randomBend ? Rnd() * values.bend : values.bend;
  warp.horizontalDistort =
      params.randomHorizontalDistort ? Rnd() * values.horizontalDistort : values.horizontalDistort;
  warp.verticalDistort =
      params.randomVerticalDistort ? Rnd() * values.verticalDistort : values.verticalDistort;
  return warp;
}

// One envelope on art: made on its current bounding box, warped, expanded. Answers nothing to
// go on, or the status to end the pass with: a group ends it where it stands (the list stays,
// nothing is redrawn); a failure gives the list up.
std::optional<Status> WarpOnce(ArtHandle art, const WarpParams& params, const PassValues& values,
                               const ExpandAction& expand) {
  const ArtSuite& arts = *shell::artSuite();
  // Art whose type cannot be read is no group: the bounds then tell whether it can be warped.
  std::int16_t type = kArtUnknown;
  const Status typeStatus = arts.GetArtType(art, &type);
  if (type == kArtGroup) return typeStatus;

  RealRect bounds{};
  if (Status s = arts.GetArtBounds(art, &bounds)) return GiveUp(s);
  const float width = bounds.right - bounds.left;
  const float height = bounds.top - bounds.bottom;
  ArtHandle box = nullptr;
  shell::shapeConstructionSuite()->NewCenteredRect(
      bounds.left + 0.5f * width, bounds.bottom + 0.5f * height, width, height, 0, &box);
  ArtHandle envelope = nullptr;
  if (Status s = shell::envelopeSuite()->MakeEnvelope(&art, 1, box, &values.options, &envelope))
    return GiveUp(s);

  // Style 0 (a random draw below 1/16) sets no warp: the envelope keeps its box's shape.
  const EnvelopeWarp warp = DrawEnvelopeWarp(params, values);
  if (warp.style >= kFirstWarpStyle && warp.style <= kLastWarpStyle) {
    const std::int32_t vertical = params.horizontalWarp ? 0 : 1;
    if (Status s = shell::envelopeSuite()->SetEnvelopeWarp(envelope, warp.style, warp.bend,
                                                           warp.horizontalDistort,
                                                           warp.verticalDistort, vertical))
      return GiveUp(s);
  }
  expand.Play();
  // The preview leaves the warped art unselected; UndoChanges selects it again.
  if (!params.runFromGo) arts.SetArtUserAttr(art, kArtSelected, 0);
  return std::nullopt;
}

// Every object of the list, from its end, repeatCount times each on the same handle.
std::optional<Status> WarpTargetsOnce(const WarpParams& params, const PassValues& values) {
  const ExpandAction expand(params);
  const std::span<ArtHandle> targets = WarpTargets();
  for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
    if (!*it) continue;
    for (std::int32_t pass = 0; pass < params.repeatCount; ++pass) {
      if (const std::optional<Status> end = WarpOnce(*it, params, values, expand)) return end;
    }
  }
  return std::nullopt;
}

}  // namespace

Status ApplyWarp(WarpParams& params) {
  // After OK with Preview on, the last preview is the result of Go.
  if (params.runFromGo && params.previewActive) {
    params.previewActive = 0;
    ReleaseWarpTargets();
    return kStatusOk;
  }
  if (!shell::undoSuite()) return kStatusSuiteNotFound;
  if (Status s = shell::undoSuite()->UndoChanges()) return GiveUp(s);
  // After a failed collection there is no list and the pass warps nothing.
  if (!HoldsWarpTargets()) CollectWarpTargets();
  const PassValues values = PassValuesOf(params);
  if (!PassSuitesHeld()) return kStatusSuiteNotFound;

  // The action block is disposed before this returns, however the pass ends.
  if (const std::optional<Status> end = WarpTargetsOnce(params, values)) return *end;

  if (params.runFromGo) return GiveUp(kStatusOk);
  shell::documentSuite()->RedrawDocument();
  return kStatusOk;
}

}  // namespace warp
