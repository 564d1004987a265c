// A document view: which artwork point sits at the centre of the window, and the zoom.
#pragma once

#include <cmath>
#include <limits>
#include <optional>

#include "api/records.h"

namespace host {

struct DocumentView {
  RealPoint centre{306.0f, 396.0f};
  float zoom = 1.0f;
  int widthPixels = 1024, heightPixels = 768;

  // View pixels run right and down from the window's top-left corner; artwork y runs up.
  // Worked in double, so that any int32 pixel (a far-off mouse position) converts without
  // overflow; none when the point lies beyond the float range (a vanishing zoom).
  std::optional<RealPoint> ViewToArtwork(IntPoint p) const {
    const double h = centre.h + (static_cast<double>(p.h) - widthPixels / 2) / zoom;
    const double v = centre.v - (static_cast<double>(p.v) - heightPixels / 2) / zoom;
    constexpr double kLargest = std::numeric_limits<float>::max();
    if (!(std::fabs(h) <= kLargest && std::fabs(v) <= kLargest)) return std::nullopt;
    return RealPoint{static_cast<float>(h), static_cast<float>(v)};
  }
};

}  // namespace host
