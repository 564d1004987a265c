/*
 * Works out the accessible name of an item from the dialog's layout. Items that show their own
 * text are named by it. A picture button takes the text of a static text just below it, or else
 * the name of the nearest item to its left that is not a picture button. Any other item takes the
 * nearest static text to its left. Left-hand candidates must share the item's shown state.
 */
#include "host/dialog/item_label.h"

#include <algorithm>

#include "api/dialog_suites.h"

namespace host::dialog {

namespace {

// How far a label may sit below a picture button, in dialog pixels.
constexpr int kBeneathGap = 10;

// The length of the span two intervals share, zero or negative when they do not meet: [0,10] and
// [5,20] give 5.
int Overlap(int a0, int a1, int b0, int b1) { return std::min(a1, b1) - std::max(a0, b0); }

bool HasOwnText(const Item& item) {
  return item.Is(kItemTextPushButton) || item.Is(kItemTextCheckBox) ||
         item.Is(kItemTextRadioButton) || item.Is(kItemTextStatic);
}

// The item left of `item` on its row (sharing most of its height) that is nearest to it,
// among those for which accept holds; null when none.
template <typename Accept>
const Item* NearestLeft(const Dialog& dialog, const Item& item, Accept accept) {
  const IntRect& r = item.Rect();
  const Item* best = nullptr;
  int bestOverlap = 0, bestGap = 0;
  for (const auto& other : dialog.Items()) {
    if (other.get() == &item || !accept(*other)) continue;
    const IntRect& o = other->Rect();
    const int overlap = Overlap(r.top, r.bottom, o.top, o.bottom);
    const int gap = r.left - o.right;
    if (overlap <= 0 || gap < 0) continue;
    // The largest vertical overlap wins and the smaller gap breaks ties, so a label squarely on
    // the row beats a nearer one that only grazes it.
    if (!best || overlap > bestOverlap || (overlap == bestOverlap && gap < bestGap)) {
      best = other.get();
      bestOverlap = overlap;
      bestGap = gap;
    }
  }
  return best;
}

const Item* StaticBeneath(const Dialog& dialog, const Item& item) {
  const IntRect& r = item.Rect();
  for (const auto& other : dialog.Items()) {
    const IntRect& o = other->Rect();
    // A static text counts only when its top lies 0 to kBeneathGap pixels below the button and it
    // overlaps the button horizontally. The first such item in creation order wins, whatever its
    // shown state.
    if (other->Is(kItemTextStatic) && o.top >= r.bottom && o.top - r.bottom <= kBeneathGap &&
        Overlap(r.left, r.right, o.left, o.right) > 0)
      return other.get();
  }
  return nullptr;
}

}  // namespace

std::string AccessibleName(const Dialog& dialog, const Item& item, const FallbackName& unnamed) {
  if (HasOwnText(item)) return item.Text();
  const auto orElse = [&](std::string name) {
    // The fallback is used only for an empty name, and only when one was supplied.
    return name.empty() && unnamed ? unnamed(item) : name;
  };
  if (item.Is(kItemPicturePushButton)) {
    if (const Item* beneath = StaticBeneath(dialog, item)) return beneath->Text();
    const Item* left = NearestLeft(dialog, item, [&](const Item& other) {
      return other.Shown() == item.Shown() && !other.Is(kItemPicturePushButton);
    });
    // The left neighbour is named recursively, so a picture button beside a check box takes the
    // box's text. The recursion stops because picture buttons are excluded as neighbours.
    return orElse(left ? AccessibleName(dialog, *left, unnamed) : std::string());
  }
  const Item* label = NearestLeft(dialog, item, [&](const Item& other) {
    return other.Is(kItemTextStatic) && other.Shown() == item.Shown();
  });
  return orElse(label ? label->Text() : std::string());
}

}  // namespace host::dialog
