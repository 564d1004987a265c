/*
 * Keeps a dialog's geometry, its items and its result. Rectangle arithmetic is done in 64 bits and
 * checked against the 32-bit range before anything is stored, so a size that would overflow is
 * refused instead of wrapping. Items are owned in creation order and found by a linear search on
 * ID.
 */
#include "host/dialog/dialog.h"

#include <cstdint>
#include <limits>

namespace host::dialog {

namespace {
bool FitsInt32(std::int64_t value) {
  return value >= std::numeric_limits<std::int32_t>::min() &&
         value <= std::numeric_limits<std::int32_t>::max();
}
}  // namespace

bool IsWellFormed(const IntRect& rect) {
  // The values are widened before subtracting: left -2147483648 and right 2147483647 give a width
  // of 4294967295, which FitsInt32 then rejects instead of letting it wrap to -1.
  const std::int64_t width = std::int64_t{rect.right} - rect.left;
  const std::int64_t height = std::int64_t{rect.bottom} - rect.top;
  return width >= 0 && height >= 0 && FitsInt32(width) && FitsInt32(height);
}

Dialog::Dialog(std::string name, int resourceId, std::string title, const IntRect& bounds,
               void* userData)
    : name_(std::move(name)),
      resourceId_(resourceId),
      title_(std::move(title)),
      bounds_(bounds),
      userData_(userData) {}

bool Dialog::Resize(int width, int height) {
  const std::int64_t right = std::int64_t{bounds_.left} + width;
  const std::int64_t bottom = std::int64_t{bounds_.top} + height;
  // The far edges are checked as well as the size: left 2147483000 with width 1000 gives right
  // 2147484000, which is past the 32-bit maximum, so the result is false.
  if (width < 0 || height < 0 || !FitsInt32(right) || !FitsInt32(bottom)) return false;
  bounds_.right = static_cast<std::int32_t>(right);
  bounds_.bottom = static_cast<std::int32_t>(bottom);
  return true;
}

Item* Dialog::Find(int id) const {
  for (const auto& item : items_) {
    if (item->Id() == id) return item.get();
  }
  return nullptr;
}

Item* Dialog::AddItem(int id, std::string type, const IntRect& rect) {
  // IDs are unique within a dialog; for a duplicate the existing item stays and null comes back.
  if (Find(id)) return nullptr;
  return items_.emplace_back(std::make_unique<Item>(*this, id, std::move(type), rect)).get();
}

void Dialog::TurnOnRadio(Item& radio) {
  for (auto& item : items_) {
    // All radio buttons of the dialog form one group, so only `radio` ends up on.
    if (item->Is(kItemTextRadioButton)) item->SetBooleanValue(item.get() == &radio);
  }
}

void Dialog::StandardNotify(const Item& item) {
  if (item.Id() == kDialogOkItem || item.Id() == kDialogCancelItem) End(item.Id());
}

void Dialog::End(int itemId) {
  if (!endedWith_) endedWith_ = itemId;
}

}  // namespace host::dialog
