// The undo journal of a document: every change records how to take itself back. A filter
// command (Get Parameters with its Go, or a Go alone) marks where it began, so that
// UndoChanges rolls back exactly what the plug-in changed since then, in time proportional to
// the changes, not to the document.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace host {

class Journal {
 public:
  // Records how to undo a change that has just been made.
  void Record(std::function<void()> undo) { entries_.push_back(std::move(undo)); }

  void BeginCommand() { commandStart_ = entries_.size(); inCommand_ = true; }
  void EndCommand() { inCommand_ = false; }
  bool InCommand() const { return inCommand_; }

  // Rolls back every change since the command began (nothing outside a command).
  void UndoCommand() {
    if (inCommand_) RollBackTo(commandStart_);
  }
  void RollBackTo(std::size_t mark) {
    while (entries_.size() > mark) {
      auto undo = std::move(entries_.back());
      entries_.pop_back();
      undo();
    }
  }
  std::size_t Size() const { return entries_.size(); }

 private:
  std::vector<std::function<void()>> entries_;
  std::size_t commandStart_ = 0;
  bool inCommand_ = false;
};

}  // namespace host
