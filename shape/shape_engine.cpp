#include "shape/shape_engine.h"

#include "shape/outline.h"
#include "shape/output_options.h"
#include "shape/paint.h"
#include "shape/placement.h"
#include "shape/run_constants.h"
#include "shape/shadow.h"
#include "shape/sketch.h"
#include "shell/status.h"
#include "shell/suite_slots.h"

namespace shape {

namespace {

struct Page {
  float width, height;
};

// The shape sequence: path, outline, placement, transforms, paint, symbol, warp, shadow and
// sketch copies, in this order.
Status MakeShape(const ShapeParams& p, const RunConstants& c, const Page& page,
                 const Palette& palette) {
  ArtHandle path = nullptr;
  VT27_TRY(shell::artSuite()->NewArt(kArtPath, kPlaceAboveAll, nullptr, &path));
  shell::pathSuite()->SetPathSegmentCount(path, 0);

  ShapeValues v{};
  DrawOutlineValues(p, c, v);
  v.centre = PlaceCentre(p, page.width, page.height);
  ComputeTargets(p, v, page.width, page.height);
  VT27_TRY(EmitOutline(path, p, c, v));
  VT27_TRY(ApplyBaseTransform(path, c));
  VT27_TRY(ApplyRandomTransforms(path, p));
  VT27_TRY(PaintShape(path, p, palette));
  if (p.symbolize) VT27_TRY(Symbolize(path));
  if (p.randomWarp) VT27_TRY(WrapInRandomWarp(path, v.centre));
  if (p.dropShadow) VT27_TRY(MakeDropShadow(path, p));
  return MakeSketchCopies(path, p, palette.swatchCount);
}

// The suites the engine calls; a host may lack any of those acquired before the alert suite.
bool EngineSuitesHeld() {
  return shell::undoSuite() && shell::documentSuite() && shell::artSuite() && shell::pathSuite() &&
         shell::pathStyleSuite() && shell::randomSuite() && shell::transformArtSuite() &&
         shell::swatchListSuite() && shell::blendStyleSuite() && shell::artStyleSuite() &&
         shell::symbolSuite() && shell::envelopeSuite() && shell::shapeConstructionSuite() &&
         shell::layerSuite();
}

}  // namespace

Status RunShapeEngine(ShapeParams& params) {
  // After OK with Preview on, the last preview's shapes are the result of Go.
  if (params.runFromGo && params.previewActive) {
    params.previewActive = 0;
    return kStatusOk;
  }
  if (!EngineSuitesHeld()) return kStatusSuiteNotFound;
  VT27_TRY(shell::undoSuite()->UndoChanges());

  DocumentSetup setup{};
  VT27_TRY(shell::documentSuite()->GetDocumentSetup(&setup));
  const Page page = {setup.width, setup.height};
  Palette palette{};
  palette.swatchCount = shell::swatchListSuite()->CountSwatches(nullptr);
  VT27_TRY(shell::artStyleSuite()->CountNamedArtStyles(&palette.styleCount));
  const RunConstants constants = ComputeRunConstants(params);

  if (params.newLayer) VT27_TRY(InsertRunLayer());
  for (std::int32_t n = 0; n < params.shapeCount; ++n)
    VT27_TRY(MakeShape(params, constants, page, palette));
  if (!params.runFromGo) VT27_TRY(shell::documentSuite()->RedrawDocument());
  return kStatusOk;
}

}  // namespace shape
