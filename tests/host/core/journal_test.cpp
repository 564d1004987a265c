#include "host/document/journal.h"

#include <gtest/gtest.h>

#include <vector>

namespace host {
namespace {

TEST(Journal, UndoCommandRollsBackOnlyWhatTheCommandChanged) {
  std::vector<int> state;
  Journal journal;
  auto push = [&](int v) {
    state.push_back(v);
    journal.Record([&state] { state.pop_back(); });
  };
  push(1);  // before the command: stays
  journal.BeginCommand();
  push(2);
  push(3);
  journal.UndoCommand();
  EXPECT_EQ(state, std::vector<int>{1});
  push(4);  // a later preview in the same command is rolled back too
  journal.UndoCommand();
  EXPECT_EQ(state, std::vector<int>{1});
  journal.EndCommand();
  push(5);
  journal.UndoCommand();  // outside a command nothing is undone
  EXPECT_EQ(state, (std::vector<int>{1, 5}));
}

}  // namespace
}  // namespace host
