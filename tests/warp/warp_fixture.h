// The warp filter loaded into a fresh reference-host session, run the way the drawing
// application runs it: filter commands of Get Parameters (the dialog, played by a script) and
// Go, or Go alone. The host's calls are logged, and the engine's artwork calls recorded.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "host/dialog/action.h"
#include "host/dialog/dialog.h"
#include "host/filter_command.h"
#include "host/plugin_library.h"
#include "host/session.h"
#include "recording_suites.h"
#include "warp/warp_params.h"

namespace warp_test {

using host::dialog::Action;
using host::dialog::Dialog;

inline constexpr const char* kFilterName = "VT27_Morfle";

class WarpFilterTest : public testing::Test {
 protected:
  WarpFilterTest();

  host::Session session{42};
  RecordingSuites recorded{session};
  std::unique_ptr<host::PluginLibrary> plugin;
  host::RegisteredFilter* filter = nullptr;

  // The record the host keeps for the filter; made with the defaults, as a first Get
  // Parameters would, when there is none yet.
  warp::WarpParams& Record();

  // One filter command: Get Parameters with the dialog played by script, then Go unless the
  // dialog was cancelled. A script that runs out presses Enter (OK).
  host::CommandResult RunCommand(std::vector<Action> script);
  // Go alone on the kept record (made with the defaults when there is none), as "apply last
  // filter" sends it.
  void RunGoAlone();

  // A script step that looks at (or changes) the open dialog.
  static Action Look(std::function<void(Dialog&)> look) { return Action::Call(std::move(look)); }
  // A script step that clears the host's log and the recorded calls, so that the steps
  // after it count from there.
  Action ForgetCalls() {
    return Action::Call([this](Dialog&) { ClearLog(); });
  }

  // Calls of op since the log was last cleared.
  int Calls(const char* op) { return session.Gate().CountOf(op); }
  void ClearLog();

  // Memory handles the host has lent: the record, and the list of art while one is held.
  std::size_t HandlesLent() { return session.Memory().HandlesLent(); }
};

// An item of an open dialog (the test fails at once when there is none).
const host::dialog::Item& ItemIn(const Dialog& dialog, int id);

}  // namespace warp_test
