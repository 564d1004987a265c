/*
 * Registers and forgets the handles of a dialog and everything it owns. Forget removes each item's
 * entries and list before the item itself, and the dialog last, which is the reverse of Register's
 * order. Notifier and tracker handles are not touched.
 */
#include "host/dialog/handles.h"

namespace host::dialog {

void Handles::Register(Item& item) {
  items.Add(item);
  if (List* list = item.GetList()) {
    lists.Add(*list);
    for (const auto& entry : list->Entries()) entries.Add(*entry);
  }
}

void Handles::Register(Dialog& dialog) {
  dialogs.Add(dialog);
  for (const auto& item : dialog.Items()) Register(*item);
}

void Handles::Forget(const Dialog& dialog) {
  for (const auto& item : dialog.Items()) {
    if (const List* list = item->GetList()) {
      for (const auto& entry : list->Entries()) entries.Remove(*entry);
      lists.Remove(*list);
    }
    items.Remove(*item);
  }
  dialogs.Remove(dialog);
}

}  // namespace host::dialog
