// The selection query of the matching art suite.
#include "tests/host/document/art_suites_fixture.h"

namespace art_test {
namespace {

// The query of a filter that works on selected art of every kind.
constexpr MatchSpec kSelected[] = {
    {kArtCompoundPath, 1, 1}, {kArtPath, 1, 1},   {kArtEnvelope, 1, 1}, {kArtSymbolInstance, 1, 1},
    {kArtText, 1, 1},         {kArtPlaced, 1, 1}, {kArtRaster, 1, 1},   {kArtMesh, 1, 1}};

// Fixture with two helpers over the shared art suites fixture. Match runs one query and copies its
// result into a vector. Select writes the selected, hidden and locked flags of one art object
// together.
class MatchingTest : public ArtSuitesTest {
 protected:
  // Runs GetMatchingArt and copies the found handles out. A zero count must come with no list, and
  // then nothing is disposed. Otherwise the list handle is freed through the memory suite, so a
  // test that uses Match leaves no handle lent.
  std::vector<ArtHandle> Match(const MatchSpec* specs, std::int16_t count) {
    ArtHandle** list = nullptr;
    // Starts at -1, so a call that never writes the count cannot pass for an empty result.
    std::int32_t found = -1;
    EXPECT_EQ(matching->GetMatchingArt(specs, count, &list, &found), kStatusOk);
    if (found == 0) {
      EXPECT_EQ(list, nullptr);
      return {};
    }
    // The list is a handle: dereferencing it once gives the first ArtHandle, and the other found
    // entries follow it in one block.
    std::vector<ArtHandle> result(*list, *list + found);
    EXPECT_EQ(memory->MdMemoryDisposeHandle(reinterpret_cast<MdHandle>(list)), kStatusOk);
    return result;
  }
  // The mask covers all three flags. Passing kArtSelected alone also clears hidden and locked, and
  // passing 0 clears all three.
  void Select(ArtHandle a, std::int32_t attributes = kArtSelected) {
    ASSERT_EQ(art->SetArtUserAttr(a, kArtSelected | kArtHidden | kArtLocked, attributes),
              kStatusOk);
  }
};

TEST_F(MatchingTest, FindsSelectedArtInPaintOrderWithTheMembersOfSelectedContainers) {
  const ArtHandle selected = NewPath(Square(0, 0, 10));
  Select(selected);
  // Unselected, so it must be absent from every query below except none.
  NewPath(Square(0, 0, 10));  // not selected
  const ArtHandle compound = NewContainer(kArtCompoundPath);
  const ArtHandle m1 = NewPath(Square(0, 0, 10), true, kPlaceInsideOnTop, compound);
  const ArtHandle m2 = NewPath(Square(2, 2, 5), true, kPlaceInsideOnTop, compound);
  Select(compound);
  const ArtHandle group = NewContainer(kArtGroup);
  const ArtHandle inGroup = NewPath(Square(0, 0, 10), true, kPlaceInsideOnTop, group);
  // Neither kSelected nor visiblePaths names groups, so the group itself appears only in the
  // groups query.
  Select(group);  // a group is not asked for, its members are
  // Not const, because MakeEnvelope takes the address of the art it wraps. It is selected before
  // wrapping, yet the queries below never list it.
  ArtHandle wrapped = NewPath(Square(50, 50, 10));
  Select(wrapped);
  ArtHandle rect = nullptr, envelope = nullptr;
  ASSERT_EQ(shapes->NewCenteredRect(55, 55, 10, 10, 0, &rect), kStatusOk);
  const EnvelopeOptions options{0, 50};
  ASSERT_EQ(envelopes->MakeEnvelope(&wrapped, 1, rect, &options, &envelope), kStatusOk);
  Select(envelope);
  LayerHandle layer = nullptr;
  // The expectation lists lowest first under "the lower layer first", so the path made next
  // belongs to this new layer below all.
  ASSERT_EQ(layers->InsertLayer(nullptr, kPlaceBelowAll, &layer), kStatusOk);
  const ArtHandle lowest = NewPath(Square(0, 0, 1));
  Select(lowest);
  // Placed just above selected and flagged both selected and hidden. The first query skips it, and
  // the hidden-paths query finds it alone.
  const ArtHandle hidden = NewPath(Square(0, 0, 1), true, kPlaceAbove, selected);
  Select(hidden, kArtSelected | kArtHidden);

  // The lower layer first; a container just before its members, bottom member first; the
  // member inside the envelope belongs to the envelope. Hidden art is not selected, whatever
  // its flag says.
  EXPECT_EQ(Match(kSelected, 8), (std::vector<ArtHandle>{lowest, selected, compound, m1, m2,
                                                         inGroup, envelope}));
  // Each spec reads as art type, attribute mask, and the value the masked attributes must have.
  // Here that means paths whose hidden flag is set, selected or not.
  const MatchSpec hiddenPaths{kArtPath, kArtHidden, kArtHidden};
  EXPECT_EQ(Match(&hiddenPaths, 1), std::vector<ArtHandle>{hidden});
  // Selected but not hidden paths. The members m1, m2 and inGroup count as selected through their
  // containers, while the containers and the envelope are not paths.
  const MatchSpec visiblePaths{kArtPath, kArtSelected | kArtHidden, kArtSelected};
  EXPECT_EQ(Match(&visiblePaths, 1), (std::vector<ArtHandle>{lowest, selected, m1, m2, inGroup}));
  // A zero mask puts no condition on the flags, so every group matches: here only one exists.
  const MatchSpec groups{kArtGroup, 0, 0};
  EXPECT_EQ(Match(&groups, 1), std::vector<ArtHandle>{group});
}

// A locked or hidden group keeps everything in it from being selected.
TEST_F(MatchingTest, NothingInALockedOrHiddenGroupIsSelected) {
  // Each pass builds a fresh group. It clears both flags at the end so that art from the earlier
  // pass stays out of the next pass's results.
  for (const std::int32_t flag : {kArtLocked, kArtHidden}) {
    const ArtHandle group = NewContainer(kArtGroup);
    const ArtHandle member = NewPath(Square(0, 0, 10), true, kPlaceInsideOnTop, group);
    Select(member);
    // The member keeps its own selected flag, but the group's lock or hide wins over it.
    Select(group, kArtSelected | flag);
    EXPECT_TRUE(Match(kSelected, 8).empty()) << flag;
    Select(group, kArtSelected);
    EXPECT_EQ(Match(kSelected, 8), std::vector<ArtHandle>{member}) << flag;
    // Both resets are needed: leaving either flag set would add this member to the next pass's
    // expected list.
    Select(group, 0);
    Select(member, 0);
  }
}

TEST_F(MatchingTest, NothingMatchedGivesNoListAndLendsNoMemory) {
  NewPath(Square(0, 0, 10));
  const std::size_t lent = session.Memory().HandlesLent();
  // Seeded with a non-null pointer that is not a list, so the test sees the call overwrite it with
  // null.
  ArtHandle** list = reinterpret_cast<ArtHandle**>(&session);
  std::int32_t found = -1;
  ASSERT_EQ(matching->GetMatchingArt(kSelected, 8, &list, &found), kStatusOk);
  EXPECT_EQ(list, nullptr);
  EXPECT_EQ(found, 0);
  // Null specs are accepted when the count is zero. The query then matches nothing.
  ASSERT_EQ(matching->GetMatchingArt(nullptr, 0, &list, &found), kStatusOk);
  EXPECT_EQ(found, 0);
  // Neither empty query lent a handle, so there is nothing for the caller to dispose.
  EXPECT_EQ(session.Memory().HandlesLent(), lent);
}

TEST_F(MatchingTest, TheListIsAMemoryHandleOfTheCaller) {
  Select(NewPath(Square(0, 0, 10)));
  const std::size_t lent = session.Memory().HandlesLent();
  ArtHandle** list = nullptr;
  std::int32_t found = 0;
  ASSERT_EQ(matching->GetMatchingArt(kSelected, 8, &list, &found), kStatusOk);
  ASSERT_EQ(found, 1);
  EXPECT_EQ(session.Memory().HandlesLent(), lent + 1);
  // The handle is sized for exactly found entries: one ArtHandle here.
  EXPECT_EQ(session.Memory().HandleSize(reinterpret_cast<MdHandle>(list)), sizeof(ArtHandle));
  EXPECT_EQ(memory->MdMemoryDisposeHandle(reinterpret_cast<MdHandle>(list)), kStatusOk);
  EXPECT_EQ(session.Memory().HandlesLent(), lent);
}

// A negative count, null specs with a nonzero count, and each null out-pointer are refused
// separately.
TEST_F(MatchingTest, BadQueriesAreRefused) {
  ArtHandle** list = nullptr;
  std::int32_t found = 0;
  EXPECT_EQ(matching->GetMatchingArt(kSelected, -1, &list, &found), kStatusBadParameter);
  EXPECT_EQ(matching->GetMatchingArt(nullptr, 1, &list, &found), kStatusBadParameter);
  EXPECT_EQ(matching->GetMatchingArt(kSelected, 8, nullptr, &found), kStatusBadParameter);
  EXPECT_EQ(matching->GetMatchingArt(kSelected, 8, &list, nullptr), kStatusBadParameter);
}

}  // namespace
}  // namespace art_test
