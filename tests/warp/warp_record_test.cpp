// The warp filter's record as Get Parameters creates it, and as Cancel leaves it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "warp_fixture.h"

namespace warp_test {
namespace {

using RecordTest = WarpFilterTest;

std::vector<std::uint32_t> Words(const warp::WarpParams& record) {
  std::vector<std::uint32_t> words(sizeof record / 4);
  std::memcpy(words.data(), &record, sizeof record);
  return words;
}

std::uint32_t F(float f) {
  std::uint32_t w;
  std::memcpy(&w, &f, 4);
  return w;
}

TEST_F(RecordTest, NewRecordReadsBackWordByWord) {
  ASSERT_EQ(filter->parameters, nullptr);
  EXPECT_EQ(RunCommand({Action::Cancel()}).getParameters, kStatusStop);
  ASSERT_NE(filter->parameters, nullptr);
  EXPECT_EQ(session.Memory().HandleSize(filter->parameters), 100u);
  // runFromGo (word 18) and the four saved-bounds words (20 to 23) have no default: they keep
  // what the new handle held, and the host's new handles are zeroed.
  const std::vector<std::uint32_t> expected = {
      0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 1, 0, F(100.0f), F(50.0f), F(0.0f), F(0.0f), 50,
      0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(Words(Record()), expected);
}

TEST_F(RecordTest, CancelRestoresTheRecordWithPreviewInactive) {
  warp::WarpParams& record = Record();
  record.previewActive = 1;  // the last run ended with its preview as the result
  record.runFromGo = 1;
  record.currentPage = 2;
  record.viewZoom = 120.0f;
  warp::WarpParams expected = record;
  expected.previewActive = 0;

  const host::CommandResult result = RunCommand({
      Action::Type(7, "-40"),
      Action::SetBoolean(75, true),
      Action::Choose(36, 12),
      Action::Click(62),
      Action::SetBoolean(73, true),
      Action::Choose(35, 1),
      Action::Click(31),
      Action::Type(9, "250"),
      Look([&](Dialog&) { ASSERT_EQ(record.currentPage, 3); }),
      Action::Cancel(),
  });

  EXPECT_EQ(result.getParameters, kStatusStop);
  EXPECT_FALSE(result.ranGo);
  EXPECT_EQ(Words(record), Words(expected));
}

}  // namespace
}  // namespace warp_test
