// A dialog while its Modal call runs. The toolkit draws no window frame: the window rectangle
// (screen pixels) is the content rectangle, so the content size is the window's size.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/records.h"
#include "host/dialog/item.h"

namespace host::dialog {

// Whether a rectangle is one the toolkit takes: right >= left, bottom >= top, and its width
// and height fit in 32 bits.
bool IsWellFormed(const IntRect& rect);

class Dialog {
 public:
  Dialog(std::string name, int resourceId, std::string title, const IntRect& bounds,
         void* userData);
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  const std::string& Name() const { return name_; }
  int ResourceId() const { return resourceId_; }
  const std::string& Title() const { return title_; }
  void* UserData() const { return userData_; }

  const IntRect& Bounds() const { return bounds_; }
  // bounds must be well formed.
  void SetBounds(const IntRect& bounds) { bounds_ = bounds; }
  int Width() const { return bounds_.right - bounds_.left; }
  int Height() const { return bounds_.bottom - bounds_.top; }
  // Sets the content size keeping the top-left corner; false, with nothing changed, for a
  // negative size or one whose far edges would not fit in 32 bits.
  bool Resize(int width, int height);

  // The item with this ID, or null.
  Item* Find(int id) const;
  // A new item after the others; null when the ID is in use.
  Item* AddItem(int id, std::string type, const IntRect& rect);
  // In creation order.
  const std::vector<std::unique_ptr<Item>>& Items() const { return items_; }

  // Turns radio on and every other radio button of the dialog off.
  void TurnOnRadio(Item& radio);
  // The toolkit's standard reaction to a notification: OK (1) and Cancel (2) end the dialog
  // with their ID; other items do nothing.
  void StandardNotify(const Item& item);

  // The first end counts: later ones leave the result as it is.
  void End(int itemId);
  std::optional<int> EndedWith() const { return endedWith_; }

 private:
  std::string name_;
  int resourceId_;
  std::string title_;
  IntRect bounds_;
  void* userData_;
  std::vector<std::unique_ptr<Item>> items_;
  std::optional<int> endedWith_;
};

}  // namespace host::dialog
