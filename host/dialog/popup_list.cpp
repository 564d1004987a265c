/*
 * Stores a popup list's entries as owned pointers, so an entry's address stays fixed when others
 * are inserted; Select keeps at most one entry selected.
 */
#include "host/dialog/popup_list.h"

#include <algorithm>

namespace host::dialog {

Entry* List::Insert(int index) {
  if (index < 0 || static_cast<std::size_t>(index) > entries_.size()) return nullptr;
  const auto at = entries_.insert(entries_.begin() + index, std::make_unique<Entry>(*this));
  return at->get();
}

Entry* List::At(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) return nullptr;
  return entries_[static_cast<std::size_t>(index)].get();
}

Entry* List::Active() const {
  const auto it = std::find_if(entries_.begin(), entries_.end(),
                               [](const auto& entry) { return entry->selected_; });
  return it == entries_.end() ? nullptr : it->get();
}

void List::Select(Entry& entry, bool on) {
  if (on) {
    // Clearing every other entry first is what keeps the selection single; turning an entry off
    // leaves the others as they were.
    for (auto& other : entries_) other->selected_ = false;
  }
  entry.selected_ = on;
}

}  // namespace host::dialog
