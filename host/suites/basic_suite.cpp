/*
 * Implements the basic suite, through which plug-ins reach every other suite. Acquire and release
 * forward to the current session's SuiteRegistry, and IsEqual compares two C strings; each runs
 * inside the call guard.
 */
#include <cstring>

#include "host/session.h"
#include "host/suites/host_suites.h"

namespace host {
namespace {

Status API_CALL AcquireSuite(const char* name, std::int32_t version, const void** suite) noexcept {
  return Guarded("AcquireSuite",
                 [&] { return Session::Current().Suites().Acquire(name, version, suite); });
}

Status API_CALL ReleaseSuite(const char* name, std::int32_t version) noexcept {
  return Guarded("ReleaseSuite", [&] { return Session::Current().Suites().Release(name, version); });
}

std::int32_t API_CALL IsEqual(const char* a, const char* b) noexcept {
  // A null string on either side gives 0, even when both are null.
  return GuardedValue<std::int32_t>("IsEqual", 0,
                                    [&] { return a && b && std::strcmp(a, b) == 0 ? 1 : 0; });
}

constexpr BasicSuite kTable = {AcquireSuite, ReleaseSuite, IsEqual};

}  // namespace

const BasicSuite* BasicSuiteTable() { return &kTable; }

}  // namespace host
