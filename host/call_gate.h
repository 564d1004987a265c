// Every suite operation of the reference host passes through the gate first: it counts the
// call, can log it, and can make it fail on purpose (fault injection for tests). It also
// turns exceptions into statuses, since nothing may throw across the plug-in boundary.
#pragma once

#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "api/base.h"

namespace host {

// Makes the nth call (1-based) of operation `op` fail with `status`; an empty op counts every
// operation. A fault fires once.
struct Fault {
  std::string op;
  int nth = 1;
  Status status = kStatusBadParameter;
};

class CallGate {
 public:
  // Counts a call of `op`; returns the status it must fail with, or 0 to go on.
  Status Enter(const char* op) {
    if (!logging_ && armed_.empty()) return kStatusOk;  // the common case, kept inline
    return EnterWatched(op);
  }

  // Counting for the fault starts with the next call.
  void AddFault(Fault fault) { armed_.push_back({std::move(fault)}); }
  void ClearFaults() {
    armed_.clear();
    firedAt_.clear();
  }
  // The operation an armed fault made fail, empty while none has fired.
  const std::string& FiredAt() const { return firedAt_; }

  void SetLogging(bool on) { logging_ = on; }
  const std::vector<std::string>& Log() const { return log_; }
  void ClearLog() { log_.clear(); }
  // How often op was called since the log was last cleared (needs logging).
  int CountOf(const std::string& op) const;

  // Problems the host noticed in the plug-in's calls (bad arguments and the like), as text.
  void Complain(std::string text) { complaints_.push_back(std::move(text)); }
  const std::vector<std::string>& Complaints() const { return complaints_; }

 private:
  Status EnterWatched(const char* op);

  struct Armed {
    Fault fault;
    int seen = 0;
    bool fired = false;
  };
  std::vector<Armed> armed_;
  std::vector<std::string> log_;
  std::vector<std::string> complaints_;
  std::string firedAt_;
  bool logging_ = false;
};

// The gate of the host session that currently serves plug-in calls (a gate of its own when no
// session is active).
namespace detail {
CallGate& FallbackGate();
inline CallGate* currentGate = nullptr;
}  // namespace detail

inline CallGate& Gate() { return detail::currentGate ? *detail::currentGate : detail::FallbackGate(); }
inline void SetGate(CallGate* gate) { detail::currentGate = gate; }

// Runs body (returning Status) behind the gate and an exception barrier.
template <typename Body>
Status Guarded(const char* op, Body&& body) noexcept {
  try {
    if (Status s = Gate().Enter(op)) return s;
    return body();
  } catch (const std::bad_alloc&) {
    return kStatusOutOfMemory;
  } catch (...) {
    return kStatusBadParameter;
  }
}

// As Guarded, for operations that answer a value: `failed` is the answer when the gate or
// the body fails.
template <typename T, typename Body>
T GuardedValue(const char* op, T failed, Body&& body) noexcept {
  try {
    if (Gate().Enter(op)) return failed;
    return body();
  } catch (...) {
    return failed;
  }
}

}  // namespace host
