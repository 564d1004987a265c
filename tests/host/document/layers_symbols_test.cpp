// Layers and symbols through the layer and symbol suites.
#include <string>

#include "tests/host/document/art_suites_fixture.h"

namespace art_test {
namespace {

// Joins the layer names, each followed by ";", in the order Layers() holds them. The tests below
// show that order runs from the bottom layer up.
std::string LayerNames(const host::Document& doc) {
  std::string names;
  for (const auto& layer : doc.Layers()) names += layer->Name() + ";";
  return names;
}

TEST_F(ArtSuitesTest, ANewDocumentHasOneCurrentLayer) {
  EXPECT_EQ(LayerNames(Doc()), "Layer 1;");
  EXPECT_EQ(&Doc().CurrentLayer(), Doc().Layers()[0].get());
  // A new document has a page of 612 by 792 and the RGB colour model.
  EXPECT_EQ(Doc().PageWidth(), 612.0f);
  EXPECT_EQ(Doc().PageHeight(), 792.0f);
  EXPECT_EQ(Doc().ColorModel(), kColorModelRGB);
}

TEST_F(ArtSuitesTest, AnInsertedLayerBecomesCurrentAndTakesNewArt) {
  const ArtHandle first = NewPath(Square(0, 0, 1));
  LayerHandle layer = nullptr;
  // With a null reference, kPlaceAboveAll puts the new layer above every other layer and makes it
  // current.
  ASSERT_EQ(layers->InsertLayer(nullptr, kPlaceAboveAll, &layer), kStatusOk);
  EXPECT_EQ(LayerNames(Doc()), "Layer 1;Layer 2;");
  EXPECT_EQ(host::Document::HandleOf(Doc().CurrentLayer()), layer);
  const ArtHandle second = NewPath(Square(0, 0, 1));
  EXPECT_EQ(LayerArt(), std::vector<ArtHandle>{second});
  // The earlier path stays at the top of the first layer; only new art goes to the current layer.
  EXPECT_EQ(Doc().Layers()[0]->Contents().Top(), Doc().FindArt(first));
}

struct LayerCase {
  const char* what;
  std::int16_t order;
  bool withReference;  // Layer 2, the upper of two
  const char* expected;
};

TEST_F(ArtSuitesTest, LayersGoWhereTheirPaintOrderSays) {
  LayerHandle second = nullptr;
  ASSERT_EQ(layers->InsertLayer(nullptr, kPlaceAboveAll, &second), kStatusOk);
  // The expected names run from the bottom up, so placing "below" Layer 2 puts Layer 3 between
  // Layer 1 and Layer 2.
  const LayerCase cases[] = {
      {"above all", kPlaceAboveAll, false, "Layer 1;Layer 2;Layer 3;"},
      {"below all", kPlaceBelowAll, false, "Layer 3;Layer 1;Layer 2;"},
      {"above", kPlaceAbove, true, "Layer 1;Layer 2;Layer 3;"},
      {"below", kPlaceBelow, true, "Layer 1;Layer 3;Layer 2;"},
      {"above all, reference ignored", kPlaceAboveAll, true, "Layer 1;Layer 2;Layer 3;"},
  };
  for (const LayerCase& c : cases) {
    // Each insertion is its own undoable command. Undoing removes the new layer and restores Layer
    // 2 as current, so every case starts from the same two layers and again creates "Layer 3".
    BeginCommand();
    LayerHandle made = nullptr;
    ASSERT_EQ(layers->InsertLayer(c.withReference ? second : nullptr, c.order, &made), kStatusOk)
        << c.what;
    EXPECT_EQ(LayerNames(Doc()), c.expected) << c.what;
    ASSERT_EQ(undo->UndoChanges(), kStatusOk);
    EXPECT_EQ(host::Document::HandleOf(Doc().CurrentLayer()), second) << c.what;
  }
}

TEST_F(ArtSuitesTest, BadLayerInsertionsAreRefused) {
  LayerHandle made = nullptr;
  const auto unknown = reinterpret_cast<LayerHandle>(NewPath(Square(0, 0, 1)));
  // Relative placement needs a reference. Inside-on-top and 0 are not layer orders, and an art
  // handle is not a layer.
  EXPECT_EQ(layers->InsertLayer(nullptr, kPlaceAbove, &made), kStatusBadParameter);
  EXPECT_EQ(layers->InsertLayer(nullptr, kPlaceInsideOnTop, &made), kStatusBadParameter);
  EXPECT_EQ(layers->InsertLayer(nullptr, 0, &made), kStatusBadParameter);
  EXPECT_EQ(layers->InsertLayer(unknown, kPlaceAboveAll, &made), kStatusBadParameter);
  EXPECT_EQ(layers->InsertLayer(nullptr, kPlaceAboveAll, nullptr), kStatusBadParameter);
  EXPECT_EQ(made, nullptr);
  EXPECT_EQ(Doc().Layers().size(), 1u);
}

TEST_F(ArtSuitesTest, ASymbolKeepsItsOwnCopyOfTheDefinition) {
  const ArtHandle path = NewPath(Square(0, 0, 10));
  SymbolHandle symbol = nullptr;
  // Making two symbols from the same path is allowed. The handle is overwritten, so it names the
  // second symbol, "Symbol 2".
  ASSERT_EQ(symbols->NewSymbol(&symbol, path, 0), kStatusOk);
  ASSERT_EQ(symbols->NewSymbol(&symbol, path, 0), kStatusOk);
  ASSERT_EQ(Doc().Symbols().size(), 2u);
  EXPECT_EQ(Doc().FindSymbol(symbol), Doc().Symbols()[1].get());
  EXPECT_EQ(Doc().Symbols()[1]->Name(), "Symbol 2");
  // Cutting the path down to one segment must not reach the symbol's definition, which keeps its
  // own four segments.
  ASSERT_EQ(paths->SetPathSegmentCount(path, 1), kStatusOk);
  const host::Art* definition = Doc().Symbols()[0]->Definition().Top();
  ASSERT_NE(definition, nullptr);
  EXPECT_EQ(definition->Segments().size(), 4u);
  // The definition lies outside the artwork: its handle reaches nothing.
  std::int16_t type = 0;
  // The definition lives outside every layer, so the art suite cannot find it by its handle.
  EXPECT_EQ(art->GetArtType(host::Document::HandleOf(*definition), &type), kStatusBadParameter);
  // Making a symbol leaves the source path in place in the layer.
  EXPECT_EQ(LayerArt(), std::vector<ArtHandle>{path});
}

TEST_F(ArtSuitesTest, BadSymbolsAreRefused) {
  SymbolHandle symbol = nullptr;
  // A null art and a null result pointer are both refused, and no symbol is added.
  EXPECT_EQ(symbols->NewSymbol(&symbol, nullptr, 0), kStatusBadParameter);
  EXPECT_EQ(symbols->NewSymbol(nullptr, NewPath(Square(0, 0, 1)), 0), kStatusBadParameter);
  EXPECT_TRUE(Doc().Symbols().empty());
}

}  // namespace
}  // namespace art_test
