/*
 * Holds the pointer to the plug-in's globals block through the load cycle. Startup allocates
 * globalsSize bytes from the block suite, clears the shell's field, lets the filter set its own
 * fields and registers the filter. Unload hands the pointer to the host and Reload takes it back.
 * Shutdown frees the block.
 */
#include "shell/globals.h"

#include "api/suite_names.h"
#include "shell/filter_description.h"
#include "shell/filter_flow.h"
#include "shell/suite_slots.h"
#include "shell/suite_table.h"

namespace shell {

namespace {
PluginGlobals* globals = nullptr;
}  // namespace

PluginGlobals* Globals() { return globals; }

Status StartupPlugin(PluginMessage* message) {
  const FilterDescription& filter = ThisFilter();
  // The block allocator comes before the alert suite in the table, so a host may lack it
  // without a word.
  if (!blocksSuite()) return kStatusSuiteNotFound;
  void* block = nullptr;
  if (Status s = blocksSuite()->AllocateBlock(filter.globalsSize, "globals", &block)) return s;
  globals = static_cast<PluginGlobals*>(block);
  // Cleared before registration, so a failed or skipped registration leaves null here rather than
  // whatever the new block held.
  globals->registeredFilter = nullptr;
  if (filter.initGlobals) filter.initGlobals(block);
  return RegisterFilter(message);
}

Status ShutdownPlugin(PluginMessage* message) {
  // Acquires the block suite itself and releases it once below, so this acquire and release pair
  // off around freeing the block.
  const Status status = message->basicSuite->AcquireSuite(kBlocksSuiteName, kBlocksSuiteVersion,
                                                          &gSlots.blocks);
  if (status == kStatusOk) {
    if (globals && ThisFilter().onShutdown) ThisFilter().onShutdown();
    blocksSuite()->FreeBlock(globals);
    globals = nullptr;
    message->basicSuite->ReleaseSuite(kBlocksSuiteName, kBlocksSuiteVersion);
  }
  // Cleared whether or not the suite could be had.
  message->globalsSlot = nullptr;
  return status;
}

Status UnloadPlugin(PluginMessage* message) {
  message->globalsSlot = globals;
  return kStatusOk;
}

Status ReloadPlugin(PluginMessage* message) {
  // Starts the suite bracket from zero, so the first call after a reload acquires the whole table.
  ResetAcquireDepth();
  globals = static_cast<PluginGlobals*>(message->globalsSlot);
  return kStatusOk;
}

}  // namespace shell
