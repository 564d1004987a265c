// The document view's pixel-to-artwork conversion for every int32 pixel and any zoom.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "host/document/view.h"

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct Case {
  IntPoint pixel;
  float zoom;
  float h, v;  // expected artwork point
};

TEST(DocumentViewTest, ConvertsEveryInt32PixelWithoutOverflow) {
  // Centre 306, 396 on a 1024 x 768 window: pixel (512, 384) is the centre.
  const Case cases[] = {
      {{512, 384}, 1.0f, 306.0f, 396.0f},
      {{0, 0}, 2.0f, 50.0f, 588.0f},
      {{kMin, 0}, 1.0f, static_cast<float>(306.0 + kMin - 512.0), 780.0f},
      {{0, kMin}, 1.0f, -206.0f, static_cast<float>(396.0 - (kMin - 384.0))},
      {{kMax, kMax}, 1.0f, static_cast<float>(306.0 + kMax - 512.0),
       static_cast<float>(396.0 - (kMax - 384.0))},
  };
  for (const Case& c : cases) {
    host::DocumentView view;
    view.zoom = c.zoom;
    const auto point = view.ViewToArtwork(c.pixel);
    ASSERT_TRUE(point) << c.pixel.h << "," << c.pixel.v;
    EXPECT_FLOAT_EQ(point->h, c.h);
    EXPECT_FLOAT_EQ(point->v, c.v);
  }
}

TEST(DocumentViewTest, APointBeyondTheFloatRangeHasNoArtworkPoint) {
  host::DocumentView view;
  view.zoom = std::numeric_limits<float>::denorm_min();
  EXPECT_FALSE(view.ViewToArtwork({kMin, 0}));
  EXPECT_TRUE(view.ViewToArtwork({512, 384}));  // the centre stays where it is
}

}  // namespace
