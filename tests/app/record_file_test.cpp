// The record files the command line keeps between runs.
#include "app/record_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/filters.h"
#include "shape/shape_params.h"

namespace app {
namespace {

class RecordFileTest : public testing::Test {
 protected:
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "vt27_record_test";
  const RecordLayout& layout = Contoura().layout;

  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string Path(const char* name) { return (dir / name).string(); }
  void Write(const char* name, const std::string& text) { std::ofstream(Path(name)) << text; }
};

TEST_F(RecordFileTest, RawAndJsonRoundTrip) {
  shape::ShapeParams params{};
  shape::FillShapeDefaults(params, 306, 396);
  params.coreRadius = 12.345f;
  params.randomFill = 1;
  params.shapeCount = 17;
  const std::span<const unsigned char> bytes(reinterpret_cast<const unsigned char*>(&params), sizeof params);
  for (const char* name : {"shape.rec", "shape.json"}) {
    WriteRecord(Path(name), bytes, layout);
    const auto back = ReadRecord(Path(name), layout);
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.end()), back) << name;
  }
}

TEST_F(RecordFileTest, JsonNamesOnlySomeFieldsTheRestAreDefaults) {
  Write("some.json", R"({"shapeCount": 5, "randomFill": true, "coreRadius": 7.5})");
  const auto record = ReadRecord(Path("some.json"), layout);
  shape::ShapeParams params;
  std::memcpy(&params, record.data(), sizeof params);
  EXPECT_EQ(params.shapeCount, 5);
  EXPECT_EQ(params.randomFill, 1);
  EXPECT_EQ(params.coreRadius, 7.5f);
  EXPECT_EQ(params.outerRadius, 100.0f);
}

TEST_F(RecordFileTest, BadFilesAndValuesAreRefusedWithAMessageNamingThem) {
  struct Case {
    const char* file;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"short.rec", "abc", "holds 3 bytes"},
      {"bad.json", "{", "not valid JSON"},
      {"list.json", "[1]", "JSON object"},
      {"unknown.json", R"({"bogus": 1})", "'bogus'"},
      {"kind.json", R"({"shapeCount": 2.5})", "shapeCount takes a whole number"},
      {"switch.json", R"({"randomFill": 3})", "randomFill is a switch"},
      {"text.json", R"({"coreRadius": "big"})", "coreRadius takes a number"},
  };
  for (const Case& c : cases) {
    Write(c.file, c.text);
    try {
      ReadRecord(Path(c.file), layout);
      ADD_FAILURE() << c.file;
    } catch (const RecordError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(ReadRecord(Path("missing.rec"), layout), RecordError);
}

TEST_F(RecordFileTest, SetFieldChecksNameKindAndValue) {
  std::vector<unsigned char> record(layout.size, 0);
  SetField(record, layout, "randomFill=on");
  SetField(record, layout, "coreRadius=-3.25");
  shape::ShapeParams params;
  std::memcpy(&params, record.data(), sizeof params);
  EXPECT_EQ(params.randomFill, 1);
  EXPECT_EQ(params.coreRadius, -3.25f);
  for (const char* bad : {"nofield=1", "coreRadius", "=1", "shapeCount=1e99", "coreRadius=nan",
                          "randomFill=maybe"})
    EXPECT_THROW(SetField(record, layout, bad), RecordError) << bad;
}

}  // namespace
}  // namespace app
