/*
 * Finds the front document view through the host's view suite and reads its centre. It falls back
 * to a null view or the origin when the suite, the view or either call is missing or fails.
 */
#include "shape/current_view.h"

#include "shell/suite_slots.h"

namespace shape {

DocumentViewHandle CurrentView() {
  const DocumentViewSuite* views = shell::documentViewSuite();
  DocumentViewHandle view = nullptr;
  if (!views || views->GetNthDocumentView(0, &view) != kStatusOk) return nullptr;
  return view;
}

RealPoint CurrentViewCentre() {
  RealPoint centre = {0.0f, 0.0f};
  const DocumentViewHandle view = CurrentView();
  if (view && shell::documentViewSuite()->GetDocumentViewCenter(view, &centre) == kStatusOk)
    return centre;
  return {0.0f, 0.0f};
}

}  // namespace shape
