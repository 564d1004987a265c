// What the toolkit hands to notify and track procedures behind their handles.
#pragma once

#include <cstdint>
#include <string>

#include "api/records.h"

namespace host::dialog {

// A mouse event on an item: modifier bits and the position in view pixels.
struct TrackEvent {
  std::int32_t modifiers = 0;
  IntPoint point{0, 0};
};

// Lives for one notify procedure call.
struct Notifier {
  std::string type;
};

// Lives for one track procedure call.
struct Tracker {
  TrackEvent event;
};

}  // namespace host::dialog
