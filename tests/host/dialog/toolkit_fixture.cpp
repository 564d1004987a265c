/*
 * Sets up every test in this suite with a toolkit whose template and string lookups read from the
 * fixture's own maps. Those maps hold empty filter and bare templates, an About template with
 * three items, and strings under ids 16050 to 16052. The constructor installs the complaint gate,
 * activates the toolkit and hands its suites to the fake plug-in. The destructor removes the gate.
 * The helpers pair a script with a run of the filter or bare dialog, and TakeComplaints hands out
 * only complaints added since its last call.
 */
#include "toolkit_fixture.h"

namespace host::dialog {

namespace {

// Item rectangles here are x, y, width and height in dialog units. The tests expect exactly these
// three items, in this order, and their pixel positions.
DialogTemplate AboutTemplate() {
  DialogTemplate about;
  about.id = fake::kAboutDialogId;
  about.title = "Fake Plug-in About";
  about.width = 299;
  about.height = 167;
  about.items = {
      {1, kItemTextPushButton, true, {125, 148, 40, 14}, "&OK"},
      {3, kItemTextStatic, false, {9, 7, 254, 28}, "The fake filter."},
      {4, "ADM Frame Type", false, {10, 10, 18, 20}, ""},
  };
  return about;
}

// Same size for the filter and bare dialogs, with no items. Their items come from the init
// procedures.
DialogTemplate EmptyTemplate(int id, std::string title) {
  DialogTemplate empty;
  empty.id = id;
  empty.title = std::move(title);
  empty.width = 197;
  empty.height = 126;
  return empty;
}

}  // namespace

// The lookups return pointers into templates_ and strings_. A test that edits templates_ before
// calling Modal is therefore seen by that call. The plug-in reference passed to the lookups is
// ignored.
ToolkitTest::ToolkitTest()
    : templates_{{fake::kFilterDialogId, EmptyTemplate(fake::kFilterDialogId, "Fake Plug-in")},
                 {fake::kAboutDialogId, AboutTemplate()},
                 {kBareDialogId, EmptyTemplate(kBareDialogId, "Bare Plug-in")}},
      strings_{{16050, "<note>"}, {16051, "-108"}, {16052, "Not enough memory."}},
      toolkit_(
          [this](PluginRef, int id) -> const DialogTemplate* {
            const auto it = templates_.find(id);
            return it == templates_.end() ? nullptr : &it->second;
          },
          [this](PluginRef, int id) -> const std::string* {
            const auto it = strings_.find(id);
            return it == strings_.end() ? nullptr : &it->second;
          }) {
  SetGate(&gate_);
  toolkit_.Activate();
  fake::UseSuites(
      {BasicSuite(), DialogSuite(), ItemSuite(), ListSuite(), EntrySuite(), TrackerSuite()});
}

ToolkitTest::~ToolkitTest() { SetGate(nullptr); }

// The script is filed under the filter dialog's name, so it drives the dialog the fake plug-in
// opens, not a nested one.
int32_t ToolkitTest::RunFilter(std::vector<Action> script) {
  toolkit_.Scripts().SetScript(fake::kFilterDialogName, std::move(script));
  return fake::RunFilterDialog(params_);
}

// The body runs while the filter dialog is open, and the Cancel that follows ends the run.
void ToolkitTest::InFilterDialog(const std::function<void(Dialog&)>& body) {
  EXPECT_EQ(RunFilter({Action::Call(body), Action::Cancel()}), kDialogCancelItem);
}

int32_t ToolkitTest::RunBare(DialogInitProc init, std::vector<Action> script) {
  toolkit_.Scripts().SetScript(kBareDialogName, std::move(script));
  return dialogs().Modal(kPlugin, kBareDialogName, kBareDialogId, 0, init, &params_);
}

// complaintsSeen_ counts the complaints already handed out. Each call returns the newer ones and
// advances the count.
std::vector<std::string> ToolkitTest::TakeComplaints() {
  const auto& all = gate_.Complaints();
  std::vector<std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(complaintsSeen_),
                                 all.end());
  complaintsSeen_ = all.size();
  return fresh;
}

}  // namespace host::dialog
