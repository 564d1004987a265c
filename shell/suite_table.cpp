#include "shell/suite_table.h"

#include <cstdio>

#include "api/suite_names.h"
#include "shell/filter_description.h"
#include "shell/suite_slots.h"

namespace shell {

namespace {
std::uint16_t acquireDepth = 0;
}  // namespace

std::uint16_t AcquireDepth() { return acquireDepth; }
void ResetAcquireDepth() { acquireDepth = 0; }

Status AcquireSuites(const BasicSuite* basic) {
  Status status = kStatusOk;
  if (acquireDepth == 0) {
    for (const SuiteEntry& row : ThisFilter().suites) {
      if (!row.slot) continue;
      status = basic->AcquireSuite(row.name, row.version, row.slot);
      if (status == kStatusOk) continue;
      // Once the alert is available a failure is shown and ends the loop; before that it
      // is silent and the plug-in runs with this slot empty.
      if (gSlots.admBasic) {
        char text[256];
        std::snprintf(text, sizeof text, "Suite Loading Error: %d, suite: %s, version: %d!",
                      static_cast<int>(status), row.name, static_cast<int>(row.version));
        admBasicSuite()->ErrorAlert(text);
        break;
      }
    }
  }
  ++acquireDepth;
  return status;
}

Status ReleaseSuites(const BasicSuite* basic) {
  Status status = kStatusOk;
  if (acquireDepth == 1) {
    for (const SuiteEntry& row : ThisFilter().suites) {
      if (!row.slot || !*row.slot) continue;
      status = basic->ReleaseSuite(row.name, row.version);
      if (status != kStatusOk) break;
      *row.slot = nullptr;
    }
  }
  if (acquireDepth > 0) --acquireDepth;
  return status;
}

}  // namespace shell
