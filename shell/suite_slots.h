// The suites a plug-in may hold, one slot each. A slot is null while its suite is not held;
// code that uses a suite which may be absent checks its slot first.
#pragma once

#include <array>
#include <cstddef>

#include "api/app_suites.h"
#include "api/art_suites.h"
#include "api/dialog_suites.h"
#include "api/sp_suites.h"
#include "api/suite_names.h"

namespace shell {

// X(type, slot name, published name: kNAMESuiteName and kNAMESuiteVersion)
#define VT27_SUITE_SLOTS(X)                          \
  X(BlocksSuite, blocks, Blocks)                             \
  X(AccessSuite, access, Access)                             \
  X(MdMemorySuite, memory, MdMemory)                           \
  X(RealMathSuite, realMath, RealMath)                         \
  X(ArtSuite, art, Art)                                   \
  X(UserSuite, user, User)                                 \
  X(DocumentSuite, document, Document)                         \
  X(DocumentViewSuite, documentView, DocumentView)                 \
  X(UndoSuite, undo, Undo)                                 \
  X(MatchingArtSuite, matchingArt, MatchingArt)                   \
  X(PathSuite, path, Path)                                 \
  X(PathStyleSuite, pathStyle, PathStyle)                       \
  X(RandomSuite, random, Random)                             \
  X(TagSuite, tag, Tag)                                   \
  X(TransformArtSuite, transformArt, TransformArt)                 \
  X(SwatchListSuite, swatchList, SwatchList)                     \
  X(BlendStyleSuite, blendStyle, BlendStyle)                     \
  X(ArtStyleSuite, artStyle, ArtStyle)                         \
  X(SymbolSuite, symbol, Symbol)                             \
  X(EnvelopeSuite, envelope, Envelope)                         \
  X(ShapeConstructionSuite, shapeConstruction, ShapeConstruction)       \
  X(ActionManagerSuite, actionManager, ActionManager)               \
  X(LayerSuite, layer, Layer)                               \
  X(MenuSuite, menu, Menu)                                 \
  X(FilterSuite, filter, Filter)                             \
  X(AdmBasicSuite, admBasic, AdmBasic)                         \
  X(AdmDialogSuite, admDialog, AdmDialog)                       \
  X(AdmItemSuite, admItem, AdmItem)                           \
  X(AdmIconSuite, admIcon, AdmIcon)                           \
  X(AdmNotifierSuite, admNotifier, AdmNotifier)                   \
  X(AdmListSuite, admList, AdmList)                           \
  X(AdmEntrySuite, admEntry, AdmEntry)                         \
  X(AdmTrackerSuite, admTracker, AdmTracker)

struct SuiteSlots {
#define VT27_SLOT_MEMBER(Type, name, Name) const void* name = nullptr;
  VT27_SUITE_SLOTS(VT27_SLOT_MEMBER)
#undef VT27_SLOT_MEMBER
};

extern SuiteSlots gSlots;

// Typed access: shell::artSuite()->NewArt(...). Only valid while the slot holds its suite.
#define VT27_SLOT_ACCESSOR(Type, name, Name) \
  inline const Type* name##Suite() { return static_cast<const Type*>(gSlots.name); }
VT27_SUITE_SLOTS(VT27_SLOT_ACCESSOR)
#undef VT27_SLOT_ACCESSOR

// One row of a deliverable's suite table.
struct SuiteEntry {
  const char* name;
  int32_t version;
  const void** slot;  // a row without a slot is skipped by both loops
};

enum class Suite {
#define VT27_SUITE_ID(Type, name, Name) name,
  VT27_SUITE_SLOTS(VT27_SUITE_ID)
#undef VT27_SUITE_ID
};

// The row that acquires a suite by its published name and version into its slot.
inline SuiteEntry Row(Suite suite) {
  switch (suite) {
#define VT27_SUITE_ROW(Type, name, Name) \
  case Suite::name:                      \
    return {k##Name##SuiteName, k##Name##SuiteVersion, &gSlots.name};
    VT27_SUITE_SLOTS(VT27_SUITE_ROW)
#undef VT27_SUITE_ROW
  }
  return {nullptr, 0, nullptr};
}

// A deliverable's table: the suites in acquisition order (also the release order).
template <std::size_t N>
std::array<SuiteEntry, N> SuiteTable(const Suite (&order)[N]) {
  std::array<SuiteEntry, N> table{};
  for (std::size_t i = 0; i < N; ++i) table[i] = Row(order[i]);
  return table;
}

}  // namespace shell
