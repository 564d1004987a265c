// What a filter hands the shell: the shell serves either filter without knowing which.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "api/dialog_suites.h"
#include "shell/suite_slots.h"

namespace shell {

struct FilterDescription {
  const char* filterName;  // names the filter in the menu call and its modal dialog
  std::span<const SuiteEntry> suites;

  std::size_t globalsSize;                 // at least sizeof(PluginGlobals)
  void (*initGlobals)(void* globals);      // sets the filter's own globals fields; may be null

  std::int32_t recordSize;
  std::size_t runFromGoOffset;             // byte offsets of the two run flags in the record
  std::size_t previewActiveOffset;
  void (*fillDefaults)(void* record);      // new-record defaults (suites held)

  DialogInitProc setUpDialog;              // init proc of the filter's modal dialog
  Status (*runEngine)(void* record);       // the engine; Go ignores its result
  void (*onCancel)();                      // after the record is restored on Cancel; may be null
  // At Shutdown, before the globals are freed, to give back what they still hold (a list kept
  // after a failed Cancel); may be null.
  void (*onShutdown)();
};

// Defined once by each deliverable.
const FilterDescription& ThisFilter();

}  // namespace shell
