// The toolkit's suite tables: C-callable functions that serve the active toolkit
// (Toolkit::Activate). Each table is the same object for the life of the process.
#pragma once

#include "api/dialog_suites.h"

namespace host {
class SuiteRegistry;
}  // namespace host

namespace host::dialog {

const AdmBasicSuite* BasicSuite();
const AdmDialogSuite* DialogSuite();
const AdmItemSuite* ItemSuite();
const AdmListSuite* ListSuite();
const AdmEntrySuite* EntrySuite();
const AdmTrackerSuite* TrackerSuite();

// Adds the six tables to the host's suites under their published names and versions.
void RegisterToolkitSuites(SuiteRegistry& registry);

}  // namespace host::dialog
