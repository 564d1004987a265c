// A document view: which artwork point sits at the centre of the window, and the zoom.
#pragma once

#include <cmath>
#include <cstdint>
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

  // The view pixel nearest to an artwork point (x, y), so that ViewToArtwork gives the point
  // back to within half a pixel. Far or non-finite points are held to a range in which
  // ViewToArtwork cannot overflow (non-finite ones at the view's centre).
  IntPoint ArtworkToView(double x, double y) const {
    constexpr double kFar = 1e9;
    const auto pixel = [&](double offset, int half) {
      const double scaled = offset * zoom;
      const double held = std::isfinite(scaled) ? std::fmax(-kFar, std::fmin(kFar, scaled)) : 0.0;
      return static_cast<std::int32_t>(std::lround(held)) + half;
    };
    return {pixel(x - centre.h, widthPixels / 2), pixel(centre.v - y, heightPixels / 2)};
  }
};

}  // namespace host
