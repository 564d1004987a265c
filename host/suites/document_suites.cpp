/*
 * Implements the host's document and document-view suites as plain functions over the current
 * session's document and its views. The functions are gathered into two constant tables, reached
 * through DocumentSuiteTable and DocumentViewSuiteTable. Each body runs inside Guarded under its
 * own name and checks its arguments first, answering kStatusBadParameter before writing anything.
 * A handle from GetNthDocumentView is a view's address, and every call taking a handle looks it up
 * again with FindView, so a handle not found among the current views is refused.
 */
#include <cmath>
#include <optional>

#include "host/session.h"
#include "host/suites/host_suites.h"

namespace host {
namespace {

// View handles are the addresses of the document's views; a handle is only used after it has
// been found among them.
DocumentView* FindView(DocumentViewHandle handle) {
  // A linear search by address; it matches whatever view sits at that address at the time of the
  // call.
  for (DocumentView& view : Session::Current().Doc().Views())
    if (reinterpret_cast<DocumentViewHandle>(&view) == handle) return &view;
  return nullptr;
}

Status API_CALL GetDocumentSetup(DocumentSetup* setup) noexcept {
  return Guarded("GetDocumentSetup", [&] {
    if (!setup) return kStatusBadParameter;
    const Document& doc = Session::Current().Doc();
    setup->width = doc.PageWidth();
    setup->height = doc.PageHeight();
    return kStatusOk;
  });
}

// A preview's run ends with its redraw.
Status API_CALL RedrawDocument() noexcept {
  return Guarded("RedrawDocument", [] {
    Session::Current().Random().EndRun();
    Session::Current().Doc().Redraw();
    return kStatusOk;
  });
}

Status API_CALL GetDocumentColorModel(std::int16_t* model) noexcept {
  return Guarded("GetDocumentColorModel", [&] {
    if (!model) return kStatusBadParameter;
    *model = static_cast<std::int16_t>(Session::Current().Doc().ColorModel());
    return kStatusOk;
  });
}

Status API_CALL GetNthDocumentView(std::int32_t n, DocumentViewHandle* view) noexcept {
  return Guarded("GetNthDocumentView", [&] {
    auto& views = Session::Current().Doc().Views();
    // n is tested while still signed, so a negative value never wraps to a huge size_t; with two
    // views, n = 1 gives the second view and n = 2 is refused.
    if (!view || n < 0 || std::size_t(n) >= views.size()) return kStatusBadParameter;
    *view = reinterpret_cast<DocumentViewHandle>(&views[std::size_t(n)]);
    return kStatusOk;
  });
}

Status API_CALL GetDocumentViewCenter(DocumentViewHandle handle, RealPoint* centre) noexcept {
  return Guarded("GetDocumentViewCenter", [&] {
    const DocumentView* view = FindView(handle);
    if (!view || !centre) return kStatusBadParameter;
    *centre = view->centre;
    return kStatusOk;
  });
}

Status API_CALL SetDocumentViewZoom(DocumentViewHandle handle, float zoom) noexcept {
  return Guarded("SetDocumentViewZoom", [&] {
    DocumentView* view = FindView(handle);
    // isfinite rules out NaN and infinities, and the next test rules out zero and negatives; on
    // refusal the view keeps its old zoom.
    if (!view || !std::isfinite(zoom) || zoom <= 0.0f) return kStatusBadParameter;
    view->zoom = zoom;
    return kStatusOk;
  });
}

Status API_CALL ViewPointToArtworkPoint(DocumentViewHandle handle, const IntPoint* viewPoint,
                                        RealPoint* artworkPoint) noexcept {
  return Guarded("ViewPointToArtworkPoint", [&] {
    const DocumentView* view = FindView(handle);
    if (!view || !viewPoint || !artworkPoint) return kStatusBadParameter;
    const std::optional<RealPoint> point = view->ViewToArtwork(*viewPoint);
    // A conversion that yields no point is answered like a bad argument, and artworkPoint is left
    // as it was.
    if (!point) return kStatusBadParameter;
    *artworkPoint = *point;
    return kStatusOk;
  });
}

// Aggregate initialisation is positional, so these functions fill the suite record's members in
// declaration order.
constexpr DocumentSuite kDocument = {GetDocumentSetup, RedrawDocument, GetDocumentColorModel};
constexpr DocumentViewSuite kView = {GetNthDocumentView, GetDocumentViewCenter,
                                     SetDocumentViewZoom, ViewPointToArtworkPoint};

}  // namespace

// Both tables have static storage, so the returned pointers stay valid for the whole run.
const DocumentSuite* DocumentSuiteTable() { return &kDocument; }
const DocumentViewSuite* DocumentViewSuiteTable() { return &kView; }

}  // namespace host
