// Documents for the writer tests, built through the document's own changing functions.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "host/document/document.h"

namespace output_test {

// Makes a corner anchor: both handles sit on the anchor point, so the SVG writer draws the
// segments on either side as straight lines; every straight corner in these tests carries 1 in the
// last field.
inline PathSegment Corner(float x, float y) { return {{x, y}, {x, y}, {x, y}, 1}; }

// Makes art in a document, failing the test on any refused change.
class Builder {
 public:
  // Holds the document by reference, so the document must outlive the builder; SvgOutputTest
  // declares doc before make, so doc is built first.
  explicit Builder(host::Document& doc) : doc_(doc) {}

  host::Art& Path(const std::vector<PathSegment>& segments, bool closed,
                  std::int16_t order = kPlaceAboveAll, host::Art* prep = nullptr) {
    // The art is created first, then given its segments from index 0 and its closed flag; a
    // refused step is recorded as a test failure, but the art is still returned.
    host::Art& path = New(kArtPath, order, prep);
    EXPECT_EQ(doc_.SetSegments(path, 0, segments), kStatusOk);
    EXPECT_EQ(doc_.SetClosed(path, closed), kStatusOk);
    return path;
  }
  host::Art& New(std::int16_t type, std::int16_t order = kPlaceAboveAll,
                 host::Art* prep = nullptr) {
    host::Art* made = nullptr;
    // prep is the art that order is relative to: for example, kPlaceInsideOnTop with a group puts
    // the new art inside that group.
    EXPECT_EQ(doc_.NewArt(type, order, prep, &made), kStatusOk);
    return *made;
  }
  host::Art& Envelope(host::Art& art, const RealRect& box, const host::geometry::WarpParams& warp) {
    // The envelope's shape is a closed four-corner path around box, going left-top, left-bottom,
    // right-bottom, right-top, placed above all other art.
    host::Art& shape = Path({Corner(box.left, box.top), Corner(box.left, box.bottom),
                             Corner(box.right, box.bottom), Corner(box.right, box.top)},
                            true);
    host::Art* members[] = {&art};
    host::Art* envelope = nullptr;
    // Wraps the one member in an envelope bounded by that path, then sets the warp on the envelope
    // that MakeEnvelope handed back.
    EXPECT_EQ(doc_.MakeEnvelope(members, shape, {0, 50}, &envelope), kStatusOk);
    EXPECT_EQ(doc_.SetEnvelopeWarp(*envelope, warp), kStatusOk);
    return *envelope;
  }

 private:
  host::Document& doc_;
};

}  // namespace output_test
