#include "warp/warp_dialog_handlers.h"

#include "shell/dialog_window.h"
#include "shell/suite_slots.h"
#include "warp/warp_dialog_items.h"
#include "warp/warp_dialog_values.h"
#include "warp/warp_engine.h"

namespace warp {

// The toolkit drops the status of a notification, so a failing preview pass ends here; the
// engine has then given the list up and the next pass collects it again.
void API_CALL OnWarpValueChanged(ItemRef item, NotifierRef notifier) noexcept {
  shell::admItemSuite()->DefaultNotify(item, notifier);
  const WarpDialog at = WarpDialogOf(item);
  if (!at.params) return;
  WarpParams& params = *at.params;
  params.runFromGo = 0;
  shell::SaveWindow(at.dialog, params);
  ReadWarpDialog(at.dialog, params);
  // Turning Preview off leaves the last preview in the document until Go or Cancel.
  params.previewActive = params.preview ? 1 : 0;
  if (params.preview) ApplyWarp(params);
}

void API_CALL OnWarpOk(ItemRef item, NotifierRef notifier) noexcept {
  shell::admItemSuite()->DefaultNotify(item, notifier);
  const WarpDialog at = WarpDialogOf(item);
  if (at.params) shell::SaveWindow(at.dialog, *at.params);
}

void API_CALL OnWarpZoomChanged(ItemRef item, NotifierRef) noexcept {
  const WarpDialog at = WarpDialogOf(item);
  if (!at.params) return;
  at.params->viewZoom = shell::admItemSuite()->GetFloatValue(item);
  const DocumentViewSuite* views = shell::documentViewSuite();
  DocumentViewHandle view = nullptr;
  if (!views || views->GetNthDocumentView(0, &view) != kStatusOk) return;
  views->SetDocumentViewZoom(view, static_cast<float>(at.params->viewZoom * 0.01));
}

void API_CALL OnWarpPageButton(ItemRef item, NotifierRef) noexcept {
  const WarpDialog at = WarpDialogOf(item);
  if (!at.params) return;
  const AdmItemSuite& items = *shell::admItemSuite();
  const auto pages = WarpPages();
  for (const PageRow& page : pages) items.SetFont(ItemOf(at.dialog, page.label), kFontDefault);
  for (const PageRow& page : pages) {
    if (item != ItemOf(at.dialog, page.button)) continue;
    at.params->currentPage = page.page;
    items.SetFont(ItemOf(at.dialog, page.label), kFontBold);
  }
  for (const PageRow& page : pages) {
    const std::int32_t shown = page.page == at.params->currentPage ? 1 : 0;
    for (const std::int32_t id : page.items) items.Show(ItemOf(at.dialog, id), shown);
  }
}

}  // namespace warp
