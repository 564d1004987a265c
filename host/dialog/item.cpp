/*
 * Holds the state of one item. Every change to the value or its bounds finishes with Clamp, which
 * keeps min <= value <= max. Spin edit text is parsed into the value and formatted back out of it.
 */
#include "host/dialog/item.h"

#include <algorithm>

#include "host/dialog/number_text.h"

namespace host::dialog {

Item::Item(Dialog& owner, int id, std::string type, const IntRect& rect)
    : owner_(&owner), id_(id), type_(std::move(type)), rect_(rect) {
  if (Is(kItemPopupList)) list_ = std::make_unique<List>();
}

void Item::SetValue(double value) {
  value_ = value;
  Clamp();
}

bool Item::EnterText(std::string_view text) {
  const auto number = ParseNumber(text);
  if (!number) return false;
  // Typed text is rounded to the shown precision before clamping, so with max 10, typing "12"
  // stores 10.
  SetValue(RoundToDecimals(*number, precision_));
  return true;
}

void Item::SetMin(double min) {
  min_ = min;
  // A min raised above max drags max up with it: with max 5, SetMin(8) makes both 8, and a value
  // of 3 clamps to 8.
  max_ = std::max(max_, min);
  Clamp();
}

void Item::SetMax(double max) {
  max_ = max;
  min_ = std::min(min_, max);
  Clamp();
}

std::string Item::Text() const {
  if (Is(kItemSpinEdit)) return FormatFixed(value_, precision_);
  // A popup list with no active entry falls through to its own text.
  if (const Entry* active = list_ ? list_->Active() : nullptr) return active->Text();
  return text_;
}

bool Item::SetText(std::string text) {
  if (Is(kItemSpinEdit)) return EnterText(text);
  text_ = std::move(text);
  return true;
}

void Item::Clamp() { value_ = std::clamp(value_, min_, max_); }

}  // namespace host::dialog
