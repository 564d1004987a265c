// A filter command as the drawing application runs it: Get Parameters (the plug-in's dialog)
// and then Go, or Go alone ("apply last filter"). The command is the undo context: what the
// plug-in changed since the command began is what UndoChanges rolls back.
#pragma once

#include "host/filter_registry.h"
#include "host/plugin_library.h"
#include "host/session.h"

namespace host {

struct CommandResult {
  Status getParameters = kStatusOk;  // 'STOP' when the user cancelled
  bool ranGo = false;
};

// withDialog: Get Parameters first, then Go unless it answered non-zero.
CommandResult RunFilterCommand(Session& session, PluginLibrary& plugin, RegisteredFilter& filter,
                               bool withDialog);

}  // namespace host
