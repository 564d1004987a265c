/*
 * Keeps two stacks: Finished and Redone push onto done_, and Undo rolls the journal back and moves
 * the newest entry to undone_. TakeRedo pops undone_, so the caller can replay the command and
 * then hand it to Redone.
 */
#include "app/studio/command_history.h"

namespace app::studio {

void CommandHistory::Finished(FinishedCommand command) {
  done_.push_back(std::move(command));
  undone_.clear();
}

std::optional<FinishedCommand> CommandHistory::Undo(host::Journal& journal) {
  if (done_.empty()) return std::nullopt;
  FinishedCommand command = std::move(done_.back());
  done_.pop_back();
  journal.RollBackTo(command.journalStart);
  // Pushed as a copy, so the same entry is both kept for Redo and returned.
  undone_.push_back(command);
  return command;
}

std::optional<FinishedCommand> CommandHistory::TakeRedo() {
  if (undone_.empty()) return std::nullopt;
  FinishedCommand command = std::move(undone_.back());
  undone_.pop_back();
  return command;
}

void CommandHistory::Clear() {
  done_.clear();
  undone_.clear();
}

std::string CommandHistory::UndoLabel() const {
  return done_.empty() ? "Undo" : "Undo " + done_.back().name;
}

std::string CommandHistory::RedoLabel() const {
  return undone_.empty() ? "Redo" : "Redo " + undone_.back().name;
}

}  // namespace app::studio
