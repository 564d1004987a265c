#include "shape/dialog_handlers.h"

#include "shape/current_view.h"
#include "shape/dialog_record.h"
#include "shape/dialog_values.h"
#include "shape/shape_engine.h"
#include "shell/dialog_window.h"
#include "shell/suite_slots.h"

namespace shape {

namespace {

// A preview's result is not looked at: a failed preview shows no message, and the next run
// undoes whatever it left. Nothing may escape into the toolkit that called the notify.
void RunPreview(ShapeParams& params) noexcept {
  try {
    RunShapeEngine(params);
  } catch (...) {
  }
}

}  // namespace

void API_CALL OnValueChanged(ItemRef item, NotifierRef notifier) noexcept {
  const DialogRecord at = RecordOf(item);
  if (!at.params) return;
  ShapeParams& params = *at.params;
  params.runFromGo = 0;
  shell::admItemSuite()->DefaultNotify(item, notifier);
  ReadDialog(at.dialog, params);
  UpdateEnabling(at.dialog, params);
  ReadPreview(at.dialog, params);
  if (params.preview) {
    params.previewActive = 1;
    RunPreview(params);
  } else {
    params.previewActive = 0;
  }
}

void API_CALL OnZoomChanged(ItemRef item, NotifierRef) noexcept {
  const DialogRecord at = RecordOf(item);
  if (!at.params) return;
  at.params->viewZoom = shell::admItemSuite()->GetFloatValue(item);
  // 100 percent shows the artwork at actual size (zoom 1).
  if (const DocumentViewHandle view = CurrentView())
    shell::documentViewSuite()->SetDocumentViewZoom(view, at.params->viewZoom * 0.01f);
}

void API_CALL OnOk(ItemRef item, NotifierRef notifier) noexcept {
  const DialogRecord at = RecordOf(item);
  if (!at.params) return;
  ShapeParams& params = *at.params;
  shell::admItemSuite()->DefaultNotify(item, notifier);
  shell::SaveWindow(at.dialog, params);
}

}  // namespace shape
