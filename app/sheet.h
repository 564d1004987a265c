// The variation sheet: one run of a filter per seed, each in a labelled cell (its seed and the
// command that makes it alone), so that a person can pick the variation they like.
#pragma once

namespace app {

struct SheetCommand;

// Returns the process exit code, as RunFilter does.
int WriteSheet(const SheetCommand& command);

}  // namespace app
