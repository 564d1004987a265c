/*
 * Implements the entry suite's calls on popup list entries and hands them out as one static table.
 * Each call resolves its handle with EntryOf inside Run or Answer. Select goes through the entry's
 * owning list instead of the entry itself.
 */
#include "host/dialog/suite_access.h"
#include "host/dialog/suites.h"

namespace host::dialog {

namespace {

using namespace suite;

Status API_CALL SetID(EntryRef entry, int32_t id) noexcept {
  return Run("SetID", [&] {
    EntryOf(entry).SetId(id);
    return kStatusOk;
  });
}

int32_t API_CALL GetID(EntryRef entry) noexcept {
  return Answer<int32_t>("GetID", 0, [&] { return EntryOf(entry).Id(); });
}

Status API_CALL SetText(EntryRef entry, const char* text) noexcept {
  // Run gets the name SetEntryText here, not the function's own name.
  return Run("SetEntryText", [&] {
    EntryOf(entry).SetText(TextOf(text));
    return kStatusOk;
  });
}

Status API_CALL Select(EntryRef entry, int32_t select) noexcept {
  return Run("Select", [&] {
    Entry& it = EntryOf(entry);
    // Any nonzero select counts as selecting.
    it.Owner().Select(it, select != 0);
    return kStatusOk;
  });
}

}  // namespace

const AdmEntrySuite* EntrySuite() {
  static const AdmEntrySuite table = {
      .SetID = SetID,
      .GetID = GetID,
      .SetText = SetText,
      .Select = Select,
  };
  return &table;
}

}  // namespace host::dialog
