// Get Parameters: the record in the host's handle, its defaults, the snapshot around the
// dialog, OK and Cancel.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "plugin_fixture.h"

namespace plugins_test {
namespace {

using GetParametersTest = PluginTest;

std::vector<std::uint32_t> Words(const unsigned char* record, int size) {
  std::vector<std::uint32_t> words(static_cast<std::size_t>(size) / 4);
  std::memcpy(words.data(), record, static_cast<std::size_t>(size));
  return words;
}

std::uint32_t F(float f) {
  std::uint32_t w;
  std::memcpy(&w, &f, 4);
  return w;
}

// A new record, word by word. The host hands out zeroed blocks, so the words the defaults
// leave alone read 0. The default view is centred on the Letter page at (306, 396).
std::vector<std::uint32_t> ExpectedDefaults(const Deliverable& d) {
  if (d.recordSize == 100)
    return {0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 1, 0, F(100), F(50), F(0), F(0), 50,
            0, 0, 0, 0, 0, 0, 0};
  std::vector<std::uint32_t> w(97, 0);
  auto at = [&](int offset) -> std::uint32_t& { return w[static_cast<std::size_t>(offset / 4)]; };
  at(84) = 1;                                   // preview
  at(108) = at(112) = 1;                        // both sketch random switches
  at(132) = 1;                                  // currentPage
  at(140) = F(100);                             // viewZoom
  at(148) = F(5);                               // sketchShift
  for (int o = 160; o <= 188; o += 4) at(o) = F(100);  // radius scales
  at(192) = F(33);                              // outerOutHandleAngle
  at(196) = F(25);                              // coreHandleAngle
  at(200) = F(50);                              // coreRadius
  at(204) = F(100);                             // outerRadius
  at(208) = F(45);                              // corePointAngle
  at(212) = F(33);                              // outerInHandleAngle
  at(216) = F(0);                               // rotation
  at(220) = F(306.0f - 200.0f);                 // centerX
  at(224) = F(396.0f);                          // centerY
  at(228) = at(232) = F(100);                   // scaleX, scaleY
  for (int o = 236; o <= 296; o += 4) at(o) = F(100);  // direction factors
  at(304) = 1;                                  // shapeCount
  for (int o = 324; o <= 352; o += 4) at(o) = 1;       // create flags
  return w;
}

TEST_P(GetParametersTest, FirstUseCreatesTheRecordWithItsDefaults) {
  host::RegisteredFilter& filter = StartUp();
  // Cancel leaves the new record as it was created, before the dialog changed it.
  session.Toolkit().Scripts().SetScript(GetParam().filterName, {host::dialog::Action::Cancel()});
  ASSERT_EQ(GetParameters(filter), kStatusStop);
  ASSERT_NE(filter.parameters, nullptr);
  EXPECT_EQ(session.Memory().HandleSize(filter.parameters), std::size_t(GetParam().recordSize));
  EXPECT_EQ(Words(Record(filter), GetParam().recordSize), ExpectedDefaults(GetParam()));
  ASSERT_EQ(session.Toolkit().Runs().size(), 1u);
  EXPECT_EQ(session.Toolkit().Runs()[0].name, GetParam().filterName);
  EXPECT_EQ(session.Toolkit().Runs()[0].resourceId, 16100);
}

TEST_P(GetParametersTest, NewRecordCentreFollowsTheFirstView) {
  if (GetParam().recordSize != 388) GTEST_SKIP() << "only the shape record has a centre";
  session.Doc().Views()[0].centre = {1000.0f, -50.0f};
  host::RegisteredFilter& filter = StartUp();
  ASSERT_EQ(GetParameters(filter), kStatusOk);
  const auto words = Words(Record(filter), 388);
  EXPECT_EQ(words[220 / 4], F(800.0f));
  EXPECT_EQ(words[224 / 4], F(-50.0f));
}

TEST_P(GetParametersTest, CancelRestoresTheRecordByteForByteWithPreviewInactive) {
  host::RegisteredFilter& filter = StartUp();
  ASSERT_EQ(GetParameters(filter), kStatusOk);
  auto* record = static_cast<unsigned char*>(*filter.parameters);
  // The previous run left previewActive set and other values; the dialog then changes bytes.
  const std::size_t previewActive = GetParam().recordSize == 388 ? 364 : 76;
  record[previewActive] = 1;
  record[4] = 0x5A;
  const std::vector<unsigned char> before(record, record + GetParam().recordSize);
  session.Toolkit().Scripts().SetScript(
      GetParam().filterName,
      {host::dialog::Action::Call([&](host::dialog::Dialog&) {
         std::memset(record, 0xEE, static_cast<std::size_t>(GetParam().recordSize));
       }),
       host::dialog::Action::Cancel()});
  EXPECT_EQ(GetParameters(filter), kStatusStop);
  std::vector<unsigned char> expected = before;
  expected[previewActive] = 0;
  EXPECT_EQ(std::vector<unsigned char>(record, record + GetParam().recordSize), expected);
  // 'STOP' is shown nowhere.
  EXPECT_EQ(session.Toolkit().Runs().size(), 2u);
}

TEST_P(GetParametersTest, SecondUseReusesTheRecord) {
  host::RegisteredFilter& filter = StartUp();
  ASSERT_EQ(GetParameters(filter), kStatusOk);
  const MdHandle first = filter.parameters;
  auto* record = static_cast<unsigned char*>(*first);
  record[0] = 1;
  ASSERT_EQ(GetParameters(filter), kStatusOk);
  EXPECT_EQ(filter.parameters, first);
  EXPECT_EQ(static_cast<unsigned char*>(*filter.parameters)[0], 1);
  EXPECT_EQ(session.Memory().HandlesLent(), 1u);
}

TEST_P(GetParametersTest, FailuresOfTheHostAreReturned) {
  host::RegisteredFilter& filter = StartUp();
  session.Gate().AddFault({"MdMemoryNewHandle", 1, kStatusOutOfMemory});
  EXPECT_EQ(GetParameters(filter), kStatusOutOfMemory);
  EXPECT_EQ(filter.parameters, nullptr);
  // A failing undo after Cancel leaves the record as the dialog left it.
  ASSERT_EQ(GetParameters(filter), kStatusOk);
  auto* record = static_cast<unsigned char*>(*filter.parameters);
  // The fault is armed last, so that it hits the undo that Cancel asks for, not a preview's.
  session.Toolkit().Scripts().SetScript(
      GetParam().filterName,
      {host::dialog::Action::Call([&](host::dialog::Dialog&) {
         record[0] = 0x77;
         session.Gate().AddFault({"UndoChanges", 1, API_FOURCC('S', 'E', 'G', 'M')});
       }),
       host::dialog::Action::Cancel()});
  EXPECT_EQ(GetParameters(filter), API_FOURCC('S', 'E', 'G', 'M'));
  EXPECT_EQ(record[0], 0x77);
}

TEST_P(GetParametersTest, GoSetsRunFromGoAndKeepsOrRedoesThePreview) {
  const std::size_t runFromGo = GetParam().recordSize == 388 ? 360 : 72;
  const std::size_t previewActive = GetParam().recordSize == 388 ? 364 : 76;
  // previewActive as the dialog left it -> undos that Go asks for.
  for (const auto& [active, undos] : {std::pair{1, 0}, std::pair{0, 1}}) {
    host::RegisteredFilter& filter = StartUp();
    ASSERT_EQ(GetParameters(filter), kStatusOk);
    static_cast<unsigned char*>(*filter.parameters)[previewActive] = static_cast<unsigned char>(active);
    session.Gate().ClearLog();
    session.Gate().SetLogging(true);
    EXPECT_EQ(Go(filter), kStatusOk);
    session.Gate().SetLogging(false);
    EXPECT_EQ(Record(filter)[runFromGo], 1);
    EXPECT_EQ(Record(filter)[previewActive], 0);
    EXPECT_EQ(session.Gate().CountOf("UndoChanges"), undos) << "previewActive " << active;
  }
}

INSTANTIATE_TEST_SUITE_P(Both, GetParametersTest, testing::Values(kContoura, kMorfle), ParamName);

}  // namespace
}  // namespace plugins_test
