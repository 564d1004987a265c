#include "host/filter_command.h"

namespace host {

CommandResult RunFilterCommand(Session& session, PluginLibrary& plugin, RegisteredFilter& filter,
                               bool withDialog) {
  Journal& journal = session.Doc().UndoJournal();
  CommandResult result;
  journal.BeginCommand();
  if (withDialog) {
    result.getParameters = plugin.SendFilter(kSelectorGetParameters, &filter, &filter.parameters);
    if (result.getParameters != kStatusOk) {
      journal.EndCommand();
      return result;
    }
  }
  plugin.SendFilter(kSelectorGo, &filter, &filter.parameters);
  result.ranGo = true;
  journal.EndCommand();
  return result;
}

}  // namespace host
