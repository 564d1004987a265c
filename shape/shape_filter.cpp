// The shape filter as the shell sees it: its suite table, record, dialog and engine.
#include <array>
#include <cstddef>

#include "shape/current_view.h"
#include "shape/shape_dialog.h"
#include "shape/shape_engine.h"
#include "shape/shape_params.h"
#include "shell/filter_description.h"
#include "shell/globals.h"
#include "shell/suite_slots.h"

namespace shape {
namespace {

using shell::Suite;

// Acquired in this order, released in the same order.
const auto kSuites = shell::SuiteTable({
    Suite::blocks, Suite::access, Suite::memory, Suite::realMath, Suite::art, Suite::user,
    Suite::document, Suite::documentView, Suite::undo, Suite::path, Suite::pathStyle,
    Suite::random, Suite::tag, Suite::transformArt, Suite::swatchList, Suite::blendStyle,
    Suite::artStyle, Suite::symbol, Suite::envelope, Suite::shapeConstruction, Suite::layer,
    Suite::menu, Suite::filter, Suite::admBasic, Suite::admDialog, Suite::admItem, Suite::admIcon,
    Suite::admNotifier, Suite::admList, Suite::admEntry, Suite::admTracker
});

// The centre of a new record comes from the first document view.
void FillNewRecord(void* record) {
  const RealPoint centre = CurrentViewCentre();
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
    .onShutdown = nullptr,
};

}  // namespace
}  // namespace shape

const shell::FilterDescription& shell::ThisFilter() { return shape::kFilter; }
