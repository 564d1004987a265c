// The built libraries as files: their one export and their property list.
#include <gtest/gtest.h>

#include <vector>

#include "host/elf_sections.h"
#include "host/resources.h"
#include "plugin_fixture.h"
#include "resources/pipl.h"

namespace plugins_test {
namespace {

// Each built library file is checked on disk, once per deliverable, without loading it into a
// session.
class LibraryTest : public testing::TestWithParam<Deliverable> {};

// The expected vector holds one name, so any further exported symbol fails the comparison as well
// as a missing PluginMain.
TEST_P(LibraryTest, PluginMainIsTheOnlyExport) {
  EXPECT_EQ(host::ListExportedSymbols(PluginPath(GetParam())),
            std::vector<std::string>{"PluginMain"});
}

TEST_P(LibraryTest, PropertyListBytesAreTheFixedOnes) {
  const auto sections = host::ReadElfSections(PluginPath(GetParam()), {".vt27_pipl"});
  // The count is asserted first so that a missing section stops the test here instead of making
  // at() throw.
  ASSERT_EQ(sections.count(".vt27_pipl"), 1u);
  EXPECT_EQ(sections.at(".vt27_pipl"),
            std::vector<std::uint8_t>(resources::kPipl.begin(), resources::kPipl.end()));
}

// The three paths are a missing file, an existing executable that is no plug-in, and the plug-in
// directory itself; each one must throw LoadError.
TEST(LibraryLoad, RefusesFilesThatAreNoPlugins) {
  host::Session session(1);
  for (const std::string& path : {std::string("/nonexistent/plugin.so"), std::string("/bin/sh"),
                                 std::string(VT27_PLUGIN_DIR)}) {
    EXPECT_THROW(host::PluginLibrary::Load(session, path), host::LoadError) << path;
  }
}

INSTANTIATE_TEST_SUITE_P(Both, LibraryTest, testing::Values(kContoura, kMorfle), ParamName);

}  // namespace
}  // namespace plugins_test
