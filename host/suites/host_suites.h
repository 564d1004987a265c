// The suite tables of the reference host, and their registration under their published names.
#pragma once

#include "api/app_suites.h"
#include "api/art_suites.h"
#include "api/sp_suites.h"
#include "host/suite_registry.h"

namespace host {

const BasicSuite* BasicSuiteTable();
const BlocksSuite* BlocksSuiteTable();
const MdMemorySuite* MdMemorySuiteTable();
const FilterSuite* FilterSuiteTable();
const MenuSuite* MenuSuiteTable();
const UndoSuite* UndoSuiteTable();
const RandomSuite* RandomSuiteTable();
const UserSuite* UserSuiteTable();
const DocumentSuite* DocumentSuiteTable();
const DocumentViewSuite* DocumentViewSuiteTable();

// The artwork suites (art, paths, paint, palettes, layers, symbols, envelopes, selection
// queries, actions).
void RegisterArtSuites(SuiteRegistry& registry);

// Adds every suite the host offers to the registry.
void RegisterSuites(SuiteRegistry& registry);

}  // namespace host
