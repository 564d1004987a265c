// One item of a dialog. Every item has a numeric and a boolean value; a spin edit shows its
// numeric value as text with `precision` decimals, a popup list shows its selected entry.
// Invariant: min <= value <= max (both bounds unbounded until set).
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "api/dialog_suites.h"
#include "host/dialog/popup_list.h"

namespace host::dialog {

class Dialog;

class Item {
 public:
  // A popup list item gets its (empty) list here.
  Item(Dialog& owner, int id, std::string type, const IntRect& rect);

  Dialog& Owner() const { return *owner_; }
  int Id() const { return id_; }
  const std::string& Type() const { return type_; }
  bool Is(std::string_view type) const { return type_ == type; }
  const IntRect& Rect() const { return rect_; }
  // The list of a popup list item; null for other types.
  List* GetList() const { return list_.get(); }

  bool Shown() const { return shown_; }
  void Show(bool shown) { shown_ = shown; }
  bool Enabled() const { return enabled_; }
  void Enable(bool enabled) { enabled_ = enabled; }
  int Font() const { return font_; }
  void SetFont(int font) { font_ = font; }
  int Units() const { return units_; }
  void SetUnits(int units) { units_ = units; }
  NotifyProc NotifyProcedure() const { return notify_; }
  void SetNotifyProcedure(NotifyProc proc) { notify_ = proc; }
  TrackProc TrackProcedure() const { return track_; }
  void SetTrackProcedure(TrackProc proc) { track_ = proc; }

  bool BooleanValue() const { return boolean_; }
  void SetBooleanValue(bool value) { boolean_ = value; }

  double Value() const { return value_; }
  double Min() const { return min_; }
  double Max() const { return max_; }
  int Precision() const { return precision_; }
  // A value set by the plug-in: kept exactly, clamped to the range.
  void SetValue(double value);
  // A value entered as text, as a user types it: parsed, rounded to the precision, clamped.
  // False, with the value unchanged, when the text is not a number.
  bool EnterText(std::string_view text);
  // A bound above the other bound moves that one with it. Both re-clamp the value.
  void SetMin(double min);
  void SetMax(double max);
  // 0 to kMaxPrecision decimals.
  void SetPrecision(int decimals) { precision_ = decimals; }

  // What the item shows: a spin edit its formatted value, a popup list its selected entry's
  // text (its own text when none is selected), any other item its text.
  std::string Text() const;
  // A spin edit takes the text as entered by a user (false when it is not a number); any
  // other item keeps it as it is.
  bool SetText(std::string text);

 private:
  void Clamp();

  Dialog* owner_;
  int id_;
  std::string type_;
  IntRect rect_;
  std::unique_ptr<List> list_;
  bool shown_ = true;
  bool enabled_ = true;
  int font_ = kFontDefault;
  int units_ = kUnitsNone;
  NotifyProc notify_ = nullptr;
  TrackProc track_ = nullptr;
  bool boolean_ = false;
  double value_ = 0;
  double min_ = -std::numeric_limits<double>::infinity();
  double max_ = std::numeric_limits<double>::infinity();
  int precision_ = 0;
  std::string text_;
};

}  // namespace host::dialog
