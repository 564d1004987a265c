/*
 * Loads the warp filter into the session, starts it and finds its registration, then drives filter
 * commands on the record the host keeps for it. Record makes that record with defaults when there
 * is none; RunCommand installs a dialog script and runs Get Parameters then Go, while RunGoAlone
 * runs Go alone.
 */
#include "warp_fixture.h"

#include <stdexcept>
#include <string>

#include "host/dialog/toolkit.h"

namespace warp_test {

WarpFilterTest::WarpFilterTest() {
  plugin = host::PluginLibrary::Load(session, std::string(VT27_PLUGIN_DIR) + "/VT27_Morfle.so");
  if (plugin->Send(kCallerInterface, kSelectorStartup) != kStatusOk)
    throw std::runtime_error("the warp filter did not start up");
  filter = session.Filters().FindByName(kFilterName);
  if (!filter) throw std::runtime_error("the warp filter did not register");
  // Logging starts only after startup, so Calls counts none of the startup's calls.
  session.Gate().SetLogging(true);
}

warp::WarpParams& WarpFilterTest::Record() {
  if (!filter->parameters) {
    filter->parameters = session.Memory().NewHandle(sizeof(warp::WarpParams));
    warp::FillWarpDefaults(*static_cast<warp::WarpParams*>(*filter->parameters));
  }
  return *static_cast<warp::WarpParams*>(*filter->parameters);
}

host::CommandResult WarpFilterTest::RunCommand(std::vector<Action> script) {
  session.Toolkit().Scripts().SetScript(kFilterName, std::move(script));
  return host::RunFilterCommand(session, *plugin, *filter, true);
}

void WarpFilterTest::RunGoAlone() {
  // Ensures a record exists, since Go alone reads it.
  Record();
  host::RunFilterCommand(session, *plugin, *filter, false);
}

void WarpFilterTest::ClearLog() {
  session.Gate().ClearLog();
  recorded.Clear();
}

const host::dialog::Item& ItemIn(const Dialog& dialog, int id) {
  const host::dialog::Item* item = dialog.Find(id);
  if (!item) throw std::runtime_error("the dialog has no item " + std::to_string(id));
  return *item;
}

}  // namespace warp_test
