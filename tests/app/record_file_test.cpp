// The record files the command line keeps between runs.
#include "app/record_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstring>

#include <filesystem>
#include <fstream>

#include "app/filters.h"
#include "shape/shape_params.h"
#include "temp_folder.h"

namespace app {
namespace {

class RecordFileTest : public TempFolderTest {
 protected:
  // A reference to the layout of Contoura's record: its byte size and, for each field, its name,
  // kind and offset.
  const RecordLayout& layout = Contoura().layout;
};

TEST_F(RecordFileTest, RawAndJsonRoundTrip) {
  shape::ShapeParams params{};
  shape::FillShapeDefaults(params, 306, 396);
  params.coreRadius = 12.345f;
  params.randomFill = 1;
  params.shapeCount = 17;
  // The record is the raw bytes of ShapeParams after FillShapeDefaults and three changes. The .rec
  // and .json names pick the raw and JSON formats, and both must return the same bytes.
  const std::span<const unsigned char> bytes(reinterpret_cast<const unsigned char*>(&params), sizeof params);
  for (const char* name : {"shape.rec", "shape.json"}) {
    WriteRecord(Path(name), bytes, layout);
    const auto back = ReadRecord(Path(name), layout);
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.end()), back) << name;
  }
}

// Every word a record can hold comes back from JSON bit for bit, whatever its kind: the
// non-finite floats, negative zero, the extremes, and switches that hold more than 0 or 1.
TEST_F(RecordFileTest, EveryFieldKindRoundTripsBitForBitThroughJson) {
  // Each round shifts which word each field gets by one, so over nine rounds every real field
  // receives every real word once. The other kinds cycle through the six words in the same way.
  const std::uint32_t realWords[] = {0x7fc00000, 0xffc00001, 0x7f800001, 0x7f800000, 0xff800000,
                                     0x80000000, 0x00000001, 0x7f7fffff, 0x3dcccccd};
  const std::uint32_t otherWords[] = {0, 1, 2, 0xffffffff, 0x80000000, 0x7fffffff};
  const auto& fields = layout.fields;
  for (std::size_t round = 0; round < std::size(realWords); ++round) {
    std::vector<unsigned char> record(layout.size);
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const std::uint32_t word = fields[i].kind == shell::FieldKind::Real
                                     ? realWords[(round + i) % std::size(realWords)]
                                     : otherWords[(round + i) % std::size(otherWords)];
      std::memcpy(record.data() + fields[i].offset, &word, sizeof word);
    }
    WriteRecord(Path("odd.json"), record, layout);
    EXPECT_EQ(ReadRecord(Path("odd.json"), layout), record) << "round " << round;
  }
  // JSON also accepts strings: "nan", "-inf", and "0x" followed by eight hex digits, which give a
  // word's raw bits. That form applies to a switch too, as randomFill shows with 5.
  Write("forms.json", R"({"coreRadius": "nan", "outerRadius": "-inf", "rotation": "0x3f800000", "randomFill": "0x00000005"})");
  const auto record = ReadRecord(Path("forms.json"), layout);
  shape::ShapeParams params;
  std::memcpy(&params, record.data(), sizeof params);
  EXPECT_TRUE(std::isnan(params.coreRadius));
  EXPECT_EQ(params.outerRadius, -INFINITY);
  EXPECT_EQ(params.rotation, 1.0f);
  EXPECT_EQ(params.randomFill, 5);
}

TEST_F(RecordFileTest, ReadsAreBoundedByWhatARecordCanBe) {
  // The JSON text is kMaxJsonRecordBytes spaces plus two braces, two bytes over its cap. The raw
  // file is one byte over layout.size, which the message gives as 388.
  Write("big.json", "{" + std::string(kMaxJsonRecordBytes, ' ') + "}");
  Write("long.rec", std::string(layout.size + 1, '\0'));
  ASSERT_EQ(::mkfifo(Path("fifo.json").c_str(), 0600), 0);
  struct Case {
    std::string path;
    const char* phrase;
  };
  const Case cases[] = {{"/dev/zero", "not a regular file"},
                        {Path("fifo.json"), "not a regular file"},
                        {dir.string(), "not a regular file"},
                        {Path("big.json"), "it may hold at most 65536"},
                        {Path("long.rec"), "it may hold at most 388"}};
  for (const Case& c : cases) {
    try {
      ReadRecord(c.path, layout);
      ADD_FAILURE() << c.path;
    } catch (const RecordError& e) {
      EXPECT_NE(std::string(e.what()).find(c.phrase), std::string::npos) << e.what();
    }
  }
}

TEST_F(RecordFileTest, AFailedWriteLeavesTheOldRecord) {
  std::vector<unsigned char> record(layout.size, 7);
  WriteRecord(Path("keep.rec"), record, layout);
  // The write into a missing folder must throw RecordError and leave the earlier keep.rec readable
  // and unchanged.
  EXPECT_THROW(WriteRecord(Path("missing/keep.rec"), record, layout), RecordError);
  EXPECT_EQ(ReadRecord(Path("keep.rec"), layout), record);
}

TEST_F(RecordFileTest, JsonNamesOnlySomeFieldsTheRestAreDefaults) {
  // Fields the JSON does not name keep their defaults, so outerRadius reads back as 100. A JSON
  // true is stored as 1.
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
  // A raw file shorter than the layout names its byte count. A whole-number field refuses 2.5, a
  // switch refuses 3 and "nan", and "0x123" has too few digits, so the message shows the expected
  // form.
  const Case cases[] = {
      {"short.rec", "abc", "holds 3 bytes"},
      {"bad.json", "{", "not valid JSON"},
      {"list.json", "[1]", "JSON object"},
      {"unknown.json", R"({"bogus": 1})", "'bogus'"},
      {"kind.json", R"({"shapeCount": 2.5})", "shapeCount takes a whole number"},
      {"switch.json", R"({"randomFill": 3})", "randomFill is a switch"},
      {"text.json", R"({"coreRadius": "big"})", "coreRadius takes a number"},
      {"word.json", R"({"shapeCount": "0x123"})", "\"0xXXXXXXXX\""},
      {"nan.json", R"({"randomFill": "nan"})", "randomFill takes a number"},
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
  // A missing file is reported as a RecordError as well.
  EXPECT_THROW(ReadRecord(Path("missing.rec"), layout), RecordError);
}

TEST_F(RecordFileTest, SetFieldChecksNameKindAndValue) {
  std::vector<unsigned char> record(layout.size, 0);
  // SetField splits name=value and checks the value against the field's kind. A switch takes "on",
  // and a real field takes a negative number.
  SetField(record, layout, "randomFill=on");
  SetField(record, layout, "coreRadius=-3.25");
  shape::ShapeParams params;
  std::memcpy(&params, record.data(), sizeof params);
  EXPECT_EQ(params.randomFill, 1);
  EXPECT_EQ(params.coreRadius, -3.25f);
  // Refused: an unknown name, no '=', an empty name, a whole number out of range, "nan" for a real
  // field, and an unknown switch word.
  for (const char* bad : {"nofield=1", "coreRadius", "=1", "shapeCount=1e99", "coreRadius=nan",
                          "randomFill=maybe"})
    EXPECT_THROW(SetField(record, layout, bad), RecordError) << bad;
}

}  // namespace
}  // namespace app
