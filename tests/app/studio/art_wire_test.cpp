// The art the page draws: encoded from a small drawing and decoded back here as the page
// reads it.
#include "app/studio/art_wire.h"

#include <gtest/gtest.h>

#include <cstring>

#include "host/input/svg_reader.h"

namespace app::studio {
namespace {

// One path record as the decoder reads it: four 32-bit fields, two 4-byte colours and two floats,
// which is 32 bytes with no padding. Take copies it whole, so the reads only line up with Decode's
// length check when kArtPathBytes is also 32.
struct WirePath {
  // object is the art id the page selects by. first and count give the path's run in the shared
  // segment list, and flags holds bits such as kClosed, kFilled, kStroked, kEvenOdd and
  // kJoinsPrevious.
  std::uint32_t object, first, count, flags;
  // Colours are red, green, blue and alpha bytes, so fill="#ff0000" arrives as 255, 0, 0, 255.
  std::uint8_t fill[4], stroke[4];
  float strokeWidth, opacity;
};

struct Wire {
  std::uint32_t artVersion = 0;
  float width = 0, height = 0;
  std::vector<WirePath> paths;
  std::vector<PathSegment> segments;
};

// Copies the next sizeof(T) bytes from the offset into a value and moves the offset past them;
// memcpy avoids unaligned reads and takes the bytes in the host's own order.
template <typename T>
T Take(const std::string& bytes, std::size_t& at) {
  T value;
  EXPECT_LE(at + sizeof value, bytes.size());
  std::memcpy(&value, bytes.data() + at, sizeof value);
  at += sizeof value;
  return value;
}

// Reads the header in order: the four-byte tag, art version, page width, page height, path count
// and segment count. Then it reads every path record, then every segment as six floats.
Wire Decode(const std::string& bytes) {
  Wire wire;
  EXPECT_EQ(bytes.substr(0, 4), "VTA1");
  std::size_t at = 4;
  wire.artVersion = Take<std::uint32_t>(bytes, at);
  wire.width = Take<float>(bytes, at);
  wire.height = Take<float>(bytes, at);
  const auto paths = Take<std::uint32_t>(bytes, at);
  const auto segments = Take<std::uint32_t>(bytes, at);
  // The length must match the counts exactly: the header, then four path records for the drawing
  // below, then the segments of the box, the ring and the line, with nothing left over.
  EXPECT_EQ(bytes.size(), kArtHeaderBytes + paths * kArtPathBytes + segments * kArtSegmentBytes);
  for (std::uint32_t i = 0; i < paths; ++i) wire.paths.push_back(Take<WirePath>(bytes, at));
  for (std::uint32_t i = 0; i < segments; ++i) {
    PathSegment s{};
    // Braced lists are evaluated left to right, so h is read before v.
    s.anchor = {Take<float>(bytes, at), Take<float>(bytes, at)};
    s.in = {Take<float>(bytes, at), Take<float>(bytes, at)};
    s.out = {Take<float>(bytes, at), Take<float>(bytes, at)};
    wire.segments.push_back(s);
  }
  return wire;
}

// One case of each: a filled and stroked rect, an even-odd path with two subpaths, a stroked path
// in a half-opaque group, and a rect that SetUp hides.
constexpr const char* kDrawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">
  <rect id="box" x="10" y="10" width="30" height="20" fill="#ff0000" stroke="#0000ff" stroke-width="2"/>
  <path id="ring" fill="#00ff00" fill-rule="evenodd" stroke="none"
        d="M 50 10 L 90 10 L 90 50 Z M 60 20 L 80 20 L 80 40 Z"/>
  <g id="faded" opacity="0.5"><path id="line" d="M 0 0 L 10 10" fill="none" stroke="#000000"/></g>
  <rect id="gone" x="0" y="0" width="5" height="5"/>
</svg>)";

class ArtWireTest : public testing::Test {
 protected:
  // Hides "gone" after the import, so the encoder must drop art marked hidden, not only art the
  // SVG left out.
  void SetUp() override {
    import = host::ReadSvg(kDrawing, doc);
    host::Art* gone = doc.FindArt(import.ids.at("gone"));
    ASSERT_EQ(doc.SetAttributes(*gone, kArtHidden, kArtHidden), kStatusOk);
  }
  // Finds art by its SVG id through the import's id map; an unknown id throws from at().
  const host::Art& ArtOf(const char* id) { return *doc.FindArt(import.ids.at(id)); }

  host::Document doc;
  host::SvgImport import;
};

TEST_F(ArtWireTest, RoundTripsPathsPaintAndSegments) {
  std::string bytes;
  EncodeArt(doc, 42, bytes);
  const Wire wire = Decode(bytes);
  // The version passed to EncodeArt comes back as the header's second field.
  EXPECT_EQ(wire.artVersion, 42u);
  EXPECT_EQ(wire.width, 200.0f);
  EXPECT_EQ(wire.height, 100.0f);
  // box; the ring's two subpaths; the line. The hidden square is left out.
  ASSERT_EQ(wire.paths.size(), 4u);

  const WirePath& box = wire.paths[0];
  EXPECT_EQ(box.object, ArtOf("box").Id());
  EXPECT_EQ(box.flags, kClosed | kFilled | kStroked);
  EXPECT_EQ(std::vector<int>(box.fill, box.fill + 4), (std::vector<int>{255, 0, 0, 255}));
  EXPECT_EQ(std::vector<int>(box.stroke, box.stroke + 4), (std::vector<int>{0, 0, 255, 255}));
  EXPECT_EQ(box.strokeWidth, 2.0f);
  EXPECT_EQ(box.opacity, 1.0f);

  const WirePath& outer = wire.paths[1];
  const WirePath& hole = wire.paths[2];
  EXPECT_EQ(outer.object, ArtOf("ring").Id());
  EXPECT_EQ(hole.object, ArtOf("ring").Id());
  EXPECT_EQ(outer.flags, kClosed | kFilled | kEvenOdd);
  EXPECT_EQ(hole.flags, kClosed | kFilled | kEvenOdd | kJoinsPrevious);
  EXPECT_EQ(outer.count, 3u);
  // The hole's segments follow the outer ring's directly in the shared segment list.
  EXPECT_EQ(hole.first, outer.first + outer.count);

  const WirePath& line = wire.paths[3];
  EXPECT_EQ(line.object, ArtOf("faded").Id());  // the top-level group is what is selected
  EXPECT_EQ(line.flags, kStroked);
  EXPECT_EQ(line.opacity, 0.5f);

  // Every segment as the document holds it, in document points (y up).
  const host::Art& boxArt = ArtOf("box");
  // Segments travel unchanged: each of the box's is compared exactly against what the document
  // holds.
  ASSERT_EQ(box.count, boxArt.Segments().size());
  for (std::size_t i = 0; i < box.count; ++i) {
    const PathSegment& sent = wire.segments[box.first + i];
    const PathSegment& held = boxArt.Segments()[i];
    EXPECT_EQ(sent.anchor.h, held.anchor.h);
    EXPECT_EQ(sent.anchor.v, held.anchor.v);
    EXPECT_EQ(sent.in.h, held.in.h);
    EXPECT_EQ(sent.in.v, held.in.v);
    EXPECT_EQ(sent.out.h, held.out.h);
    EXPECT_EQ(sent.out.v, held.out.v);
  }
  EXPECT_EQ(wire.segments[line.first + 1].anchor.v, 90.0f);  // SVG y 10 on a 100-point page
}

// Starts from a filled string, so the encoder must replace what was there, not append to it.
TEST_F(ArtWireTest, AnEmptyDocumentIsAHeaderOnly) {
  host::Document empty;
  std::string bytes = "left over from before";
  EncodeArt(empty, 1, bytes);
  EXPECT_EQ(bytes.size(), kArtHeaderBytes);
  EXPECT_TRUE(Decode(bytes).paths.empty());
}

}  // namespace
}  // namespace app::studio
