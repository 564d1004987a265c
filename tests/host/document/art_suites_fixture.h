// A host session with every artwork suite acquired by name and version, as a plug-in holds
// them, and small builders for the art the tests need.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "api/app_suites.h"
#include "api/art_suites.h"
#include "api/suite_names.h"
#include "host/output/write_json.h"
#include "host/session.h"

namespace art_test {

// An anchor whose handles sit on it.
inline PathSegment Corner(float x, float y) { return {{x, y}, {x, y}, {x, y}, 1}; }

// A closed axis-aligned square of corner points, counter-clockwise from its bottom-left.
inline std::vector<PathSegment> Square(float left, float bottom, float size) {
  return {Corner(left, bottom), Corner(left + size, bottom), Corner(left + size, bottom + size),
          Corner(left, bottom + size)};
}

class ArtSuitesTest : public ::testing::Test {
 protected:
  template <typename Suite>
  const Suite* Acquire(const char* name, int version) {
    const void* suite = nullptr;
    EXPECT_EQ(session.Suites().Acquire(name, version, &suite), kStatusOk) << name;
    return static_cast<const Suite*>(suite);
  }

  host::Document& Doc() { return session.Doc(); }

  // The document as its JSON: equal text means an equal document.
  std::string Json() {
    std::ostringstream out;
    host::WriteJson(session.Doc(), out);
    return out.str();
  }

  // A new path with these segments, above all art of the current layer (or placed by order).
  ArtHandle NewPath(const std::vector<PathSegment>& segments, bool closed = true,
                    std::int16_t order = kPlaceAboveAll, ArtHandle prep = nullptr) {
    ArtHandle path = nullptr;
    EXPECT_EQ(art->NewArt(kArtPath, order, prep, &path), kStatusOk);
    EXPECT_EQ(paths->SetPathSegments(path, 0, static_cast<std::int16_t>(segments.size()),
                                     segments.data()),
              kStatusOk);
    EXPECT_EQ(paths->SetPathClosed(path, closed), kStatusOk);
    return path;
  }

  ArtHandle NewContainer(std::int16_t type, std::int16_t order = kPlaceAboveAll,
                         ArtHandle prep = nullptr) {
    ArtHandle made = nullptr;
    EXPECT_EQ(art->NewArt(type, order, prep, &made), kStatusOk);
    return made;
  }

  std::vector<PathSegment> Segments(ArtHandle path) {
    std::int16_t count = 0;
    EXPECT_EQ(paths->GetPathSegmentCount(path, &count), kStatusOk);
    std::vector<PathSegment> segments(static_cast<std::size_t>(count));
    EXPECT_EQ(paths->GetPathSegments(path, 0, count, segments.data()), kStatusOk);
    return segments;
  }

  // Members of a container (or the art of a layer from `first`), walked as a plug-in does:
  // first child, then siblings.
  std::vector<ArtHandle> Walk(ArtHandle first) {
    std::vector<ArtHandle> found;
    for (ArtHandle a = first; a;) {
      found.push_back(a);
      EXPECT_EQ(art->GetArtSibling(a, &a), kStatusOk);
    }
    return found;
  }
  std::vector<ArtHandle> Members(ArtHandle container) {
    ArtHandle first = nullptr;
    EXPECT_EQ(art->GetArtFirstChild(container, &first), kStatusOk);
    return Walk(first);
  }
  // The art at the top level of the current layer, top first.
  std::vector<ArtHandle> LayerArt() {
    const host::Art* top = Doc().CurrentLayer().Contents().Top();
    return Walk(top ? host::Document::HandleOf(*top) : nullptr);
  }

  RealRect Bounds(ArtHandle a) {
    RealRect r{};
    EXPECT_EQ(art->GetArtBounds(a, &r), kStatusOk);
    return r;
  }

  // Opens a filter command, the undo context of UndoChanges.
  void BeginCommand() { Doc().UndoJournal().BeginCommand(); }

  host::Session session{7};
  const ArtSuite* art = Acquire<ArtSuite>(kArtSuiteName, kArtSuiteVersion);
  const PathSuite* paths = Acquire<PathSuite>(kPathSuiteName, kPathSuiteVersion);
  const PathStyleSuite* styles =
      Acquire<PathStyleSuite>(kPathStyleSuiteName, kPathStyleSuiteVersion);
  const TransformArtSuite* transform =
      Acquire<TransformArtSuite>(kTransformArtSuiteName, kTransformArtSuiteVersion);
  const SwatchListSuite* swatches =
      Acquire<SwatchListSuite>(kSwatchListSuiteName, kSwatchListSuiteVersion);
  const ArtStyleSuite* artStyles =
      Acquire<ArtStyleSuite>(kArtStyleSuiteName, kArtStyleSuiteVersion);
  const BlendStyleSuite* blend =
      Acquire<BlendStyleSuite>(kBlendStyleSuiteName, kBlendStyleSuiteVersion);
  const SymbolSuite* symbols = Acquire<SymbolSuite>(kSymbolSuiteName, kSymbolSuiteVersion);
  const LayerSuite* layers = Acquire<LayerSuite>(kLayerSuiteName, kLayerSuiteVersion);
  const EnvelopeSuite* envelopes =
      Acquire<EnvelopeSuite>(kEnvelopeSuiteName, kEnvelopeSuiteVersion);
  const ShapeConstructionSuite* shapes =
      Acquire<ShapeConstructionSuite>(kShapeConstructionSuiteName, kShapeConstructionSuiteVersion);
  const MatchingArtSuite* matching =
      Acquire<MatchingArtSuite>(kMatchingArtSuiteName, kMatchingArtSuiteVersion);
  const ActionManagerSuite* actions =
      Acquire<ActionManagerSuite>(kActionManagerSuiteName, kActionManagerSuiteVersion);
  const UndoSuite* undo = Acquire<UndoSuite>(kUndoSuiteName, kUndoSuiteVersion);
  const MdMemorySuite* memory = Acquire<MdMemorySuite>(kMdMemorySuiteName, kMdMemorySuiteVersion);
};

}  // namespace art_test
