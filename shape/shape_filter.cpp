// The shape filter as the shell sees it: its suite table, record, dialog and engine.
#include <array>
#include <cstddef>

#include "api/suite_names.h"
#include "shape/shape_dialog.h"
#include "shape/shape_engine.h"
#include "shape/shape_params.h"
#include "shell/filter_description.h"
#include "shell/globals.h"
#include "shell/suite_slots.h"

namespace shape {
namespace {

using shell::gSlots;

// Acquired in this order, released in the same order.
const std::array<shell::SuiteEntry, 31> kSuites = {{
    {kBlocksSuiteName, kBlocksSuiteVersion, &gSlots.blocks},
    {kAccessSuiteName, kAccessSuiteVersion, &gSlots.access},
    {kMdMemorySuiteName, kMdMemorySuiteVersion, &gSlots.memory},
    {kRealMathSuiteName, kRealMathSuiteVersion, &gSlots.realMath},
    {kArtSuiteName, kArtSuiteVersion, &gSlots.art},
    {kUserSuiteName, kUserSuiteVersion, &gSlots.user},
    {kDocumentSuiteName, kDocumentSuiteVersion, &gSlots.document},
    {kDocumentViewSuiteName, kDocumentViewSuiteVersion, &gSlots.documentView},
    {kUndoSuiteName, kUndoSuiteVersion, &gSlots.undo},
    {kPathSuiteName, kPathSuiteVersion, &gSlots.path},
    {kPathStyleSuiteName, kPathStyleSuiteVersion, &gSlots.pathStyle},
    {kRandomSuiteName, kRandomSuiteVersion, &gSlots.random},
    {kTagSuiteName, kTagSuiteVersion, &gSlots.tag},
    {kTransformArtSuiteName, kTransformArtSuiteVersion, &gSlots.transformArt},
    {kSwatchListSuiteName, kSwatchListSuiteVersion, &gSlots.swatchList},
    {kBlendStyleSuiteName, kBlendStyleSuiteVersion, &gSlots.blendStyle},
    {kArtStyleSuiteName, kArtStyleSuiteVersion, &gSlots.artStyle},
    {kSymbolSuiteName, kSymbolSuiteVersion, &gSlots.symbol},
    {kEnvelopeSuiteName, kEnvelopeSuiteVersion, &gSlots.envelope},
    {kShapeConstructionSuiteName, kShapeConstructionSuiteVersion, &gSlots.shapeConstruction},
    {kLayerSuiteName, kLayerSuiteVersion, &gSlots.layer},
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

// The centre of a new record comes from the first document view; the two queries are not
// tested, so without a view the centre is taken from the page origin.
void FillNewRecord(void* record) {
  RealPoint centre = {0.0f, 0.0f};
  if (const DocumentViewSuite* views = shell::documentViewSuite()) {
    DocumentViewHandle view = nullptr;
    views->GetNthDocumentView(0, &view);
    views->GetDocumentViewCenter(view, &centre);
  }
  FillShapeDefaults(*static_cast<ShapeParams*>(record), centre.h, centre.v);
}

Status RunEngine(void* record) { return RunShapeEngine(*static_cast<ShapeParams*>(record)); }

const shell::FilterDescription kFilter = {
    .filterName = "VT27_Contoura",
    .suites = kSuites,
    .globalsSize = sizeof(shell::PluginGlobals),
    .initGlobals = nullptr,
    .recordSize = sizeof(ShapeParams),
    .runFromGoOffset = offsetof(ShapeParams, runFromGo),
    .previewActiveOffset = offsetof(ShapeParams, previewActive),
    .fillDefaults = FillNewRecord,
    .setUpDialog = SetUpShapeDialog,
    .runEngine = RunEngine,
    .onCancel = nullptr,
};

}  // namespace
}  // namespace shape

const shell::FilterDescription& shell::ThisFilter() { return shape::kFilter; }
