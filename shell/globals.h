// The plug-in's globals block and its lifecycle: allocated at Startup from the host's block
// allocator, handed to the host at Unload, taken back at Reload, freed at Shutdown.
#pragma once

#include "api/plugin.h"

namespace shell {

// The shell's part of the globals; a filter may append fields of its own (globalsSize).
struct PluginGlobals {
  FilterHandle registeredFilter;
};

PluginGlobals* Globals();

Status StartupPlugin(PluginMessage* message);
Status ShutdownPlugin(PluginMessage* message);
Status UnloadPlugin(PluginMessage* message);
Status ReloadPlugin(PluginMessage* message);

}  // namespace shell
