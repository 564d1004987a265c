/*
 * Implements the list suite, where each function finds the list behind its handle and answers an
 * entry handle. It answers null for a refused call or for no such entry.
 */
#include "host/dialog/suite_access.h"
#include "host/dialog/suites.h"

namespace host::dialog {

namespace {

using namespace suite;

// The handle of entry, or null for none.
EntryRef RefOf(const Entry* entry) {
  return entry ? Serving().Live().entries.RefOf(*entry) : nullptr;
}

EntryRef API_CALL InsertEntry(ListRef list, int32_t index) noexcept {
  return Answer<EntryRef>("InsertEntry", nullptr, [&] {
    const Entry* entry = Serving().InsertEntry(ListOf(list), index);
    // Only insertion treats a bad index as a refusal and tells the gate; IndexEntry and
    // GetActiveEntry just answer null.
    if (!entry) throw Rejected{"index out of range"};
    return RefOf(entry);
  });
}

EntryRef API_CALL IndexEntry(ListRef list, int32_t index) noexcept {
  return Answer<EntryRef>("IndexEntry", nullptr, [&] { return RefOf(ListOf(list).At(index)); });
}

EntryRef API_CALL GetActiveEntry(ListRef list) noexcept {
  return Answer<EntryRef>("GetActiveEntry", nullptr, [&] { return RefOf(ListOf(list).Active()); });
}

}  // namespace

const AdmListSuite* ListSuite() {
  static const AdmListSuite table = {
      .InsertEntry = InsertEntry,
      .IndexEntry = IndexEntry,
      .GetActiveEntry = GetActiveEntry,
  };
  return &table;
}

}  // namespace host::dialog
