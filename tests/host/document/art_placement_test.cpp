// Making and copying art through the art suite: paint orders, members, types and defaults.
#include <cstring>
#include <map>
#include <string>

#include "tests/host/document/art_suites_fixture.h"

namespace art_test {
namespace {

// A layer holding A (bottom), R and B (top), and names to read orders by.
class PaintOrderTest : public ArtSuitesTest {
 protected:
  // Each path is made above all, so the layer reads B R A, top first.
  void SetUp() override {
    for (const char* name : {"A", "R", "B"}) Name(NewPath(Square(0, 0, 10)), name);
  }
  // A linear search of names_. An unknown name gives nullptr, which NewArt then takes as no
  // reference.
  ArtHandle Named(const std::string& name) {
    for (const auto& [handle, n] : names_)
      if (n == name) return handle;
    return nullptr;
  }
  void Name(ArtHandle a, const std::string& name) { names_[a] = name; }
  // Names top first, "?" for art without a name.
  std::string Order(const std::vector<ArtHandle>& art) {
    std::string text;
    // The count check means names_[a] only ever reads an entry and never adds one; art the suites
    // make without a name shows as "?".
    for (ArtHandle a : art) text += names_.count(a) ? names_[a] : "?";
    return text;
  }

  // Keyed by handle. The handle of each case's "N" is erased after the undo, so only A, R and B
  // are named when the next case starts.
  std::map<ArtHandle, std::string> names_;
};

// order is the paint order passed to NewArt, prep names its reference art, and expected is the
// layer read top first.
struct PlaceCase {
  std::int16_t order;
  const char* prep;  // nullptr: none
  const char* expected;
};

TEST_F(PaintOrderTest, NewArtLandsWhereItsPaintOrderSays) {
  // For example, kPlaceAbove R puts N between B and R: B N R A. kPlaceBelow A puts N under A: B R
  // A N.
  const PlaceCase cases[] = {
      {kPlaceAbove, "R", "BNRA"},        {kPlaceBelow, "R", "BRNA"},
      {kPlaceAbove, "B", "NBRA"},        {kPlaceBelow, "A", "BRAN"},
      {kPlaceAboveAll, nullptr, "NBRA"}, {kPlaceBelowAll, nullptr, "BRAN"},
      {kPlaceAboveAll, "A", "NBRA"},  // the reference of an *All order does not matter
  };
  for (const PlaceCase& c : cases) {
    // UndoChanges needs an open command to roll back. EndCommand then closes it, so each case
    // opens a fresh one.
    BeginCommand();
    ArtHandle made = nullptr;
    ASSERT_EQ(art->NewArt(kArtPath, c.order, c.prep ? Named(c.prep) : nullptr, &made), kStatusOk);
    Name(made, "N");
    EXPECT_EQ(Order(LayerArt()), c.expected) << "order " << c.order;
    // The undo removes N and leaves B R A for the next case.
    ASSERT_EQ(undo->UndoChanges(), kStatusOk);  // back to A R B for the next case
    Doc().UndoJournal().EndCommand();
    names_.erase(made);
  }
}

// Trace: 1 on top gives 1; 2 on top gives 21; 3 on bottom gives 213; 4 below 1 lands inside the
// group, beside its reference, giving 2143. The group itself was made above all, so the layer
// reads G B R A.
TEST_F(PaintOrderTest, MembersGoOnTopOrBottomOfTheirContainer) {
  const ArtHandle group = NewContainer(kArtGroup);
  Name(group, "G");
  ArtHandle made = nullptr;
  ASSERT_EQ(art->NewArt(kArtPath, kPlaceInsideOnTop, group, &made), kStatusOk);
  Name(made, "1");
  ASSERT_EQ(art->NewArt(kArtPath, kPlaceInsideOnTop, group, &made), kStatusOk);
  Name(made, "2");
  ASSERT_EQ(art->NewArt(kArtPath, kPlaceInsideOnBottom, group, &made), kStatusOk);
  Name(made, "3");
  ASSERT_EQ(art->NewArt(kArtPath, kPlaceBelow, Named("1"), &made), kStatusOk);
  Name(made, "4");
  EXPECT_EQ(Order(Members(group)), "2143");
  EXPECT_EQ(Order(LayerArt()), "GBRA");
}

TEST_F(PaintOrderTest, DuplicateBelowTheOriginalLiesDirectlyBehindIt) {
  ArtHandle shadow = nullptr;
  // The shadow goes just under R (B R S A). The copy of A goes above all (C B R S A), whatever its
  // reference. The shadow keeps R's four square segments.
  ASSERT_EQ(art->DuplicateArt(Named("R"), kPlaceBelow, Named("R"), &shadow), kStatusOk);
  Name(shadow, "S");
  ArtHandle copy = nullptr;
  ASSERT_EQ(art->DuplicateArt(Named("A"), kPlaceAboveAll, Named("A"), &copy), kStatusOk);
  Name(copy, "C");
  EXPECT_EQ(Order(LayerArt()), "CBRSA");
  EXPECT_EQ(Segments(shadow).size(), 4u);
}

TEST_F(ArtSuitesTest, CompoundPathsHoldOnlyPaths) {
  // A group inside the compound, a compound beside a member (which would put it inside), and a
  // group duplicated into it are all refused. A member duplicated below itself is a path that
  // stays inside, so the compound ends with two members.
  const ArtHandle compound = NewContainer(kArtCompoundPath);
  const ArtHandle member = NewPath(Square(0, 0, 5), true, kPlaceInsideOnTop, compound);
  const ArtHandle group = NewContainer(kArtGroup);
  ArtHandle made = nullptr;
  EXPECT_EQ(art->NewArt(kArtGroup, kPlaceInsideOnTop, compound, &made), kStatusBadParameter);
  EXPECT_EQ(art->NewArt(kArtCompoundPath, kPlaceAbove, member, &made), kStatusBadParameter);
  EXPECT_EQ(art->DuplicateArt(group, kPlaceInsideOnBottom, compound, &made), kStatusBadParameter);
  EXPECT_EQ(art->DuplicateArt(member, kPlaceBelow, member, &made), kStatusOk);
  EXPECT_EQ(Members(compound).size(), 2u);
}

TEST_F(ArtSuitesTest, BadArgumentsAreRefusedAndChangeNothing) {
  const ArtHandle path = NewPath(Square(0, 0, 10));
  // The address of the session is never handed out as art, so it stands for an unknown handle.
  const ArtHandle notArt = reinterpret_cast<ArtHandle>(&session);
  const std::string before = Json();
  // made starts as path, so any out parameter written by a failing call shows at the check below.
  // Every call runs once, in order, while the array is built.
  ArtHandle made = path;
  const struct {
    const char* what;
    Status status;
  } calls[] = {
      {"text art", art->NewArt(kArtText, kPlaceAboveAll, nullptr, &made)},
      {"envelope art", art->NewArt(kArtEnvelope, kPlaceAboveAll, nullptr, &made)},
      {"order 0", art->NewArt(kArtPath, 0, nullptr, &made)},
      {"order 7", art->NewArt(kArtPath, 7, nullptr, &made)},
      {"above nothing", art->NewArt(kArtPath, kPlaceAbove, nullptr, &made)},
      {"inside a path", art->NewArt(kArtPath, kPlaceInsideOnTop, path, &made)},
      {"unknown reference", art->NewArt(kArtPath, kPlaceAboveAll, notArt, &made)},
      {"no result", art->NewArt(kArtPath, kPlaceAboveAll, nullptr, nullptr)},
      {"duplicate of nothing", art->DuplicateArt(nullptr, kPlaceAboveAll, nullptr, &made)},
      {"duplicate of unknown", art->DuplicateArt(notArt, kPlaceAboveAll, nullptr, &made)},
      {"attribute bit 8", art->SetArtUserAttr(path, 8, 8)},
      {"type of unknown", art->GetArtType(notArt, nullptr)},
      {"type into null", art->GetArtType(path, nullptr)},
      {"child into null", art->GetArtFirstChild(path, nullptr)},
      {"bounds into null", art->GetArtBounds(path, nullptr)},
  };
  for (const auto& call : calls) EXPECT_EQ(call.status, kStatusBadParameter) << call.what;
  EXPECT_EQ(made, path) << "an out parameter was written on failure";
  // The JSON is unchanged, so none of the refused calls changed the document.
  EXPECT_EQ(Json(), before);
}

TEST_F(ArtSuitesTest, DuplicateIsADeepIndependentCopy) {
  // The copy must hold new members that keep their opacity and the container's attributes. Cutting
  // the copied member to one segment must leave the original's four.
  const ArtHandle group = NewContainer(kArtGroup);
  const ArtHandle inner = NewPath(Square(0, 0, 10), true, kPlaceInsideOnTop, group);
  ASSERT_EQ(blend->SetOpacity(inner, 0.25f), kStatusOk);
  ASSERT_EQ(art->SetArtUserAttr(group, kArtLocked, kArtLocked), kStatusOk);
  ArtHandle copy = nullptr;
  ASSERT_EQ(art->DuplicateArt(group, kPlaceAboveAll, nullptr, &copy), kStatusOk);
  const std::vector<ArtHandle> copied = Members(copy);
  ASSERT_EQ(copied.size(), 1u);
  EXPECT_NE(copied[0], inner);
  EXPECT_EQ(blend->GetOpacity(copied[0]), 0.25f);
  ASSERT_EQ(paths->SetPathSegmentCount(copied[0], 1), kStatusOk);
  EXPECT_EQ(Segments(inner).size(), 4u);
  const host::Art* made = Doc().FindArt(copy);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Attributes(), kArtLocked);
}

TEST_F(ArtSuitesTest, MembersAreWalkedTopFirstAndPathsHaveNone) {
  const ArtHandle group = NewContainer(kArtGroup);
  // Each path is put inside on top, so the second one is walked first.
  const ArtHandle bottom = NewPath(Square(0, 0, 1), true, kPlaceInsideOnTop, group);
  const ArtHandle top = NewPath(Square(0, 0, 1), true, kPlaceInsideOnTop, group);
  EXPECT_EQ(Members(group), (std::vector<ArtHandle>{top, bottom}));
  // child starts as top so the check proves the call wrote nullptr, both for a path and for an
  // empty group.
  ArtHandle child = top;
  EXPECT_EQ(art->GetArtFirstChild(bottom, &child), kStatusOk);
  EXPECT_EQ(child, nullptr);
  EXPECT_EQ(art->GetArtFirstChild(NewContainer(kArtGroup), &child), kStatusOk);
  EXPECT_EQ(child, nullptr);
  std::int16_t type = 0;
  ASSERT_EQ(art->GetArtType(group, &type), kStatusOk);
  EXPECT_EQ(type, kArtGroup);
  ASSERT_EQ(art->GetArtType(top, &type), kStatusOk);
  EXPECT_EQ(type, kArtPath);
}

struct ModelCase {
  int model;
  ColorSpec fill, stroke;
};

TEST_F(ArtSuitesTest, NewPathsAreFilledWhiteAndStrokedBlackInTheDocumentsColourModel) {
  // Gray values here count ink: 0 is the white fill and 1 the black stroke. CMYK black is 0, 0, 0,
  // 1.
  const ModelCase cases[] = {
      {kColorModelRGB, host::MakeColor(kColorThree, 1, 1, 1),
       host::MakeColor(kColorThree, 0, 0, 0)},
      {kColorModelCMYK, host::MakeColor(kColorFour, 0, 0, 0, 0),
       host::MakeColor(kColorFour, 0, 0, 0, 1)},
      {kColorModelGray, host::MakeColor(kColorGray, 0), host::MakeColor(kColorGray, 1)},
  };
  for (const ModelCase& c : cases) {
    Doc().SetColorModel(c.model);
    PathStyle style{};
    // A new path is made after each model change, so its defaults come from the model set just
    // before.
    ASSERT_EQ(styles->GetPathStyle(NewPath({}), &style), kStatusOk);
    EXPECT_EQ(style.fillPaint, 1);
    EXPECT_EQ(style.strokePaint, 1);
    EXPECT_EQ(style.strokeWidth, 1.0f);
    // memcmp compares the whole ColorSpec, so a field the model leaves unused must match as well.
    EXPECT_EQ(std::memcmp(&style.fillColor, &c.fill, sizeof(ColorSpec)), 0) << c.model;
    EXPECT_EQ(std::memcmp(&style.strokeColor, &c.stroke, sizeof(ColorSpec)), 0) << c.model;
  }
}

}  // namespace
}  // namespace art_test
