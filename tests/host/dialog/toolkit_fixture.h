// One active toolkit with its own call gate, the fake plug-in's templates and strings, and the
// fake plug-in's suites: the scene of every toolkit test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "fake_plugin.h"
#include "host/call_gate.h"
#include "host/dialog/suites.h"
#include "host/dialog/toolkit.h"

namespace host::dialog {

class ToolkitTest : public ::testing::Test {
 protected:
  ToolkitTest();
  ~ToolkitTest() override;

  // The suite tables, as the fake plug-in holds them.
  static const AdmBasicSuite& basic() { return *BasicSuite(); }
  static const AdmDialogSuite& dialogs() { return *DialogSuite(); }
  static const AdmItemSuite& items() { return *ItemSuite(); }
  static const AdmListSuite& lists() { return *ListSuite(); }
  static const AdmEntrySuite& entries() { return *EntrySuite(); }
  static const AdmTrackerSuite& trackers() { return *TrackerSuite(); }

  // Runs the fake filter dialog on params_ with this script; Modal's answer.
  int32_t RunFilter(std::vector<Action> script);
  // Runs the fake filter dialog, calls body once it is built, then cancels it.
  void InFilterDialog(const std::function<void(Dialog&)>& body);
  // Runs the bare dialog (an empty template, name kBareDialogName) built by init alone, with
  // this script and params_ as user data; Modal's answer.
  int32_t RunBare(DialogInitProc init, std::vector<Action> script);

  // Handles of the live objects of an open dialog.
  DialogRef Ref(const Dialog& dialog) { return toolkit_.Live().dialogs.RefOf(dialog); }
  ItemRef Ref(const Dialog& dialog, int itemId) {
    return toolkit_.Live().items.RefOf(*dialog.Find(itemId));
  }

  // Complaints the gate has heard since the last call.
  std::vector<std::string> TakeComplaints();

  // Handles no toolkit ever gives out.
  template <typename Ref>
  static Ref Forged() {
    return reinterpret_cast<Ref>(~std::uintptr_t{0xF});
  }

  static constexpr PluginRef kPlugin = nullptr;
  static constexpr int kBareDialogId = 16200;
  static constexpr const char* kBareDialogName = "Bare";

  CallGate gate_;
  std::map<int, DialogTemplate> templates_;
  std::map<int, std::string> strings_;
  Toolkit toolkit_;
  fake::Params params_;

 private:
  std::size_t complaintsSeen_ = 0;
};

}  // namespace host::dialog
