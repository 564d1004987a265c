#include "host/filter_command.h"

#include <string>

namespace host {

namespace {

// Action parameter blocks live for one command: a plug-in that gave up half-way (the warp
// filter does when an envelope fails) leaves its block behind, and the host takes it back.
void EndCommand(Session& session) {
  session.Doc().UndoJournal().EndCommand();
  if (const std::size_t left = session.Doc().DisposeAllActionParameters())
    session.Gate().Complain(std::to_string(left) + " action parameter block(s) not disposed");
}

}  // namespace

CommandResult RunFilterCommand(Session& session, PluginLibrary& plugin, RegisteredFilter& filter,
                               bool withDialog) {
  CommandResult result;
  session.Doc().UndoJournal().BeginCommand();
  if (withDialog) {
    result.getParameters = plugin.SendFilter(kSelectorGetParameters, &filter, &filter.parameters);
    if (result.getParameters != kStatusOk) {
      EndCommand(session);
      return result;
    }
  }
  plugin.SendFilter(kSelectorGo, &filter, &filter.parameters);
  result.ranGo = true;
  EndCommand(session);
  return result;
}

}  // namespace host
