#include "host/dialog/dialog_template.h"

#include <algorithm>

#include "host/dialog/item_types.h"

namespace host::dialog {

namespace {

// Larger dialog units are malformed: their pixels, or sums of them, would not fit in 32 bits.
constexpr int kMaxDialogUnits = 1 << 24;

bool InRange(int units) { return units >= -kMaxDialogUnits && units <= kMaxDialogUnits; }

IntRect CentredWindow(int width, int height) {
  const int left = (kScreenWidth - width) / 2;
  const int top = (kScreenHeight - height) / 2;
  return {left, top, left + width, top + height};
}

// Both edges are converted, so that adjacent items stay adjacent in pixels.
IntRect ToPixels(const int (&rect)[4]) {
  return {DialogUnitsToPixelsX(rect[0]), DialogUnitsToPixelsY(rect[1]),
          DialogUnitsToPixelsX(rect[0] + rect[2]), DialogUnitsToPixelsY(rect[1] + rect[3])};
}

// Why the dialog cannot take the item, or null when it can.
const char* Problem(const Dialog& dialog, const DialogItemTemplate& item) {
  if (!IsTemplateType(item.type)) return "has an unknown type";
  if (!std::all_of(std::begin(item.rect), std::end(item.rect), InRange) ||
      !IsWellFormed(ToPixels(item.rect))) {
    return "has a malformed rectangle";
  }
  if (dialog.Find(item.id)) return "repeats an ID";
  return nullptr;
}

}  // namespace

std::unique_ptr<Dialog> BuildFromTemplate(std::string name, const DialogTemplate& source,
                                          void* userData, std::vector<std::string>* problems) {
  const std::string where = "template " + std::to_string(source.id);
  if (source.width < 0 || source.height < 0 || !InRange(source.width) || !InRange(source.height)) {
    problems->push_back(where + " has a malformed size");
    return nullptr;
  }
  auto dialog = std::make_unique<Dialog>(
      std::move(name), source.id, source.title,
      CentredWindow(DialogUnitsToPixelsX(source.width), DialogUnitsToPixelsY(source.height)),
      userData);
  for (const DialogItemTemplate& item : source.items) {
    if (const char* problem = Problem(*dialog, item)) {
      problems->push_back(where + ": item " + std::to_string(item.id) + " (" + item.type + ") " +
                          problem);
      continue;
    }
    dialog->AddItem(item.id, item.type, ToPixels(item.rect))->SetText(item.text);
  }
  return dialog;
}

}  // namespace host::dialog
