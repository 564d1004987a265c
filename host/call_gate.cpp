/*
 * Holds the gate's slower paths: one static fallback gate, the watched entry that logs a call and
 * fires armed faults, and counting logged calls.
 */
#include "host/call_gate.h"

#include <algorithm>

namespace host {

CallGate& detail::FallbackGate() {
  static CallGate gate;
  return gate;
}

Status CallGate::EnterWatched(const char* op) {
  if (logging_) log_.emplace_back(op);
  for (auto& a : armed_) {
    if (a.fired || (!a.fault.op.empty() && a.fault.op != op)) continue;
    // Each matching fault counts separately; the first to reach nth fires once and ends the scan,
    // so a fault with nth 2 fails only the second matching call.
    if (++a.seen == a.fault.nth) {
      a.fired = true;
      firedAt_ = op;
      return a.fault.status;
    }
  }
  return kStatusOk;
}

int CallGate::CountOf(const std::string& op) const {
  return static_cast<int>(std::count(log_.begin(), log_.end(), op));
}

}  // namespace host
