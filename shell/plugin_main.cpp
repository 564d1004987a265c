// The library's only export: turns a (caller, selector) pair into a handler call inside the
// bracket of suite acquisition, and shows a failing handler's error.
#include <new>

#include "api/plugin.h"
#include "shell/error_report.h"
#include "shell/export.h"
#include "shell/filter_flow.h"
#include "shell/globals.h"
#include "shell/suite_table.h"

namespace shell {
namespace {

Status RouteInterface(const BasicSuite* basic, const char* selector, PluginMessage* message) {
  // Interface selectors other than these three are answered with OK and do nothing.
  if (basic->IsEqual(selector, kSelectorStartup)) return StartupPlugin(message);
  if (basic->IsEqual(selector, kSelectorAbout)) return ShowAboutBox(message);
  if (basic->IsEqual(selector, kSelectorShutdown)) return ShutdownPlugin(message);
  return kStatusOk;
}

Status RouteMessage(const BasicSuite* basic, const char* caller, const char* selector,
                    PluginMessage* message) {
  if (basic->IsEqual(caller, kCallerMenu))
    return basic->IsEqual(selector, kSelectorGo) ? kStatusBadSelection : kStatusOk;
  if (!basic->IsEqual(caller, kCallerFilter)) return kStatusOk;

  auto* filterMessage = reinterpret_cast<FilterMessage*>(message);
  if (basic->IsEqual(selector, kSelectorGetParameters)) {
    const PluginGlobals* globals = Globals();
    // Get Parameters for another filter handle, or before Startup has set the globals, is ignored
    // with OK.
    if (!globals || filterMessage->filterHandle != globals->registeredFilter) return kStatusOk;
    return HandleGetParameters(filterMessage);
  }
  // Go's status is dropped, so the host always gets OK for it.
  if (basic->IsEqual(selector, kSelectorGo)) HandleGo(filterMessage);
  return kStatusOk;
}

Status Dispatch(const char* caller, const char* selector, PluginMessage* message) {
  const BasicSuite* basic = message->basicSuite;
  // Unload and Reload only move the globals pointer, so they run outside the suite bracket.
  if (basic->IsEqual(caller, kCallerAccess)) {
    if (basic->IsEqual(selector, kSelectorUnload)) return UnloadPlugin(message);
    if (basic->IsEqual(selector, kSelectorReload)) return ReloadPlugin(message);
    return kStatusOk;
  }

  Status result = AcquireSuites(basic);
  if (result == kStatusOk) {
    // PluginMain is noexcept, so an exception leaving here would end the process; bad_alloc
    // becomes out of memory and any other exception a bad parameter.
    try {
      result = basic->IsEqual(caller, kCallerInterface)
                   ? RouteInterface(basic, selector, message)
                   : RouteMessage(basic, caller, selector, message);
    } catch (const std::bad_alloc&) {
      result = kStatusOutOfMemory;
    } catch (...) {
      result = kStatusBadParameter;
    }
  }
  // A missing suite is not reported again, because AcquireSuites has already alerted when it
  // could.
  if (result != kStatusOk && result != kStatusSuiteNotFound) ReportError(message, result);
  // Runs even when acquisition failed, because AcquireSuites counts the depth up in every case.
  ReleaseSuites(basic);
  return result;
}

}  // namespace
}  // namespace shell

extern "C" VT27_EXPORT Status API_CALL PluginMain(const char* caller, const char* selector,
                                                  void* message) noexcept {
  auto* pluginMessage = static_cast<PluginMessage*>(message);
  // Checked before anything reads basicSuite.
  if (!caller || !selector || !pluginMessage || !pluginMessage->basicSuite)
    return kStatusBadParameter;
  return shell::Dispatch(caller, selector, pluginMessage);
}
