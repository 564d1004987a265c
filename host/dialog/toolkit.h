// The reference host's dialog toolkit: runs the modal dialogs that plug-ins build through the
// toolkit suites, with a driver in the user's place, and keeps a record of every run. The
// host session owns one toolkit and activates it; the suite functions serve the active one.
// Single-threaded, like the user-interface thread of the drawing application.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "api/dialog_suites.h"
#include "host/dialog/handles.h"
#include "host/dialog/run_record.h"
#include "host/dialog/scripted_driver.h"
#include "host/resources.h"

namespace host::dialog {

// What DefaultTrack answers: the toolkit handles every mouse event it is given.
inline constexpr std::int32_t kTrackHandled = 1;

class Toolkit {
 public:
  // The plug-in's dialog template or string resource with this ID; null when it has none.
  using TemplateLookup = std::function<const DialogTemplate*(PluginRef plugin, int id)>;
  using StringLookup = std::function<const std::string*(PluginRef plugin, int id)>;

  Toolkit(TemplateLookup templates, StringLookup strings);
  ~Toolkit();
  Toolkit(const Toolkit&) = delete;
  Toolkit& operator=(const Toolkit&) = delete;

  // Makes this the toolkit that the suite functions serve, until another is activated or
  // this one is deactivated or destroyed.
  void Activate();
  void Deactivate();
  // The active toolkit, or null.
  static Toolkit* Active();

  // The toolkit's own driver plays scripts; SetDriver puts another in its place (null
  // restores the scripted one). The driver must outlive its use.
  ScriptedDriver& Scripts() { return scripts_; }
  void SetDriver(Driver* driver) { driver_ = driver; }

  // Records, oldest first: the dialog runs (a nested dialog before the one it was opened
  // from), the texts of ErrorAlert, and why a driver could not act.
  const std::vector<DialogRun>& Runs() const { return runs_; }
  const std::vector<std::string>& Alerts() const { return alerts_; }
  const std::vector<std::string>& DriverErrors() const { return driverErrors_; }
  void ClearRecords();

  // Builds the dialog from the plug-in's template, calls init, lets the driver run it and
  // answers the ID of the item that ended it; 0 when the template does not exist or is
  // malformed. May nest.
  int Modal(PluginRef plugin, std::string name, int resourceId, DialogInitProc init,
            void* userData);
  // The string resource with this ID (any 64-bit sum of a list ID and an index); null when
  // absent.
  const std::string* IndexString(PluginRef plugin, std::int64_t id) const;
  void Alert(std::string text) { alerts_.push_back(std::move(text)); }

  // A new, registered item, after which init (if any) runs; null when the ID is in use.
  Item* CreateItem(Dialog& dialog, int id, std::string type, const IntRect& rect,
                   ItemInitProc init);
  // A new, registered entry; null for an index past the end.
  Entry* InsertEntry(List& list, int index);
  // Runs the item's notify procedure with a notifier of this type, or the standard reaction
  // when it has none.
  void Notify(Item& item, std::string notifierType);
  // Makes event the current tracking event and hands it to the item's track procedure, or
  // answers kTrackHandled when it has none.
  std::int32_t Track(Item& item, const TrackEvent& event);
  // The last tracking event (no modifiers at (0, 0) before the first).
  const TrackEvent& CurrentEvent() const { return currentEvent_; }

  // Told when the user presses a text push button that does not end the dialog (any but OK
  // and Cancel), before the button's procedure runs; whatever the driver. The host moves its
  // run seed on there, so such a button shows a new variation.
  void SetPushButtonListener(std::function<void()> listener) {
    pushButtonListener_ = std::move(listener);
  }
  void PushButtonPressed() {
    if (pushButtonListener_) pushButtonListener_();
  }

  void ReportDriverError(std::string message) { driverErrors_.push_back(std::move(message)); }

  Handles& Live() { return handles_; }

 private:
  Driver& ActiveDriver() { return driver_ ? *driver_ : scripts_; }

  TemplateLookup templates_;
  StringLookup strings_;
  ScriptedDriver scripts_;
  Driver* driver_ = nullptr;
  std::function<void()> pushButtonListener_;
  Handles handles_;
  TrackEvent currentEvent_;
  std::vector<DialogRun> runs_;
  std::vector<std::string> alerts_;
  std::vector<std::string> driverErrors_;
};

}  // namespace host::dialog
