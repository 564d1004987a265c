// Undo and Redo of whole filter commands (and of the host's own commands on the selection,
// which Redo plays again on the selection that undo restored).
//
// Undo rolls the document's journal back to where the command began, which restores the
// document exactly (selection included; a selection made after the command is undone with
// it). Redo plays the command again as Go alone, on the record the command left and with the
// run seed it drew from, on the document that undo restored: the plug-ins' results depend on
// nothing else, so this gives the same art (under new handles) without keeping copies of the
// document.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/document/journal.h"

namespace app::studio {

struct FinishedCommand {
  std::string filter;                 // "contoura", "morfle", or a host command: "make-compound"
  std::string name;                   // the menu title without its dots: "Contoura"
  std::size_t journalStart = 0;       // the journal's size when the command began
  std::vector<unsigned char> record;  // the record as the command left it
  std::uint64_t runSeed = 0;
};

class CommandHistory {
 public:
  // A new command: what was undone can no longer be redone.
  void Finished(FinishedCommand command);
  // Rolls the newest command back and keeps it for Redo; nullopt when there is none.
  std::optional<FinishedCommand> Undo(host::Journal& journal);
  // The newest undone command, taken out to be played again; then Redone with its new start.
  std::optional<FinishedCommand> TakeRedo();
  void Redone(FinishedCommand command) { done_.push_back(std::move(command)); }
  void Clear();

  // "Undo Contoura" / "Redo Contoura", or "Undo" / "Redo" when there is nothing to do.
  bool CanUndo() const { return !done_.empty(); }
  bool CanRedo() const { return !undone_.empty(); }
  std::string UndoLabel() const;
  std::string RedoLabel() const;

 private:
  std::vector<FinishedCommand> done_, undone_;
};

}  // namespace app::studio
