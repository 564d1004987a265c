/*
 * Builds one host parameter block for the Expand action, holding the record's fidelity and expand
 * switches. The block is replayed after each envelope and disposed when the object dies. The
 * constructor dereferences the action manager suite unchecked, so it may only be built once that
 * suite is known to be held, as ApplyWarp ensures.
 */
#include "warp/warp_expand_action.h"

#include <array>

#include "shell/suite_slots.h"

namespace warp {
namespace {

constexpr const char* kExpandActionName = "Expand";
constexpr std::int32_t kExpandDialogMode = 3;
constexpr std::int32_t kExpandMenuValue = 2;

struct ActionKey {
  std::int32_t key;
  std::int32_t value;
};

}  // namespace

ExpandAction::ExpandAction(const WarpParams& params) {
  const ActionManagerSuite& actions = *shell::actionManagerSuite();
  // A failed allocation leaves block_ null, so the destructor disposes nothing and Play passes a
  // null block.
  if (actions.NewActionParameters(&block_) != kStatusOk) block_ = nullptr;
  if (!block_) return;
  // Each switch is stored as 0 or 1, whatever nonzero value the record holds.
  const std::array<ActionKey, 5> keys = {{
      {API_FOURCC('m', 'e', 'n', 'u'), kExpandMenuValue},
      {API_FOURCC('f', 'i', 'd', 't'), params.fidelity},
      {API_FOURCC('a', 'p', 'p', '.'), params.expandAppearance != 0},
      {API_FOURCC('p', 'a', 't', 't'), params.expandPattern != 0},
      {API_FOURCC('g', 'r', 'a', 'd'), params.expandGradient != 0},
  }};
  for (const ActionKey& entry : keys) actions.SetActionInteger(block_, entry.key, entry.value);
}

ExpandAction::~ExpandAction() {
  if (block_) shell::actionManagerSuite()->DisposeActionParameters(block_);
}

void ExpandAction::Play() const {
  shell::actionManagerSuite()->PlayActionEvent(kExpandActionName, kExpandDialogMode, block_);
}

}  // namespace warp
