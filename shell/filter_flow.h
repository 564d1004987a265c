// Filter registration and the two filter messages: Get Parameters (the record and the
// modal dialog around it) and Go (the engine on the record).
#pragma once

#include "api/plugin.h"

namespace shell {

Status RegisterFilter(PluginMessage* message);
// 0 (OK), 'STOP' (cancelled), '!MEM' or a host status.
Status HandleGetParameters(FilterMessage* message);
// Always 0: the engine's result is not reported.
Status HandleGo(FilterMessage* message);

}  // namespace shell
