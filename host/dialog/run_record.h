// What the toolkit keeps of each dialog run, for tests and the command line.
#pragma once

#include <string>
#include <vector>

namespace host::dialog {

class Dialog;

struct ItemText {
  int id = 0;
  std::string text;

  bool operator==(const ItemText&) const = default;
};

struct DialogRun {
  std::string name;
  int resourceId = 0;
  std::string title;
  std::vector<ItemText> items;  // what every item showed at the end, in creation order
  int endedWith = 0;
};

// The record of an ended dialog.
DialogRun RecordRun(const Dialog& dialog);

}  // namespace host::dialog
