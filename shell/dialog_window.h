// The dialog window a filter's record remembers between openings: the rectangle OK (or a
// change) saved, and a flag that says it holds one. Both records spell these words alike.
#pragma once

#include <cstdint>

#include "api/dialog_suites.h"
#include "shell/suite_slots.h"

namespace shell {

// Puts the window back where the record remembers it, then gives it its size: a restored
// rectangle keeps only its position.
template <typename Record>
void RestoreWindow(DialogRef dialog, const Record& record, std::int32_t width, std::int32_t height) {
  if (record.boundsSaved) {
    const IntRect saved = {record.savedBoundsLeft, record.savedBoundsTop, record.savedBoundsRight,
                           record.savedBoundsBottom};
    admDialogSuite()->SetBoundsRect(dialog, &saved);
  }
  admDialogSuite()->Size(dialog, width, height);
}

// Remembers the window's rectangle. Only a rectangle the toolkit gave is kept: when it answers
// with an error the record stays as it was.
template <typename Record>
void SaveWindow(DialogRef dialog, Record& record) {
  IntRect bounds = {0, 0, 0, 0};
  if (admDialogSuite()->GetBoundsRect(dialog, &bounds) != kStatusOk) return;
  record.savedBoundsLeft = bounds.left;
  record.savedBoundsTop = bounds.top;
  record.savedBoundsRight = bounds.right;
  record.savedBoundsBottom = bounds.bottom;
  record.boundsSaved = 1;
}

}  // namespace shell
