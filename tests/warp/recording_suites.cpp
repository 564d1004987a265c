#include "recording_suites.h"

#include <stdexcept>

#include "api/suite_names.h"
#include "host/suites/art_suites.h"

namespace warp_test {
namespace {

// Set by the constructor and reset by the destructor; the wrappers are plain function pointers
// with no context, so this pointer is their only way to reach the recorder.
RecordingSuites* recorder = nullptr;

Status API_CALL GetArtType(ArtHandle art, std::int16_t* type) noexcept {
  const Status status = host::ArtSuiteTable()->GetArtType(art, type);
  // The type is rewritten only after the host succeeded, and a null art never matches, even while
  // reportAsGroup is still null.
  if (status == kStatusOk && art && art == recorder->reportAsGroup) *type = kArtGroup;
  return status;
}

Status API_CALL GetArtBounds(ArtHandle art, RealRect* bounds) noexcept {
  const Status status = host::ArtSuiteTable()->GetArtBounds(art, bounds);
  // On failure, or when no output pointer was passed, an empty rectangle is recorded, so the
  // status tells whether the bounds mean anything.
  recorder->bounds.push_back({art, status, status == kStatusOk && bounds ? *bounds : RealRect{}});
  return status;
}

Status API_CALL NewCenteredRect(float centerX, float centerY, float width, float height,
                                std::int32_t reversed, ArtHandle* art) noexcept {
  // Recorded before forwarding, so a call the host refuses is logged too.
  recorder->rects.push_back({centerX, centerY, width, height, reversed});
  return host::ShapeConstructionSuiteTable()->NewCenteredRect(centerX, centerY, width, height,
                                                              reversed, art);
}

Status API_CALL MakeEnvelope(ArtHandle* art, std::int32_t count, ArtHandle envelopeObject,
                             const EnvelopeOptions* options, ArtHandle* envelope) noexcept {
  // Options are copied, with defaults when none were passed, and the handles are copied out of the
  // caller's array only when the array exists and the count is positive.
  RecordingSuites::EnvelopeCall call{{}, options ? *options : EnvelopeOptions{}};
  if (art && count > 0) call.art.assign(art, art + count);
  recorder->envelopes.push_back(std::move(call));
  return host::EnvelopeSuiteTable()->MakeEnvelope(art, count, envelopeObject, options, envelope);
}

Status API_CALL SetEnvelopeWarp(ArtHandle envelope, std::int32_t style, float bend,
                                float horizontal, float vertical, std::int32_t flag) noexcept {
  recorder->warps.push_back({style, bend, horizontal, vertical, flag});
  return host::EnvelopeSuiteTable()->SetEnvelopeWarp(envelope, style, bend, horizontal, vertical,
                                                     flag);
}

Status API_CALL SetActionInteger(ActionParamsHandle params, std::int32_t key,
                                 std::int32_t value) noexcept {
  recorder->actionKeys.push_back({key, value});
  return host::ActionManagerSuiteTable()->SetActionInteger(params, key, value);
}

}  // namespace

// The copies start as the host's tables, so every function not replaced below still goes straight
// to the host.
RecordingSuites::RecordingSuites(host::Session& session)
    : art_(*host::ArtSuiteTable()),
      shapes_(*host::ShapeConstructionSuiteTable()),
      envelopes_(*host::EnvelopeSuiteTable()),
      actions_(*host::ActionManagerSuiteTable()) {
  // A second recorder would overwrite the single pointer the wrappers share, so construction
  // refuses it.
  if (recorder) throw std::logic_error("only one recorder may be installed");
  recorder = this;
  art_.GetArtType = GetArtType;
  art_.GetArtBounds = GetArtBounds;
  shapes_.NewCenteredRect = NewCenteredRect;
  envelopes_.MakeEnvelope = MakeEnvelope;
  envelopes_.SetEnvelopeWarp = SetEnvelopeWarp;
  actions_.SetActionInteger = SetActionInteger;
  // The copies are registered under the host suites' own names and versions.
  session.Suites().Add(kArtSuiteName, kArtSuiteVersion, &art_);
  session.Suites().Add(kShapeConstructionSuiteName, kShapeConstructionSuiteVersion, &shapes_);
  session.Suites().Add(kEnvelopeSuiteName, kEnvelopeSuiteVersion, &envelopes_);
  session.Suites().Add(kActionManagerSuiteName, kActionManagerSuiteVersion, &actions_);
}

RecordingSuites::~RecordingSuites() { recorder = nullptr; }

// Only the logs are emptied; reportAsGroup and the installed wrappers stay as they were.
void RecordingSuites::Clear() {
  bounds.clear();
  rects.clear();
  envelopes.clear();
  warps.clear();
  actionKeys.clear();
}

}  // namespace warp_test
