/*
 * Turns plug-in handles and raw arguments into toolkit objects. It throws Rejected with a fixed
 * reason when no toolkit is active, when a handle is null or unknown, or when a value is unusable;
 * Run and Answer catch these.
 */
#include "host/dialog/suite_access.h"

#include <cmath>
#include <string>

namespace host::dialog::suite {

namespace {

template <typename Ref, typename T>
T& Lookup(const Registry<Ref, T>& registry, Ref ref, const char* nullWhy, const char* unknownWhy) {
  // Null is checked first so that it gets its own reason rather than "unknown".
  if (!ref) throw Rejected{nullWhy};
  T* object = registry.Find(ref);
  if (!object) throw Rejected{unknownWhy};
  return *object;
}

}  // namespace

// The complaint joins the op and the reason, for example "SetFont: unknown font".
void Complain(const char* op, const char* why) { Gate().Complain(std::string(op) + ": " + why); }

Toolkit& Serving() {
  Toolkit* toolkit = Toolkit::Active();
  // Every handle lookup goes through here first, so with no active toolkit each suite call is
  // refused.
  if (!toolkit) throw Rejected{"no dialog toolkit is active"};
  return *toolkit;
}

Dialog& DialogOf(DialogRef dialog) {
  return Lookup(Serving().Live().dialogs, dialog, "null dialog", "unknown dialog");
}

Item& ItemOf(ItemRef item) {
  return Lookup(Serving().Live().items, item, "null item", "unknown item");
}

List& ListOf(ListRef list) {
  return Lookup(Serving().Live().lists, list, "null list", "unknown list");
}

Entry& EntryOf(EntryRef entry) {
  return Lookup(Serving().Live().entries, entry, "null entry", "unknown entry");
}

const TrackEvent& EventOf(TrackerRef tracker) {
  Toolkit& toolkit = Serving();
  if (!tracker) return toolkit.CurrentEvent();
  const Tracker* live = toolkit.Live().trackers.Find(tracker);
  if (!live) throw Rejected{"unknown tracker"};
  return live->event;
}

float Finite(float value) {
  if (!std::isfinite(value)) throw Rejected{"value is not finite"};
  return value;
}

const char* TextOf(const char* text) {
  if (!text) throw Rejected{"null text"};
  return text;
}

const IntRect& RectOf(const IntRect* rect) {
  if (!rect) throw Rejected{"null rectangle"};
  if (!IsWellFormed(*rect)) throw Rejected{"malformed rectangle"};
  return *rect;
}

}  // namespace host::dialog::suite
