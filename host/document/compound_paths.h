// The host's Make Compound Path and Release Compound Path commands, which act on the selection.
#pragma once

#include <vector>

#include "host/document/art.h"
#include "host/document/document.h"

namespace host {

// The selected paths and compound paths (selected on themselves or through a group), outside
// envelopes, in paint order: what Make Compound Path joins. A selected member of a compound
// path stands for its compound path, which then joins whole.
std::vector<Art*> SelectedPathsToJoin(const Document& doc);

// The selected compound paths (on themselves or through a group), outside envelopes, in paint
// order: what Release Compound Path splits.
std::vector<Art*> SelectedCompoundPaths(const Document& doc);

// Make Compound Path on the selection; kStatusBadParameter (nothing changed) when no selected
// path can join.
Status MakeCompoundOfSelection(Document& doc);
// Release Compound Path on every selected compound path, as one change; kStatusBadParameter
// (nothing changed) when none is selected.
Status ReleaseSelectedCompounds(Document& doc);

}  // namespace host
