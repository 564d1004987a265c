/*
 * Registers every suite the host offers, each under its published name and version. After the core
 * suites it adds the artwork suites and then the dialog toolkit suites.
 */
#include "api/suite_names.h"
#include "host/dialog/suites.h"
#include "host/suites/host_suites.h"

namespace host {

namespace {
// Suites that plug-ins acquire but never call: any stable, non-null record serves.
constexpr char kUncalledSuite = 0;
}  // namespace

void RegisterSuites(SuiteRegistry& r) {
  r.Add(kBlocksSuiteName, kBlocksSuiteVersion, BlocksSuiteTable());
  // Access, RealMath, Tag, AdmIcon and AdmNotifier all point at the one kUncalledSuite byte, so
  // acquiring them succeeds even though that record holds no function table.
  r.Add(kAccessSuiteName, kAccessSuiteVersion, &kUncalledSuite);
  r.Add(kMdMemorySuiteName, kMdMemorySuiteVersion, MdMemorySuiteTable());
  r.Add(kRealMathSuiteName, kRealMathSuiteVersion, &kUncalledSuite);
  r.Add(kUserSuiteName, kUserSuiteVersion, UserSuiteTable());
  r.Add(kDocumentSuiteName, kDocumentSuiteVersion, DocumentSuiteTable());
  r.Add(kDocumentViewSuiteName, kDocumentViewSuiteVersion, DocumentViewSuiteTable());
  r.Add(kUndoSuiteName, kUndoSuiteVersion, UndoSuiteTable());
  r.Add(kRandomSuiteName, kRandomSuiteVersion, RandomSuiteTable());
  r.Add(kTagSuiteName, kTagSuiteVersion, &kUncalledSuite);
  r.Add(kMenuSuiteName, kMenuSuiteVersion, MenuSuiteTable());
  r.Add(kFilterSuiteName, kFilterSuiteVersion, FilterSuiteTable());
  r.Add(kAdmIconSuiteName, kAdmIconSuiteVersion, &kUncalledSuite);
  r.Add(kAdmNotifierSuiteName, kAdmNotifierSuiteVersion, &kUncalledSuite);
  // These two calls let their own files add the artwork and toolkit suites to the same registry.
  RegisterArtSuites(r);
  dialog::RegisterToolkitSuites(r);
}

}  // namespace host
