// UndoChanges restores the document exactly as the filter command found it, whatever the
// command did, and handles of what it undid are refused afterwards.
#include "tests/host/document/art_suites_fixture.h"

namespace art_test {
namespace {

// A document with art of every kind made before the command, and a command that changes all
// of it through every changing operation.
class UndoTest : public ArtSuitesTest {
 protected:
  // Before any command it makes a selected path, a group with one member, and a compound of two
  // paths. The member is then wrapped in an envelope, earlier, which moves it out of the group and
  // consumes frame.
  void SetUp() override {
    path = NewPath(Square(10, 10, 50));
    ASSERT_EQ(art->SetArtUserAttr(path, kArtSelected, kArtSelected), kStatusOk);
    group = NewContainer(kArtGroup);
    member = NewPath(Square(100, 100, 20), true, kPlaceInsideOnTop, group);
    compound = NewContainer(kArtCompoundPath);
    NewPath(Square(200, 200, 40), true, kPlaceInsideOnTop, compound);
    NewPath(Square(210, 210, 10), true, kPlaceInsideOnTop, compound);
    ASSERT_EQ(shapes->NewCenteredRect(300, 300, 60, 40, 0, &frame), kStatusOk);
    ASSERT_EQ(envelopes->MakeEnvelope(&member, 1, frame, &kOptions, &earlier), kStatusOk);
  }

  // Everything a filter could do in one command; returns the art it made.
  std::vector<ArtHandle> ChangeEverything() {
    // Eight slots, filled in order. Several are gone again before the function returns: made[3]
    // and made[4] are taken by an envelope, and the envelopes in made[5] and made[7] are expanded.
    std::vector<ArtHandle> made(8);
    EXPECT_EQ(art->NewArt(kArtPath, kPlaceBelow, path, &made[0]), kStatusOk);
    EXPECT_EQ(art->DuplicateArt(path, kPlaceBelow, path, &made[1]), kStatusOk);
    EXPECT_EQ(art->DuplicateArt(group, kPlaceAboveAll, path, &made[2]), kStatusOk);
    const PathSegment moved[] = {Corner(1, 2), Corner(3, 4), Corner(5, 6)};
    // Writes three segments from index 2 of the square, overwriting and possibly appending past
    // its end.
    EXPECT_EQ(paths->SetPathSegments(path, 2, 3, moved), kStatusOk);
    EXPECT_EQ(paths->SetPathSegmentCount(made[1], 2), kStatusOk);
    EXPECT_EQ(paths->SetPathSegmentCount(made[0], 6), kStatusOk);
    EXPECT_EQ(paths->SetPathClosed(path, 0), kStatusOk);
    PathStyle style{};
    EXPECT_EQ(styles->GetPathStyle(path, &style), kStatusOk);
    style.fillColor = host::MakeColor(kColorFour, 0.1f, 0.2f, 0.3f, 0.4f);
    style.strokeWidth = 3;
    EXPECT_EQ(styles->SetPathStyle(path, &style), kStatusOk);
    EXPECT_EQ(blend->SetOpacity(path, 0.5f), kStatusOk);
    EXPECT_EQ(art->SetArtUserAttr(path, kArtSelected | kArtHidden, kArtHidden), kStatusOk);
    ArtStyleHandle named = nullptr;
    EXPECT_EQ(artStyles->GetNthNamedArtStyle(2, &named), kStatusOk);
    EXPECT_EQ(artStyles->SetArtStyle(compound, named), kStatusOk);
    const RealMatrix turn{0, 1, -1, 0, 500, 0};
    EXPECT_EQ(transform->TransformArt(compound, &turn, 2.0f, kTransformObjects), kStatusOk);
    EXPECT_EQ(transform->TransformArt(earlier, &turn, 1.0f, kTransformObjects), kStatusOk);
    SymbolHandle symbol = nullptr;
    // Makes a symbol from the group, which was still in the document when the command began.
    EXPECT_EQ(symbols->NewSymbol(&symbol, group, 0), kStatusOk);
    LayerHandle layer = nullptr;
    EXPECT_EQ(layers->InsertLayer(nullptr, kPlaceAboveAll, &layer), kStatusOk);
    EXPECT_EQ(shapes->NewCenteredShape(50, 50, 30, 30, 1, &made[3]), kStatusOk);
    EXPECT_EQ(shapes->NewCenteredRect(50, 50, 80, 80, 0, &made[4]), kStatusOk);
    EXPECT_EQ(envelopes->MakeEnvelope(&made[3], 1, made[4], &kOptions, &made[5]), kStatusOk);
    EXPECT_EQ(envelopes->SetEnvelopeWarp(made[5], 5, 0.5f, 0.1f, -0.2f, 1), kStatusOk);
    // Expands made[5], the envelope made last.
    ExpandLast();
    EXPECT_EQ(shapes->NewCenteredRect(30, 30, 100, 100, 0, &made[6]), kStatusOk);
    // Wraps the pre-existing path, then expands it at once, so the command also changes the path's
    // own segments.
    EXPECT_EQ(envelopes->MakeEnvelope(&path, 1, made[6], &kOptions, &made[7]), kStatusOk);
    EXPECT_EQ(envelopes->SetEnvelopeWarp(made[7], 1, -0.7f, 0, 0, 0), kStatusOk);
    ExpandLast();
    return made;
  }

  // Plays the "Expand" action with one integer parameter under a four-character key. In these
  // tests it expands the most recently made envelope, puts its member back where the envelope was,
  // and refuses the envelope's handle afterwards.
  void ExpandLast() {
    ActionParamsHandle params = nullptr;
    ASSERT_EQ(actions->NewActionParameters(&params), kStatusOk);
    ASSERT_EQ(actions->SetActionInteger(params, API_FOURCC('f', 'i', 'd', 't'), 50), kStatusOk);
    ASSERT_EQ(actions->PlayActionEvent("Expand", 3, params), kStatusOk);
    // Disposed after playing, so each expansion leaves no parameter block behind.
    ASSERT_EQ(actions->DisposeActionParameters(params), kStatusOk);
  }

  static constexpr EnvelopeOptions kOptions{0, 50};
  ArtHandle path = nullptr, group = nullptr, member = nullptr, compound = nullptr;
  ArtHandle frame = nullptr, earlier = nullptr;
};

TEST_F(UndoTest, RestoresTheDocumentExactly) {
  const std::string before = Json();
  BeginCommand();
  ChangeEverything();
  const std::string changed = Json();
  // Guards against a command that changed nothing, which would make the equality after undo prove
  // nothing.
  ASSERT_NE(changed, before);
  ASSERT_EQ(undo->UndoChanges(), kStatusOk);
  EXPECT_EQ(Json(), before);
  // A second pass of the same command (the next preview) makes the same document again:
  // nothing of the first pass lingers.
  ChangeEverything();
  EXPECT_EQ(Json(), changed);
  ASSERT_EQ(undo->UndoChanges(), kStatusOk);
  EXPECT_EQ(Json(), before);
}

TEST_F(UndoTest, KeepsWhatCameBeforeTheCommand) {
  BeginCommand();
  ChangeEverything();
  ASSERT_EQ(undo->UndoChanges(), kStatusOk);
  // Handles made before the command keep working after the undo.
  for (ArtHandle kept : {path, group, compound, earlier}) {
    std::int16_t type = 0;
    EXPECT_EQ(art->GetArtType(kept, &type), kStatusOk);
  }
  EXPECT_EQ(Doc().FindArt(path)->Attributes(), kArtSelected);
  // The envelope made in SetUp still holds member, so the command's own envelopes were all
  // removed.
  EXPECT_EQ(Members(earlier), std::vector<ArtHandle>{member});
  // The envelope made before the command is the last one again: its member goes back into the
  // group, where the envelope was.
  ExpandLast();
  EXPECT_EQ(Members(group), std::vector<ArtHandle>{member});
}

// Every handle the command made is refused by each operation. This includes the ones already
// consumed or expanded before the undo.
TEST_F(UndoTest, RefusesHandlesOfUndoneArt) {
  BeginCommand();
  const std::vector<ArtHandle> made = ChangeEverything();
  ASSERT_EQ(undo->UndoChanges(), kStatusOk);
  const PathSegment segment = Corner(0, 0);
  const RealMatrix identity{1, 0, 0, 1, 0, 0};
  for (ArtHandle gone : made) {
    std::int16_t type = 0;
    RealRect bounds{};
    ArtHandle copy = nullptr;
    EXPECT_EQ(art->GetArtType(gone, &type), kStatusBadParameter);
    EXPECT_EQ(art->GetArtBounds(gone, &bounds), kStatusBadParameter);
    EXPECT_EQ(art->DuplicateArt(gone, kPlaceAboveAll, nullptr, &copy), kStatusBadParameter);
    EXPECT_EQ(art->NewArt(kArtPath, kPlaceAbove, gone, &copy), kStatusBadParameter);
    EXPECT_EQ(paths->SetPathSegments(gone, 0, 1, &segment), kStatusBadParameter);
    EXPECT_EQ(transform->TransformArt(gone, &identity, 1, 1), kStatusBadParameter);
    EXPECT_EQ(blend->SetOpacity(gone, 0.5f), kStatusBadParameter);
  }
}

// No command is begun here: consuming and expanding outside a command still invalidate the rect's
// and the envelope's handles. The wrapped path stays valid.
TEST_F(UndoTest, RefusesHandlesOfConsumedAndExpandedObjects) {
  ArtHandle rect = nullptr, envelope = nullptr;
  ASSERT_EQ(shapes->NewCenteredRect(40, 40, 80, 80, 0, &rect), kStatusOk);
  ASSERT_EQ(envelopes->MakeEnvelope(&path, 1, rect, &kOptions, &envelope), kStatusOk);
  std::int16_t type = 0;
  EXPECT_EQ(art->GetArtType(rect, &type), kStatusBadParameter);  // consumed
  ExpandLast();
  EXPECT_EQ(art->GetArtType(envelope, &type), kStatusBadParameter);  // expanded
  EXPECT_EQ(art->GetArtType(path, &type), kStatusOk);
}

TEST_F(UndoTest, BringsAnExpandedEnvelopeBack) {
  ArtHandle rect = nullptr, envelope = nullptr;
  const std::vector<PathSegment> original = Segments(path);
  BeginCommand();
  ASSERT_EQ(shapes->NewCenteredRect(40, 40, 80, 80, 0, &rect), kStatusOk);
  ASSERT_EQ(envelopes->MakeEnvelope(&path, 1, rect, &kOptions, &envelope), kStatusOk);
  ASSERT_EQ(envelopes->SetEnvelopeWarp(envelope, 9, 0.8f, 0, 0, 0), kStatusOk);
  const std::string enveloped = Json();
  // Journal size just before the expansion. Rolling back to it undoes only the expansion, which
  // restores the enveloped state and the envelope's membership.
  const std::size_t savepoint = Doc().UndoJournal().Size();
  ExpandLast();
  ASSERT_NE(Segments(path).size(), original.size());
  Doc().UndoJournal().RollBackTo(savepoint);
  EXPECT_EQ(Json(), enveloped);
  EXPECT_EQ(Members(envelope), std::vector<ArtHandle>{path});
  // UndoChanges then undoes the rest of the command. The path regains its segment count, and the
  // envelope made inside the command is refused.
  ASSERT_EQ(undo->UndoChanges(), kStatusOk);
  EXPECT_EQ(Segments(path).size(), original.size());
  std::int16_t type = 0;
  EXPECT_EQ(art->GetArtType(envelope, &type), kStatusBadParameter);
}

}  // namespace
}  // namespace art_test
