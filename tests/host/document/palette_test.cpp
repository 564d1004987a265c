// The document's swatches and named art styles through the swatch list and art style suites.
#include <cstring>
#include <set>

#include "tests/host/document/art_suites_fixture.h"

namespace art_test {
namespace {

// The default list must hold at least four swatches. Collecting the colour kind of each gives
// exactly the seven kinds listed, and the first two entries carry the none and registration names.
TEST_F(ArtSuitesTest, TheDefaultSwatchesStartWithNoneAndRegistrationAndHoldEveryKind) {
  // A null list handle stands for the document's own swatch list.
  const std::int32_t count = swatches->CountSwatches(nullptr);
  ASSERT_GE(count, 4);
  std::set<std::int32_t> kinds;
  for (std::int32_t i = 0; i < count; ++i) {
    ColorSpec color{};
    ASSERT_EQ(swatches->GetSwatchColor(swatches->GetNthSwatch(nullptr, i), &color), kStatusOk);
    kinds.insert(color.kind);
  }
  EXPECT_EQ(kinds, (std::set<std::int32_t>{kColorGray, kColorFour, kColorPattern, kColorSpot,
                                           kColorGradient, kColorThree, kColorNone}));
  EXPECT_EQ(Doc().Swatches()[0].name, "[None]");
  EXPECT_EQ(Doc().Swatches()[1].name, "[Registration]");
}

TEST_F(ArtSuitesTest, SwatchesOutsideTheListAreNull) {
  const std::int32_t count = swatches->CountSwatches(nullptr);
  // Valid indexes run from 0 to count - 1. Both count and -1 give null rather than an error
  // status.
  EXPECT_NE(swatches->GetNthSwatch(nullptr, count - 1), nullptr);
  EXPECT_EQ(swatches->GetNthSwatch(nullptr, count), nullptr);
  EXPECT_EQ(swatches->GetNthSwatch(nullptr, -1), nullptr);
  // No operation hands out other lists: an unknown one is empty.
  const auto unknown = reinterpret_cast<SwatchListHandle>(&session);
  EXPECT_EQ(swatches->CountSwatches(unknown), 0);
  EXPECT_EQ(swatches->GetNthSwatch(unknown, 0), nullptr);
}

// The 0xAB fill makes any byte GetSwatchColor leaves unwritten differ from the kept record under
// memcmp, padding and extra colour data included.
TEST_F(ArtSuitesTest, SwatchColourCopiesAll68Bytes) {
  ColorSpec color;
  std::memset(&color, 0xAB, sizeof color);
  const SwatchHandle swatch = swatches->GetNthSwatch(nullptr, 4);
  ASSERT_EQ(swatches->GetSwatchColor(swatch, &color), kStatusOk);
  const ColorSpec& kept = Doc().Swatches()[4].color;
  EXPECT_EQ(std::memcmp(&color, &kept, sizeof color), 0);
  EXPECT_EQ(swatches->GetSwatchColor(swatch, nullptr), kStatusBadParameter);
  EXPECT_EQ(swatches->GetSwatchColor(nullptr, &color), kStatusBadParameter);
  // A handle of another kind of object is no swatch.
  const auto notSwatch = reinterpret_cast<SwatchHandle>(NewPath(Square(0, 0, 1)));
  EXPECT_EQ(swatches->GetSwatchColor(notSwatch, &color), kStatusBadParameter);
}

// Needs at least two named styles. Indexes run from 0 to count - 1, and each null out-pointer is
// refused.
TEST_F(ArtSuitesTest, NamedArtStylesAreCountedFetchedAndRecordedOnArt) {
  std::int32_t count = 0;
  ASSERT_EQ(artStyles->CountNamedArtStyles(&count), kStatusOk);
  ASSERT_GE(count, 2);
  ArtStyleHandle style = nullptr;
  EXPECT_EQ(artStyles->GetNthNamedArtStyle(count, &style), kStatusBadParameter);
  EXPECT_EQ(artStyles->GetNthNamedArtStyle(-1, &style), kStatusBadParameter);
  EXPECT_EQ(artStyles->GetNthNamedArtStyle(0, nullptr), kStatusBadParameter);
  EXPECT_EQ(artStyles->CountNamedArtStyles(nullptr), kStatusBadParameter);
  ASSERT_EQ(artStyles->GetNthNamedArtStyle(count - 1, &style), kStatusOk);
  const ArtHandle group = NewContainer(kArtGroup);
  ASSERT_EQ(artStyles->SetArtStyle(group, style), kStatusOk);
  // Applying a style records its name on the art. The last named style's name is what the group
  // reports.
  EXPECT_EQ(Doc().FindArt(group)->ArtStyleName(), Doc().ArtStyles().back().name);
  EXPECT_EQ(artStyles->SetArtStyle(group, nullptr), kStatusBadParameter);
  EXPECT_EQ(artStyles->SetArtStyle(nullptr, style), kStatusBadParameter);
}

}  // namespace
}  // namespace art_test
