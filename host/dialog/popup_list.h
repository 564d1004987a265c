// The list of a popup item: entries in order, at most one of them selected.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace host::dialog {

class List;

class Entry {
 public:
  explicit Entry(List& owner) : owner_(&owner) {}

  List& Owner() const { return *owner_; }
  int Id() const { return id_; }
  void SetId(int id) { id_ = id; }
  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  bool Selected() const { return selected_; }

 private:
  friend class List;
  List* owner_;
  int id_ = 0;
  std::string text_;
  bool selected_ = false;
};

class List {
 public:
  // A new entry at index (0 to the count), shifting later ones; null for any other index.
  Entry* Insert(int index);
  // The entry at index, or null.
  Entry* At(int index) const;
  // The selected entry, or null.
  Entry* Active() const;
  // on: entry becomes the only selected entry; off: entry is no longer selected.
  void Select(Entry& entry, bool on);

  const std::vector<std::unique_ptr<Entry>>& Entries() const { return entries_; }

 private:
  std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace host::dialog
