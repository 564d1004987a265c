// The warp filter as the shell sees it: its suite table, globals, record, dialog and engine.
#include <array>
#include <cstddef>

#include "api/suite_names.h"
#include "shell/filter_description.h"
#include "shell/suite_slots.h"
#include "warp/warp_dialog_setup.h"
#include "warp/warp_engine.h"
#include "warp/warp_globals.h"
#include "warp/warp_params.h"
#include "warp/warp_targets.h"

namespace warp {
namespace {

using shell::gSlots;

// Acquired in this order, released in the same order.
const std::array<shell::SuiteEntry, 25> kSuites = {{
    {kBlocksSuiteName, kBlocksSuiteVersion, &gSlots.blocks},
    {kAccessSuiteName, kAccessSuiteVersion, &gSlots.access},
    {kMdMemorySuiteName, kMdMemorySuiteVersion, &gSlots.memory},
    {kRealMathSuiteName, kRealMathSuiteVersion, &gSlots.realMath},
    {kArtSuiteName, kArtSuiteVersion, &gSlots.art},
    {kUserSuiteName, kUserSuiteVersion, &gSlots.user},
    {kDocumentSuiteName, kDocumentSuiteVersion, &gSlots.document},
    {kDocumentViewSuiteName, kDocumentViewSuiteVersion, &gSlots.documentView},
    {kUndoSuiteName, kUndoSuiteVersion, &gSlots.undo},
    {kMatchingArtSuiteName, kMatchingArtSuiteVersion, &gSlots.matchingArt},
    {kPathSuiteName, kPathSuiteVersion, &gSlots.path},
    {kRandomSuiteName, kRandomSuiteVersion, &gSlots.random},
    {kEnvelopeSuiteName, kEnvelopeSuiteVersion, &gSlots.envelope},
    {kShapeConstructionSuiteName, kShapeConstructionSuiteVersion, &gSlots.shapeConstruction},
    {kActionManagerSuiteName, kActionManagerSuiteVersion, &gSlots.actionManager},
    {kMenuSuiteName, kMenuSuiteVersion, &gSlots.menu},
    {kFilterSuiteName, kFilterSuiteVersion, &gSlots.filter},
    {kAdmBasicSuiteName, kAdmBasicSuiteVersion, &gSlots.admBasic},
    {kAdmDialogSuiteName, kAdmDialogSuiteVersion, &gSlots.admDialog},
    {kAdmItemSuiteName, kAdmItemSuiteVersion, &gSlots.admItem},
    {kAdmIconSuiteName, kAdmIconSuiteVersion, &gSlots.admIcon},
    {kAdmNotifierSuiteName, kAdmNotifierSuiteVersion, &gSlots.admNotifier},
    {kAdmListSuiteName, kAdmListSuiteVersion, &gSlots.admList},
    {kAdmEntrySuiteName, kAdmEntrySuiteVersion, &gSlots.admEntry},
    {kAdmTrackerSuiteName, kAdmTrackerSuiteVersion, &gSlots.admTracker},
}};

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
};

}  // namespace
}  // namespace warp

const shell::FilterDescription& shell::ThisFilter() { return warp::kFilter; }
