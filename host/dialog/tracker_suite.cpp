/*
 * Fills a static suite table whose two entries read the tracker's current event. GetPoint copies
 * out its point and GetModifiers returns its modifier flags, each running its body under Run or
 * Answer with its own name.
 */
#include "host/dialog/suite_access.h"
#include "host/dialog/suites.h"

namespace host::dialog {

namespace {

using namespace suite;

Status API_CALL GetPoint(TrackerRef tracker, IntPoint* point) noexcept {
  return Run("GetPoint", [&] {
    const TrackEvent& event = EventOf(tracker);
    if (!point) throw Rejected{"null point"};
    *point = event.point;
    return kStatusOk;
  });
}

int32_t API_CALL GetModifiers(TrackerRef tracker) noexcept {
  return Answer<int32_t>("GetModifiers", 0, [&] { return EventOf(tracker).modifiers; });
}

}  // namespace

const AdmTrackerSuite* TrackerSuite() {
  static const AdmTrackerSuite table = {
      .GetPoint = GetPoint,
      .GetModifiers = GetModifiers,
  };
  return &table;
}

}  // namespace host::dialog
