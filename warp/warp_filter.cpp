// The warp filter as the shell sees it: its suite table, globals, record, dialog and engine.
#include <array>
#include <cstddef>

#include "shell/filter_description.h"
#include "shell/suite_slots.h"
#include "warp/warp_dialog_setup.h"
#include "warp/warp_engine.h"
#include "warp/warp_globals.h"
#include "warp/warp_params.h"
#include "warp/warp_targets.h"

namespace warp {
namespace {

using shell::Suite;

// Acquired in this order, released in the same order.
const auto kSuites = shell::SuiteTable({
    Suite::blocks, Suite::access, Suite::memory, Suite::realMath, Suite::art, Suite::user,
    Suite::document, Suite::documentView, Suite::undo, Suite::matchingArt, Suite::path,
    Suite::random, Suite::envelope, Suite::shapeConstruction, Suite::actionManager, Suite::menu,
    Suite::filter, Suite::admBasic, Suite::admDialog, Suite::admItem, Suite::admIcon,
    Suite::admNotifier, Suite::admList, Suite::admEntry, Suite::admTracker
});

// The block comes from the host uncleared; the list starts empty.
void InitGlobals(void* block) {
  auto* globals = static_cast<WarpGlobals*>(block);
  globals->matchedArt = nullptr;
  globals->matchedArtCount = -1;
}

void FillNewRecord(void* record) { FillWarpDefaults(*static_cast<WarpParams*>(record)); }

Status RunEngine(void* record) { return ApplyWarp(*static_cast<WarpParams*>(record)); }

const shell::FilterDescription kFilter = {
    .filterName = "VT27_Morfle",
    .suites = kSuites,
    .globalsSize = sizeof(WarpGlobals),
    .initGlobals = InitGlobals,
    .recordSize = sizeof(WarpParams),
    .runFromGoOffset = offsetof(WarpParams, runFromGo),
    .previewActiveOffset = offsetof(WarpParams, previewActive),
    .fillDefaults = FillNewRecord,
    .setUpDialog = SetUpWarpDialog,
    .runEngine = RunEngine,
    .onCancel = ReleaseWarpTargets,
    .onShutdown = ReleaseWarpTargets,
};

}  // namespace
}  // namespace warp

const shell::FilterDescription& shell::ThisFilter() { return warp::kFilter; }
