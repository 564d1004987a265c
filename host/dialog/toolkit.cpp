/*
 * Runs a plug-in's modal dialog from its template and keeps handles registered only while their
 * objects are live. Modal builds the dialog, registers it through OpenDialog, calls init, lets the
 * driver act and records the run. Items, entries, notifiers and trackers get handles as they are
 * created or used. The active toolkit is one file-level pointer that Activate sets and Deactivate
 * clears.
 */
#include "host/dialog/toolkit.h"

#include <limits>
#include <memory>

#include "host/call_gate.h"
#include "host/dialog/dialog_template.h"

namespace host::dialog {

namespace {

// A plain pointer, since the toolkit is single-threaded; the destructor clears it through
// Deactivate.
Toolkit* active = nullptr;

// Keeps a dialog and everything in it registered while its Modal call runs, also when that
// call is left by an exception.
class OpenDialog {
 public:
  OpenDialog(Handles& handles, Dialog& dialog) : handles_(handles), dialog_(dialog) {
    handles_.Register(dialog_);
  }
  ~OpenDialog() { handles_.Forget(dialog_); }
  OpenDialog(const OpenDialog&) = delete;
  OpenDialog& operator=(const OpenDialog&) = delete;

 private:
  Handles& handles_;
  Dialog& dialog_;
};

}  // namespace

Toolkit::Toolkit(TemplateLookup templates, StringLookup strings)
    : templates_(std::move(templates)), strings_(std::move(strings)) {}

Toolkit::~Toolkit() { Deactivate(); }

void Toolkit::Activate() { active = this; }

void Toolkit::Deactivate() {
  if (active == this) active = nullptr;
}

Toolkit* Toolkit::Active() { return active; }

void Toolkit::ClearRecords() {
  runs_.clear();
  alerts_.clear();
  driverErrors_.clear();
}

int Toolkit::Modal(PluginRef plugin, std::string name, int resourceId, DialogInitProc init,
                   void* userData) {
  const DialogTemplate* source = templates_ ? templates_(plugin, resourceId) : nullptr;
  if (!source) return 0;
  std::vector<std::string> problems;
  const std::unique_ptr<Dialog> dialog =
      BuildFromTemplate(std::move(name), *source, userData, &problems);
  // Template problems are reported even when the dialog was built.
  for (std::string& problem : problems) Gate().Complain(std::move(problem));
  if (!dialog) return 0;

  // Registered before init so that init can reach its dialog by handle; the registration is
  // forgotten when Modal returns or throws.
  const OpenDialog open(handles_, *dialog);
  if (init) init(handles_.dialogs.RefOf(*dialog));
  if (!dialog->EndedWith()) ActiveDriver().Run(*this, *dialog);
  // A dialog still open after the driver has acted is reported and ended with Cancel before its
  // run is recorded.
  if (!dialog->EndedWith()) {
    ReportDriverError("dialog \"" + dialog->Name() + "\": the driver left it open");
    dialog->End(kDialogCancelItem);
  }
  runs_.push_back(RecordRun(*dialog));
  return *dialog->EndedWith();
}

const std::string* Toolkit::IndexString(PluginRef plugin, std::int64_t id) const {
  // IDs outside the int range answer null instead of being cut down by the cast.
  if (!strings_ || id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max()) {
    return nullptr;
  }
  return strings_(plugin, static_cast<int>(id));
}

Item* Toolkit::CreateItem(Dialog& dialog, int id, std::string type, const IntRect& rect,
                          ItemInitProc init) {
  Item* item = dialog.AddItem(id, std::move(type), rect);
  if (!item) return nullptr;
  handles_.Register(*item);
  if (init) init(handles_.items.RefOf(*item));
  return item;
}

Entry* Toolkit::InsertEntry(List& list, int index) {
  Entry* entry = list.Insert(index);
  if (entry) handles_.entries.Add(*entry);
  return entry;
}

void Toolkit::Notify(Item& item, std::string notifierType) {
  Notifier notifier{std::move(notifierType)};
  // The notifier lives on this stack frame, so its handle is valid only during the procedure call
  // and is removed on return.
  const Registration<NotifierRef, Notifier> registered(handles_.notifiers, notifier);
  if (const NotifyProc proc = item.NotifyProcedure()) {
    proc(handles_.items.RefOf(item), registered.Handle());
  } else {
    item.Owner().StandardNotify(item);
  }
}

std::int32_t Toolkit::Track(Item& item, const TrackEvent& event) {
  // Stored before the procedure runs so that EventOf(null) inside it sees this event.
  currentEvent_ = event;
  Tracker tracker{event};
  const Registration<TrackerRef, Tracker> registered(handles_.trackers, tracker);
  const TrackProc proc = item.TrackProcedure();
  return proc ? proc(handles_.items.RefOf(item), registered.Handle()) : kTrackHandled;
}

}  // namespace host::dialog
