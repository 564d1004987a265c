/*
 * Publishes the six dialog-toolkit suite tables in the host's suite registry, each under its name
 * and version constants.
 */
#include "api/suite_names.h"
#include "host/dialog/suites.h"
#include "host/suite_registry.h"

namespace host::dialog {

void RegisterToolkitSuites(SuiteRegistry& registry) {
  registry.Add(kAdmBasicSuiteName, kAdmBasicSuiteVersion, BasicSuite());
  registry.Add(kAdmDialogSuiteName, kAdmDialogSuiteVersion, DialogSuite());
  registry.Add(kAdmItemSuiteName, kAdmItemSuiteVersion, ItemSuite());
  registry.Add(kAdmListSuiteName, kAdmListSuiteVersion, ListSuite());
  registry.Add(kAdmEntrySuiteName, kAdmEntrySuiteVersion, EntrySuite());
  registry.Add(kAdmTrackerSuiteName, kAdmTrackerSuiteVersion, TrackerSuite());
}

}  // namespace host::dialog
