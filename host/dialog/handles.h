// The handles of every live toolkit object, by kind.
#pragma once

#include "api/dialog_suites.h"
#include "host/dialog/dialog.h"
#include "host/dialog/events.h"
#include "host/dialog/registry.h"

namespace host::dialog {

struct Handles {
  Registry<DialogRef, Dialog> dialogs;
  Registry<ItemRef, Item> items;
  Registry<ListRef, List> lists;
  Registry<EntryRef, Entry> entries;
  Registry<NotifierRef, Notifier> notifiers;
  Registry<TrackerRef, Tracker> trackers;

  // The item and, for a popup list, its list and entries.
  void Register(Item& item);
  // The dialog and everything in it.
  void Register(Dialog& dialog);
  void Forget(const Dialog& dialog);
};

}  // namespace host::dialog
