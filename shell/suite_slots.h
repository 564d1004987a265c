// The suites a plug-in may hold, one slot each. A slot is null while its suite is not held;
// code that uses a suite which may be absent checks its slot first.
#pragma once

#include "api/app_suites.h"
#include "api/art_suites.h"
#include "api/dialog_suites.h"
#include "api/sp_suites.h"

namespace shell {

// X(type, slot name)
#define VT27_SUITE_SLOTS(X)                          \
  X(BlocksSuite, blocks)                             \
  X(AccessSuite, access)                             \
  X(MdMemorySuite, memory)                           \
  X(RealMathSuite, realMath)                         \
  X(ArtSuite, art)                                   \
  X(UserSuite, user)                                 \
  X(DocumentSuite, document)                         \
  X(DocumentViewSuite, documentView)                 \
  X(UndoSuite, undo)                                 \
  X(MatchingArtSuite, matchingArt)                   \
  X(PathSuite, path)                                 \
  X(PathStyleSuite, pathStyle)                       \
  X(RandomSuite, random)                             \
  X(TagSuite, tag)                                   \
  X(TransformArtSuite, transformArt)                 \
  X(SwatchListSuite, swatchList)                     \
  X(BlendStyleSuite, blendStyle)                     \
  X(ArtStyleSuite, artStyle)                         \
  X(SymbolSuite, symbol)                             \
  X(EnvelopeSuite, envelope)                         \
  X(ShapeConstructionSuite, shapeConstruction)       \
  X(ActionManagerSuite, actionManager)               \
  X(LayerSuite, layer)                               \
  X(MenuSuite, menu)                                 \
  X(FilterSuite, filter)                             \
  X(AdmBasicSuite, admBasic)                         \
  X(AdmDialogSuite, admDialog)                       \
  X(AdmItemSuite, admItem)                           \
  X(AdmIconSuite, admIcon)                           \
  X(AdmNotifierSuite, admNotifier)                   \
  X(AdmListSuite, admList)                           \
  X(AdmEntrySuite, admEntry)                         \
  X(AdmTrackerSuite, admTracker)

struct SuiteSlots {
#define VT27_SLOT_MEMBER(Type, name) const void* name = nullptr;
  VT27_SUITE_SLOTS(VT27_SLOT_MEMBER)
#undef VT27_SLOT_MEMBER
};

extern SuiteSlots gSlots;

// Typed access: shell::Art()->NewArt(...). Only valid while the slot holds its suite.
#define VT27_SLOT_ACCESSOR(Type, name) \
  inline const Type* name##Suite() { return static_cast<const Type*>(gSlots.name); }
VT27_SUITE_SLOTS(VT27_SLOT_ACCESSOR)
#undef VT27_SLOT_ACCESSOR

// One row of a deliverable's suite table.
struct SuiteEntry {
  const char* name;
  int32_t version;
  const void** slot;  // a row without a slot is skipped by both loops
};

}  // namespace shell
