/*
 * Switches among five pages that share one area of the dialog. OnPageChosen matches the notified
 * item against the page buttons, records the page in `currentPage`, bolds its name and shows only
 * that page's members. RefreshPage notifies the page's first value item and then its button, which
 * runs the page switch again. PageOf finds an item's page by looking for it in these member lists.
 */
#include "shape/dialog_pages.h"

#include <algorithm>
#include <span>

#include "shape/dialog_record.h"
#include "shell/suite_slots.h"

namespace shape {

namespace {

// Members in the order in which the page switch shows or hides them.
constexpr std::int32_t kShapeMembers[] = {4,   5,   8,   9,   10,  11,  70,  71,
                                          73,  74,  170, 171, 172, 173, 174, 175};
constexpr std::int32_t kPointsMembers[] = {126, 127, 128, 129, 122, 123, 124, 125,
                                           16,  17,  18,  19,  20,  21,  22,  23,
                                           149, 150, 51,  53,  52,  54,  176, 177};
constexpr std::int32_t kDirectionMembers[] = {30, 31, 32, 33, 34, 35, 36,  37,  38,
                                              39, 40, 41, 42, 43, 44, 45, 151, 152};
constexpr std::int32_t kCreateMembers[] = {24, 6,  7,  12, 14, 15, 13, 72, 76,
                                           75, 77, 49, 46, 47, 48, 78, 79, 90};
constexpr std::int32_t kSettingsMembers[] = {120, 121, 130, 131, 132, 133, 134, 135, 136, 137,
                                             138, 139, 140, 141, 142, 143, 144, 145, 146, 147,
                                             148, 153, 160, 154, 155, 156, 157, 159, 158};

struct Page {
  std::int32_t button;
  std::int32_t nameItem;
  std::int32_t firstValueItem;  // where the page refresh sends its first notification
  std::span<const std::int32_t> members;
};

// Page k (`currentPage` k) is row k - 1.
constexpr Page kPages[] = {
    {100, 105, 4, kShapeMembers},       // "Shape"
    {101, 106, 16, kPointsMembers},     // "Points"
    {102, 107, 30, kDirectionMembers},  // "Direction"
    {103, 108, 6, kCreateMembers},      // "Create"
    {104, 109, 130, kSettingsMembers},  // "Settings"
};

constexpr std::int32_t kPageCount = static_cast<std::int32_t>(std::size(kPages));

// Takes page numbers 1 to kPageCount with no check; RefreshPage clamps its input before it calls
// this.
const Page& PageNumbered(std::int32_t page) { return kPages[page - 1]; }

}  // namespace

void API_CALL OnPageChosen(ItemRef item, NotifierRef) noexcept {
  const DialogRecord at = RecordOf(item);
  if (!at.params) return;
  const AdmItemSuite& items = *shell::admItemSuite();
  // Every name goes back to the default font first, so only the chosen page's name ends up bold.
  for (const Page& page : kPages) items.SetFont(ItemOf(at.dialog, page.nameItem), kFontDefault);

  // For an item that is no page button, no name is bolded, `currentPage` keeps its value and the
  // loop below hides every page's members.
  std::int32_t shown = 0;  // stays 0 only for an item that is no page button
  for (std::int32_t k = 1; k <= kPageCount; ++k) {
    if (item != ItemOf(at.dialog, PageNumbered(k).button)) continue;
    at.params->currentPage = k;
    shown = k;
    items.SetFont(ItemOf(at.dialog, PageNumbered(k).nameItem), kFontBold);
    break;
  }

  // Pressing button 102 gives shown 3, which shows the direction items and hides the other pages'
  // items.
  for (std::int32_t k = 1; k <= kPageCount; ++k)
    for (const std::int32_t member : PageNumbered(k).members)
      items.Show(ItemOf(at.dialog, member), k == shown);
}

void RefreshPage(DialogRef dialog, const ShapeParams& params) {
  const std::int32_t current = params.currentPage;
  // A `currentPage` of 0 or 7 falls back to page 1, so item 4 and then button 100 are notified;
  // the record itself is not changed here.
  const Page& page = PageNumbered(current >= 1 && current <= kPageCount ? current : 1);
  const AdmItemSuite& items = *shell::admItemSuite();
  items.SendNotify(ItemOf(dialog, page.firstValueItem), kUserChangedNotifier);
  items.SendNotify(ItemOf(dialog, page.button), kUserChangedNotifier);
}

// Item 90 is found on page 4. An item in no list, such as a page button, gives 0.
std::int32_t PageOf(std::int32_t itemId) {
  for (std::int32_t k = 1; k <= kPageCount; ++k) {
    const auto members = PageNumbered(k).members;
    if (std::find(members.begin(), members.end(), itemId) != members.end()) return k;
  }
  return 0;
}

}  // namespace shape
