// The host's "Expand" action, which turns the envelope just made into ordinary artwork, with
// its parameter block of five keyed integers.
#pragma once

#include "api/base.h"
#include "warp/warp_params.h"

namespace warp {

// Owns the block for as long as it lives, so that a pass disposes it whichever way it ends.
// Needs the "AI Action Manager Suite".
class ExpandAction {
 public:
  // A new block holding 'menu', 'fidt', 'app.', 'patt' and 'grad', in this order; without a
  // block from the host the action is played without one.
  explicit ExpandAction(const WarpParams& params);
  ~ExpandAction();
  ExpandAction(const ExpandAction&) = delete;
  ExpandAction& operator=(const ExpandAction&) = delete;

  // Plays "Expand"; its status is not looked at.
  void Play() const;

 private:
  ActionParamsHandle block_ = nullptr;
};

}  // namespace warp
