// Make Compound Path and Release Compound Path: paths joined into one shape with the back-most
// one's paint, and split again, undoable like every change.
#include <cstring>

#include "host/document/compound_paths.h"
#include "tests/host/document/art_suites_fixture.h"

namespace art_test {
namespace {

constexpr EnvelopeOptions kOptions{0, 50};

using Geometry = std::vector<std::vector<PathSegment>>;

bool Same(const Geometry& a, const Geometry& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].size() != b[i].size() ||
        std::memcmp(a[i].data(), b[i].data(), a[i].size() * sizeof(PathSegment)) != 0)
      return false;
  }
  return true;
}

bool SamePaint(const PathStyle& a, const PathStyle& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Three differently painted paths, bottom to top: a square, a square with a hole (a compound
// path of two), and a third square; a fourth path `other` lies between the second and third.
class CompoundPathTest : public ArtSuitesTest {
 protected:
  void SetUp() override {
    bottom = NewPath(Square(0, 0, 10));
    Paint(bottom, 0.9f);
    holed = NewContainer(kArtCompoundPath);
    holedOuter = NewPath(Square(20, 0, 30), true, kPlaceInsideOnTop, holed);
    holedInner = NewPath(Square(30, 10, 10), true, kPlaceInsideOnTop, holed);
    Paint(holed, 0.5f);
    other = NewPath(Square(100, 100, 5));
    top = NewPath(Square(60, 0, 10));
    Paint(top, 0.1f);
  }

  void Paint(ArtHandle a, float red) {
    PathStyle style{};
    ASSERT_EQ(styles->GetPathStyle(a, &style), kStatusOk);
    style.fillColor = host::MakeColor(kColorThree, red, 0.2f, 0.3f);
    style.strokeWidth = 1 + red;
    ASSERT_EQ(styles->SetPathStyle(a, &style), kStatusOk);
  }

  host::Art& A(ArtHandle a) { return *Doc().FindArt(a); }

  // The segments of the four paths that join, whatever they lie in.
  Geometry Paths() {
    Geometry all;
    for (ArtHandle path : {bottom, holedOuter, holedInner, top}) all.push_back(A(path).Segments());
    return all;
  }

  host::Art* MakeOfThree() {
    host::Art* joined[] = {&A(top), &A(bottom), &A(holed)};  // any order
    host::Art* compound = nullptr;
    EXPECT_EQ(Doc().MakeCompoundPath(joined, &compound), kStatusOk);
    return compound;
  }

  ArtHandle bottom = nullptr, holed = nullptr, holedOuter = nullptr, holedInner = nullptr;
  ArtHandle other = nullptr, top = nullptr;
};

TEST_F(CompoundPathTest, MakeJoinsThePathsAtTheTopmostsPlaceWithTheBackMostsPaint) {
  const PathStyle backMost = A(bottom).Style();
  const Geometry before = Paths();
  host::Art* compound = MakeOfThree();
  ASSERT_NE(compound, nullptr);
  EXPECT_EQ(compound->Type(), kArtCompoundPath);
  // The layer, top first: the compound path in the topmost's place, then `other`.
  EXPECT_EQ(LayerArt(), (std::vector<ArtHandle>{host::Document::HandleOf(*compound), other}));
  // Four member paths (the holed one's two subpaths joined as they were), in paint order, each
  // keeping its segments and wearing the compound path's paint.
  const std::vector<ArtHandle> members = Members(host::Document::HandleOf(*compound));
  ASSERT_EQ(members.size(), 4u);
  EXPECT_EQ(members.front(), top);
  EXPECT_EQ(members.back(), bottom);
  EXPECT_TRUE(Same(Paths(), before));
  EXPECT_TRUE(SamePaint(compound->Style(), backMost));
  for (ArtHandle m : members) EXPECT_TRUE(SamePaint(A(m).Style(), backMost));
  EXPECT_EQ(Doc().FindArt(holed), nullptr);  // the joined compound path is gone
}

TEST_F(CompoundPathTest, MakeAndReleaseAreUndoneExactly) {
  const std::string original = Json();
  const std::size_t mark = Doc().UndoJournal().Size();
  host::Art* compound = MakeOfThree();
  const std::string made = Json();
  const std::size_t afterMake = Doc().UndoJournal().Size();
  ASSERT_EQ(Doc().ReleaseCompoundPath(*compound), kStatusOk);
  Doc().UndoJournal().RollBackTo(afterMake);
  EXPECT_EQ(Json(), made);
  Doc().UndoJournal().RollBackTo(mark);
  EXPECT_EQ(Json(), original);
}

TEST_F(CompoundPathTest, ReleaseAfterMakeGivesBackThePathsWithTheCompoundsPaint) {
  const Geometry before = Paths();
  const PathStyle paint = A(bottom).Style();
  ASSERT_EQ(art->SetArtUserAttr(top, kArtSelected, kArtSelected), kStatusOk);
  host::Art* compound = MakeOfThree();
  EXPECT_TRUE(compound->Attributes() & kArtSelected);
  ASSERT_EQ(Doc().ReleaseCompoundPath(*compound), kStatusOk);
  EXPECT_TRUE(Same(Paths(), before));
  const std::vector<ArtHandle> layer = LayerArt();
  ASSERT_EQ(layer.size(), 5u);  // top first: the four paths where the compound path was, other
  EXPECT_EQ(layer[0], top);
  EXPECT_EQ(layer[3], bottom);
  EXPECT_EQ(layer[4], other);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(A(layer[i]).Type(), kArtPath);
    EXPECT_TRUE(SamePaint(A(layer[i]).Style(), paint));
    EXPECT_TRUE(A(layer[i]).Attributes() & kArtSelected);  // as the compound path was
  }
}

TEST_F(CompoundPathTest, RefusesWhatCannotJoinAndLeavesTheDocumentAsItWas) {
  const ArtHandle group = NewContainer(kArtGroup);
  const ArtHandle inGroup = NewPath(Square(0, 50, 5), true, kPlaceInsideOnTop, group);
  ArtHandle wrapped = NewPath(Square(0, 80, 5));
  ArtHandle frame = nullptr, envelope = nullptr;
  ASSERT_EQ(shapes->NewCenteredRect(0, 80, 10, 10, 0, &frame), kStatusOk);
  ASSERT_EQ(envelopes->MakeEnvelope(&wrapped, 1, frame, &kOptions, &envelope), kStatusOk);
  const host::Art* member = A(holed).Children().Bottom();
  const std::string original = Json();
  struct Case {
    const char* what;
    std::vector<host::Art*> art;
  };
  const Case cases[] = {
      {"nothing", {}},
      {"a group", {&A(group)}},
      {"a member of a compound path", {&A(top), const_cast<host::Art*>(member)}},
      {"the same path twice", {&A(top), &A(bottom), &A(top)}},
      {"a path inside an envelope", {&A(top), &A(wrapped)}},
      {"null", {&A(top), nullptr}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Doc().MakeCompoundPath(c.art, nullptr), kStatusBadParameter) << c.what;
    EXPECT_EQ(Json(), original) << c.what;
  }
  EXPECT_EQ(Doc().ReleaseCompoundPath(A(top)), kStatusBadParameter);
  EXPECT_EQ(Doc().ReleaseCompoundPath(A(group)), kStatusBadParameter);
  EXPECT_EQ(Json(), original);
  // A path in a group may join: the compound path takes its place inside the group.
  host::Art* joined[] = {&A(inGroup), &A(other)};
  host::Art* compound = nullptr;
  ASSERT_EQ(Doc().MakeCompoundPath(joined, &compound), kStatusOk);
  EXPECT_EQ(compound->Parent(), &A(group));
}

TEST_F(CompoundPathTest, TheSelectionGivesPathsAndWholeCompoundPaths) {
  const ArtHandle group = NewContainer(kArtGroup);
  const ArtHandle a = NewPath(Square(0, 50, 5), true, kPlaceInsideOnTop, group);
  const ArtHandle b = NewPath(Square(10, 50, 5), true, kPlaceInsideOnTop, group);
  ASSERT_EQ(art->SetArtUserAttr(group, kArtSelected, kArtSelected), kStatusOk);
  ASSERT_EQ(art->SetArtUserAttr(holed, kArtSelected, kArtSelected), kStatusOk);
  const std::vector<host::Art*> join = host::SelectedPathsToJoin(Doc());
  EXPECT_EQ(join, (std::vector<host::Art*>{&A(holed), &A(a), &A(b)}));
  EXPECT_EQ(host::SelectedCompoundPaths(Doc()), (std::vector<host::Art*>{&A(holed)}));
}

TEST_F(CompoundPathTest, TheSelectionCommandsJoinAndReleaseWhatIsSelected) {
  const std::string original = Json();
  EXPECT_EQ(host::MakeCompoundOfSelection(Doc()), kStatusBadParameter);  // nothing selected
  EXPECT_EQ(host::ReleaseSelectedCompounds(Doc()), kStatusBadParameter);
  EXPECT_EQ(Json(), original);
  for (ArtHandle a : {bottom, top})
    ASSERT_EQ(art->SetArtUserAttr(a, kArtSelected, kArtSelected), kStatusOk);
  ASSERT_EQ(host::MakeCompoundOfSelection(Doc()), kStatusOk);
  const std::vector<host::Art*> made = host::SelectedCompoundPaths(Doc());
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->Children().Bottom(), &A(bottom));
  EXPECT_EQ(made[0]->Children().Top(), &A(top));
  // Both compound paths selected: one release splits both.
  ASSERT_EQ(art->SetArtUserAttr(holed, kArtSelected, kArtSelected), kStatusOk);
  ASSERT_EQ(host::ReleaseSelectedCompounds(Doc()), kStatusOk);
  EXPECT_EQ(LayerArt().size(), 5u);
  EXPECT_TRUE(host::SelectedCompoundPaths(Doc()).empty());
}

}  // namespace
}  // namespace art_test
