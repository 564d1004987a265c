/*
 * Checks that FieldInWords turns a camelCase field name into a sentence, with the first letter
 * capitalized and each later capital starting a new lower-case word, so viewZoom becomes View
 * zoom.
 */
#include "app/studio/field_labels.h"

#include <gtest/gtest.h>

namespace app::studio {
namespace {

TEST(FieldInWords, SplitsCamelCaseIntoASentence) {
  const std::pair<const char*, const char*> cases[] = {
      {"presetIndex", "Preset index"},
      {"viewZoom", "View zoom"},
      {"bend", "Bend"},
      {"randomHorizontalDistort", "Random horizontal distort"},
  };
  for (const auto& [field, words] : cases) EXPECT_EQ(FieldInWords(field), words) << field;
}

}  // namespace
}  // namespace app::studio
