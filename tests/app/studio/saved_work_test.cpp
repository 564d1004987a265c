// The studio's saved work: a round trip, the marker of an unclean end, the lock that keeps a
// second studio from overwriting the first one's work, and a damaged file.
#include "app/studio/saved_work.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "tests/app/temp_folder.h"

namespace app::studio {
namespace {

using SavedWorkTest = TempFolderTest;

const Work kWork = {"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"5\" height=\"5\"/>",
                    {{"contoura", R"({"size":3.5})"}, {"morfle", R"({"bend":-20.0})"}}, ""};

TEST_F(SavedWorkTest, ComesBackAfterAnUncleanEndOnly) {
  {
    SavedWork first(dir);
    EXPECT_FALSE(first.PreviousEndedUncleanly());
    first.Save(kWork);
  }  // no Ended: as if killed
  {
    SavedWork second(dir);
    EXPECT_TRUE(second.PreviousEndedUncleanly());
    const std::optional<Work> work = second.Load();
    ASSERT_TRUE(work);
    EXPECT_EQ(work->svg, kWork.svg);
    EXPECT_EQ(work->records, kWork.records);
    EXPECT_FALSE(work->savedAt.empty());
    second.Ended();
  }
  SavedWork third(dir);
  EXPECT_FALSE(third.PreviousEndedUncleanly());
  EXPECT_TRUE(third.Load());  // still there for --recover
}

TEST_F(SavedWorkTest, ASecondStudioNeitherReadsNorWrites) {
  SavedWork first(dir);
  first.Save(kWork);
  SavedWork second(dir);
  EXPECT_FALSE(second.Owned());
  EXPECT_FALSE(second.Load());
  second.Save({"<svg/>", {}, ""});
  second.Ended();
  EXPECT_EQ(first.Load()->svg, kWork.svg);
  EXPECT_FALSE(SavedWork(dir).Owned());  // the first still holds it
}

TEST_F(SavedWorkTest, ADamagedSaveIsReportedNotRestored) {
  { SavedWork(dir).Save(kWork); }
  for (const char* damage : {"", "{\"document\": 5}", "{\"document\": \"<svg/>\", \"sav"}) {
    std::ofstream(dir / "studio-work.json") << damage;
    std::string problem;
    EXPECT_FALSE(SavedWork(dir).Load(&problem)) << damage;
    EXPECT_NE(problem.find("studio-work.json"), std::string::npos) << damage;
  }
}

TEST(SavedWorkFolderTest, FollowsXdgStateHome) {
  const std::string saved = std::getenv("XDG_STATE_HOME") ? std::getenv("XDG_STATE_HOME") : "";
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("XDG_STATE_HOME", "/tmp/state", 1);
  EXPECT_EQ(DefaultStateFolder(), "/tmp/state/filterhost");
  setenv("XDG_STATE_HOME", "relative", 1);  // not absolute: ignored, as the convention says
  setenv("HOME", "/home/someone", 1);
  EXPECT_EQ(DefaultStateFolder(), "/home/someone/.local/state/filterhost");
  if (saved.empty()) unsetenv("XDG_STATE_HOME"); else setenv("XDG_STATE_HOME", saved.c_str(), 1);
  setenv("HOME", home.c_str(), 1);
}

}  // namespace
}  // namespace app::studio
