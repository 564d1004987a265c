// The bracket of suite acquisition around every outermost PluginMain call.
#pragma once

#include <cstdint>

#include "api/sp_suites.h"

namespace shell {

// Acquires the deliverable's table when this is the outermost call; counts the nesting.
// Returns 0 or the status of the last acquisition attempted.
Status AcquireSuites(const BasicSuite* basic);
// Releases the table when this is the outermost call; returns 0 or the first failing status.
Status ReleaseSuites(const BasicSuite* basic);

// Number of PluginMain calls inside the bracket (0 when the library is loaded).
std::uint16_t AcquireDepth();
void ResetAcquireDepth();

}  // namespace shell
