/*
 * Copies a dialog's name, resource ID, title, final item texts and ending item into a DialogRun.
 */
#include "host/dialog/run_record.h"

#include "host/dialog/dialog.h"

namespace host::dialog {

DialogRun RecordRun(const Dialog& dialog) {
  DialogRun run{
      dialog.Name(), dialog.ResourceId(), dialog.Title(), {}, dialog.EndedWith().value_or(0)};
  for (const auto& item : dialog.Items()) run.items.push_back({item->Id(), item->Text()});
  return run;
}

}  // namespace host::dialog
