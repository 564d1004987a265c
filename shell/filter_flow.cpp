/*
 * Registers the filter with the host and answers its two filter messages. RegisterFilter reads a
 * category and a title from the plug-in's string list, adds the filter under them and stores the
 * host's handle in the globals, which the router later compares against. HandleGetParameters makes
 * the parameter record on first use and runs the modal dialog on it. When the dialog ends any way
 * but OK, it undoes the dialog's changes and restores the record from a snapshot. HandleGo runs
 * the engine on whatever record Get Parameters left.
 */
#include "shell/filter_flow.h"

#include <cstring>
#include <vector>

#include "shell/filter_description.h"
#include "shell/globals.h"
#include "shell/strings.h"
#include "shell/suite_slots.h"

namespace shell {

namespace {

constexpr std::int32_t kMenuStringList = 16000;
constexpr std::int32_t kFilterDialogTemplate = 16100;
constexpr std::int32_t kMenuStringLength = 65;

// Writes through memcpy, so the offset into the record needs no int32 alignment.
void SetFlag(void* record, std::size_t offset, std::int32_t value) {
  std::memcpy(static_cast<char*>(record) + offset, &value, sizeof value);
}

}  // namespace

Status RegisterFilter(PluginMessage* message) {
  if (!admBasicSuite() || !filterSuite() || !menuSuite()) return kStatusSuiteNotFound;
  char category[kMenuStringLength] = {};
  char title[kMenuStringLength] = {};
  // Index 1 of the string list is read as the category, index 2 as the title.
  admBasicSuite()->GetIndexString(message->pluginRef, kMenuStringList, 1, category,
                                  kMenuStringLength);
  // An empty category means no filter and no menu item are added, and Startup still succeeds.
  if (category[0] == '\0') return kStatusOk;
  admBasicSuite()->GetIndexString(message->pluginRef, kMenuStringList, 2, title,
                                  kMenuStringLength);
  // The filter suite reads both names as counted strings, which FilterData holds as unsigned char
  // pointers.
  ToCountedString(category);
  ToCountedString(title);

  const FilterData data = {reinterpret_cast<const unsigned char*>(category),
                           reinterpret_cast<const unsigned char*>(title)};
  if (Status s = filterSuite()->AddFilter(message->pluginRef, ThisFilter().filterName, &data, 0,
                                          &Globals()->registeredFilter))
    return s;
  MenuItemHandle item = nullptr;
  if (Status s = filterSuite()->GetFilterMenuItem(Globals()->registeredFilter, &item)) return s;
  return menuSuite()->UpdateMenuItemAutomatically(item, 1, 0, 0, 0, 0, 1, 0);
}

Status HandleGetParameters(FilterMessage* message) {
  const FilterDescription& filter = ThisFilter();
  if (!message->parameterHandle) return kStatusBadParameter;
  // Any suite acquired after a silent failure may be missing too (the alert suite itself may
  // be the one missing); the dialog's procedures use all of these without looking.
  if (!memorySuite() || !undoSuite() || !admDialogSuite() || !admItemSuite() || !admListSuite() ||
      !admEntrySuite() || !admTrackerSuite())
    return kStatusSuiteNotFound;

  // On the first Get Parameters the host's handle is empty, so a block of recordSize bytes is made
  // and given the filter's defaults before the dialog sees it.
  if (!*message->parameterHandle) {
    if (Status s = memorySuite()->MdMemoryNewHandle(filter.recordSize, message->parameterHandle))
      return s;
    if (!*message->parameterHandle || !**message->parameterHandle) return kStatusNoMemory;
    filter.fillDefaults(**message->parameterHandle);
  }
  void* record = **message->parameterHandle;
  // Taken after any defaults are filled, so a cancelled first dialog leaves a defaulted record
  // rather than an empty one.
  std::vector<char> snapshot(static_cast<const char*>(record),
                             static_cast<const char*>(record) + filter.recordSize);

  const std::int32_t endedWith =
      admDialogSuite()->Modal(message->base.pluginRef, filter.filterName, kFilterDialogTemplate,
                              0, filter.setUpDialog, record);
  // Only the OK item keeps the dialog's edits; every other way out of Modal is handled as a
  // cancel.
  if (endedWith == kDialogOkItem) return kStatusOk;

  // Undo comes first: if it fails, its status is returned and the record keeps the dialog's
  // values.
  if (Status s = undoSuite()->UndoChanges()) return s;
  std::memcpy(record, snapshot.data(), snapshot.size());
  // Cleared after the restore, so a snapshot that held the preview flag set cannot bring it back.
  SetFlag(record, filter.previewActiveOffset, 0);
  if (filter.onCancel) filter.onCancel();
  return kStatusStop;
}

Status HandleGo(FilterMessage* message) {
  // A Go can come before any Get Parameters made the record ("apply last filter" on a fresh
  // document): there is nothing to run then.
  if (!message->parameterHandle || !*message->parameterHandle || !**message->parameterHandle)
    return kStatusOk;
  const FilterDescription& filter = ThisFilter();
  void* record = **message->parameterHandle;
  // Set before the engine runs and left set in the record afterwards.
  SetFlag(record, filter.runFromGoOffset, 1);
  filter.runEngine(record);
  return kStatusOk;
}

}  // namespace shell
