// "AI Envelope Suite", "AI Shape Construction Suite" and "AI Action Manager Suite": envelopes,
// the construction shapes they are made from, and the "Expand" action that turns them into
// ordinary paths.
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <vector>

#include "host/document/construction_shapes.h"
#include "host/suites/art_suites.h"

namespace host {
namespace {

Status API_CALL MakeEnvelope(ArtHandle* art, std::int32_t count, ArtHandle envelopeObject,
                             const EnvelopeOptions* options, ArtHandle* envelope) noexcept {
  return Guarded("MakeEnvelope", [&]() -> Status {
    Document& doc = CurrentDocument();
    Art* shape = doc.FindArt(envelopeObject);
    // Every handle is checked before the document changes. One unknown member handle rejects the
    // whole call, and no envelope is made.
    if (!art || count <= 0 || !shape || !options || !envelope) return kStatusBadParameter;
    // The members keep the order of the art array. Duplicate handles are not filtered here and
    // reach Document::MakeEnvelope as given.
    std::vector<Art*> members;
    for (std::int32_t i = 0; i < count; ++i) {
      Art* member = doc.FindArt(art[i]);
      if (!member) return kStatusBadParameter;
      members.push_back(member);
    }
    Art* made = nullptr;
    const Status status = doc.MakeEnvelope(members, *shape, *options, &made);
    return Answer(status, made, envelope);
  });
}

Status API_CALL SetEnvelopeWarp(ArtHandle envelope, std::int32_t style, float bend,
                                float horizontalDistortion, float verticalDistortion,
                                std::int32_t vertical) noexcept {
  return Guarded("SetEnvelopeWarp", [&]() -> Status {
    return WithArt(envelope, [&](Art& e) -> Status {
      // Any nonzero vertical counts as true. The style and the three amounts are handed to the
      // document unchecked.
      const geometry::WarpParams warp{style, bend, horizontalDistortion, verticalDistortion,
                                      vertical != 0};
      return CurrentDocument().SetEnvelopeWarp(e, warp);
    });
  });
}

// A new closed path of the default paint above all art of the current layer.
Status NewCenteredPath(float centerX, float centerY, float width, float height,
                       std::int32_t reversed, ArtHandle* art,
                       std::vector<PathSegment> (*outline)(float, float, float, float, bool)) {
  // Shared by the rectangle and the ellipse makers, which differ only in the outline function
  // passed in. A non-finite centre or size is rejected, and so is a negative size, but a width or
  // height of zero is accepted.
  for (float v : {centerX, centerY, width, height})
    if (!std::isfinite(v)) return kStatusBadParameter;
  if (!art || width < 0.0f || height < 0.0f) return kStatusBadParameter;
  // The outline is computed before the document is touched, so a bad outline cannot leave a
  // half-built path behind.
  const std::vector<PathSegment> segments = outline(centerX, centerY, width, height, reversed != 0);
  Document& doc = CurrentDocument();
  Art* made = nullptr;
  // The three steps are chained: each runs only if the one before returned kStatusOk, and the
  // first failing status is the one returned. made can be set even when a later step fails, but
  // Answer writes art only on kStatusOk.
  const Status status = doc.Atomically([&] {
    Status s = doc.NewArt(kArtPath, kPlaceAboveAll, nullptr, &made);
    // The segments start at index 0 of the new, empty path.
    if (s == kStatusOk) s = doc.SetSegments(*made, 0, segments);
    if (s == kStatusOk) s = doc.SetClosed(*made, true);
    return s;
  });
  return Answer(status, made, art);
}

Status API_CALL NewCenteredRect(float centerX, float centerY, float width, float height,
                                std::int32_t reversed, ArtHandle* art) noexcept {
  return Guarded("NewCenteredRect", [&]() -> Status {
    return NewCenteredPath(centerX, centerY, width, height, reversed, art, CenteredRectangle);
  });
}

Status API_CALL NewCenteredShape(float centerX, float centerY, float width, float height,
                                 std::int32_t reversed, ArtHandle* art) noexcept {
  return Guarded("NewCenteredShape", [&]() -> Status {
    return NewCenteredPath(centerX, centerY, width, height, reversed, art, CenteredEllipse);
  });
}

Status API_CALL NewActionParameters(ActionParamsHandle* params) noexcept {
  return Guarded("NewActionParameters", [&]() -> Status {
    if (!params) return kStatusBadParameter;
    *params = CurrentDocument().NewActionParameters();
    return kStatusOk;
  });
}

Status API_CALL SetActionInteger(ActionParamsHandle params, std::int32_t key,
                                 std::int32_t value) noexcept {
  return Guarded("SetActionInteger", [&]() -> Status {
    ActionParameters* values = CurrentDocument().FindActionParameters(params);
    if (!values) return kStatusBadParameter;
    (*values)[key] = value;
    return kStatusOk;
  });
}

constexpr std::int32_t kFidelityKey = API_FOURCC('f', 'i', 'd', 't');

// "Expand" is the one action: it expands the last envelope, at the fidelity of the 'fidt'
// parameter when there is one. The dialog mode does not matter (the host shows no dialog), nor
// do the other parameters ('menu', and 'app.', 'patt', 'grad' for appearance, patterns and
// gradients, which this host's art does not have).
Status API_CALL PlayActionEvent(const char* name, std::int32_t,
                                ActionParamsHandle params) noexcept {
  return Guarded("PlayActionEvent", [&]() -> Status {
    Document& doc = CurrentDocument();
    const ActionParameters* values = doc.FindActionParameters(params);
    // A null params handle is allowed and means no parameters. A non-null handle that names
    // nothing is rejected, and so is any name other than exactly "Expand", since strcmp is
    // case-sensitive.
    if (!name || (params && !values) || std::strcmp(name, "Expand") != 0)
      return kStatusBadParameter;
    std::optional<int> fidelity;
    // Example: a set holding 'fidt' = 50 passes a fidelity of 50. A set without that key, or no
    // set at all, passes nullopt.
    if (values)
      if (const auto it = values->find(kFidelityKey); it != values->end()) fidelity = it->second;
    return doc.ExpandLastEnvelope(fidelity);
  });
}

Status API_CALL DisposeActionParameters(ActionParamsHandle params) noexcept {
  return Guarded("DisposeActionParameters", [&]() -> Status {
    // The document's yes-or-no answer becomes kStatusOk or kStatusBadParameter.
    return CurrentDocument().DisposeActionParameters(params) ? kStatusOk : kStatusBadParameter;
  });
}

constexpr EnvelopeSuite kEnvelope = {MakeEnvelope, SetEnvelopeWarp};
// Both entries share NewCenteredPath, and their table order must follow ShapeConstructionSuite's
// fields.
constexpr ShapeConstructionSuite kShapeConstruction = {NewCenteredRect, NewCenteredShape};
constexpr ActionManagerSuite kActionManager = {NewActionParameters, SetActionInteger,
                                               PlayActionEvent, DisposeActionParameters};

}  // namespace

const EnvelopeSuite* EnvelopeSuiteTable() { return &kEnvelope; }
const ShapeConstructionSuite* ShapeConstructionSuiteTable() { return &kShapeConstruction; }
const ActionManagerSuite* ActionManagerSuiteTable() { return &kActionManager; }

}  // namespace host
