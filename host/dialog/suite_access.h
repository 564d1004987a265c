// What every toolkit suite function does before its work: pass the call gate, find the
// active toolkit and the live objects behind the handles, and refuse bad arguments. A
// refusal is a Rejected exception inside the body; Run and Answer turn it into
// kStatusBadParameter (or the operation's failure value) and tell the gate why, so that
// nothing throws across the plug-in boundary.
#pragma once

#include "api/dialog_suites.h"
#include "host/call_gate.h"
#include "host/dialog/toolkit.h"

namespace host::dialog::suite {

struct Rejected {
  const char* why;
};

// Tells the gate that op refused its arguments, and why.
void Complain(const char* op, const char* why);

// For operations that answer a status.
template <typename Body>
Status Run(const char* op, Body&& body) noexcept {
  return host::Guarded(op, [&]() -> Status {
    try {
      return body();
    } catch (const Rejected& rejected) {
      Complain(op, rejected.why);
      return kStatusBadParameter;
    }
  });
}

// For operations that answer a value; `failed` is the answer to a refused call.
template <typename T, typename Body>
T Answer(const char* op, T failed, Body&& body) noexcept {
  return host::GuardedValue(op, failed, [&]() -> T {
    try {
      return body();
    } catch (const Rejected& rejected) {
      Complain(op, rejected.why);
      return failed;
    }
  });
}

// Each refuses (throws Rejected) when there is no active toolkit or the handle is null or
// unknown.
Toolkit& Serving();
Dialog& DialogOf(DialogRef dialog);
Item& ItemOf(ItemRef item);
List& ListOf(ListRef list);
Entry& EntryOf(EntryRef entry);
// The event of a live tracker; the current event for null.
const TrackEvent& EventOf(TrackerRef tracker);

// Refuses NaN and infinities.
float Finite(float value);
// Refuses null.
const char* TextOf(const char* text);
// Refuses null and rectangles that are not well formed.
const IntRect& RectOf(const IntRect* rect);

}  // namespace host::dialog::suite
