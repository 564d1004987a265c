// The reference host's in-memory document: page, colour model, views, layers of art, symbols,
// swatches and named art styles, and the undo journal.
//
// Every change goes through a member function here. Each checks all its arguments first and,
// when one is bad, answers kStatusBadParameter (or the status its comment names) leaving the
// document as it was; otherwise it makes the change and journals how to take it back, in
// entries whose size follows what changed, never the document's size. Each step journals its
// undo before it changes anything, and every undo tolerates a step that did not complete, so
// a change that fails half-way (no memory) is rolled back whole before the exception leaves.
//
// Art passed to a member function must be art of this document found by FindArt (or made by
// one of these functions and still in a layer).
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <unordered_map>
#include <vector>

#include "api/records.h"
#include "host/document/art.h"
#include "host/document/art_source.h"
#include "host/document/handles.h"
#include "host/document/journal.h"
#include "host/document/layer.h"
#include "host/document/page_frame.h"
#include "host/document/palette.h"
#include "host/document/symbol.h"
#include "host/document/view.h"
#include "host/geometry/warp_patch.h"

namespace host {

// Values of one host action's parameter block, by four-character key.
using ActionParameters = std::map<std::int32_t, std::int32_t>;

class Document {
 public:
  // A new document: US Letter, RGB, one layer "Layer 1", the default swatches and art styles.
  Document();
  ~Document();
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  static constexpr int kMaxSegments = kMaxPathSegments;
  // Art objects a document may hold (made and not yet undone, including art outside the
  // layers such as consumed construction shapes); creating more fails as out of memory.
  static constexpr std::size_t kDefaultArtLimit = 2'000'000;
  void SetArtLimit(std::size_t limit) { artLimit_ = limit; }
  std::size_t ArtLimit() const { return artLimit_; }
  // Memory the document may hold: its art objects, every path's segments, and the undo
  // journal with the segments it keeps. A change that would pass it fails as out of memory
  // (and is rolled back), so a record that asks for endless work ends its run with an error
  // after bounded time and memory instead of exhausting the machine.
  static constexpr std::size_t kDefaultMemoryBudget = std::size_t{2} << 30;  // 2 GiB
  void SetMemoryBudget(std::size_t bytes) { memoryBudget_ = bytes; }
  std::size_t MemoryBudget() const { return memoryBudget_; }
  // The estimate the budget is checked against, in bytes.
  std::size_t MemoryInUse() const;
  // Whether a change was refused because of the art limit or the memory budget.
  bool RanOutOfMemory() const { return ranOutOfMemory_; }

  // Set-up (not journaled: it describes the document, it is not an edit of it).
  float PageWidth() const { return pageWidth_; }
  float PageHeight() const { return pageHeight_; }
  // A new page size forgets the frame, which described the old page.
  void SetPageSize(float width, float height);
  // How the page is written: the frame of the file it was read from, or given with its unit;
  // nullopt: in points.
  const std::optional<PageFrame>& Frame() const { return frame_; }
  void SetFrame(PageFrame frame) { frame_ = std::move(frame); }
  // Whether the drawing was read with style sheets, which the art's paint must win over when
  // the document is written.
  bool HasStyleSheets() const { return hasStyleSheets_; }
  void SetHasStyleSheets(bool has) { hasStyleSheets_ = has; }
  // Replaces the swatch list; each swatch gets a new id.
  void SetSwatches(std::vector<Swatch> swatches);
  // What the document keeps of the drawing it was read from (empty for a new document).
  const DrawingSource& Drawing() const { return drawing_; }
  void SetDrawing(DrawingSource drawing) { drawing_ = std::move(drawing); }
  int ColorModel() const { return colorModel_; }
  void SetColorModel(int model) { colorModel_ = model; }

  std::vector<DocumentView>& Views() { return views_; }
  const std::vector<DocumentView>& Views() const { return views_; }
  Journal& UndoJournal() { return journal_; }
  int Redraws() const { return redraws_; }
  void Redraw() { ++redraws_; }

  // Contents, for queries and writers.
  const std::vector<std::unique_ptr<Layer>>& Layers() const { return layers_; }  // bottom first
  const Layer& CurrentLayer() const { return *currentLayer_; }
  const std::vector<std::unique_ptr<Symbol>>& Symbols() const { return symbols_; }
  const std::vector<Swatch>& Swatches() const { return swatches_; }
  const std::vector<NamedArtStyle>& ArtStyles() const { return artStyles_; }
  // The envelope MakeEnvelope made last, while it is still an envelope; else null.
  const Art* LastEnvelope() const { return lastEnvelope_; }

  // Handles. Find* answer null for null, unknown or stale handles, and for art that is not
  // in a layer (consumed, expanded, undone, or part of a symbol's definition).
  static ArtHandle HandleOf(const Art& art) { return ToHandle<ArtHandle>(art.Id()); }
  static LayerHandle HandleOf(const Layer& layer) { return ToHandle<LayerHandle>(layer.Id()); }
  static SymbolHandle HandleOf(const Symbol& s) { return ToHandle<SymbolHandle>(s.Id()); }
  static SwatchHandle HandleOf(const Swatch& s) { return ToHandle<SwatchHandle>(s.id); }
  static ArtStyleHandle HandleOf(const NamedArtStyle& s) { return ToHandle<ArtStyleHandle>(s.id); }
  Art* FindArt(ArtHandle handle) const;
  Layer* FindLayer(LayerHandle handle) const;
  const Symbol* FindSymbol(SymbolHandle handle) const;
  const Swatch* FindSwatch(SwatchHandle handle) const;
  const NamedArtStyle* FindArtStyle(ArtStyleHandle handle) const;

  // New empty art of type kArtGroup, kArtPath or kArtCompoundPath placed by paintOrder
  // relative to prep (ignored, but must be live if given, for kPlaceAboveAll and
  // kPlaceBelowAll, which mean the top and the bottom of the current layer). Paths and
  // compound paths get DefaultPathStyle of the colour model. Members of a compound path must
  // be paths.
  Status NewArt(std::int16_t type, std::int16_t paintOrder, Art* prep, Art** made);
  // New kept art (kArtKept) holding source, on top of container's members (a group), or at the
  // top of the current layer when container is null.
  Status NewKeptArt(std::shared_ptr<const ArtSource> source, Art* container, Art** made);
  // Records the element art (or a layer) was read from; source->fingerprint should be art's
  // ArtFingerprint as it stands.
  Status SetSource(Art& art, std::shared_ptr<const ArtSource> source);
  Status SetLayerSource(Layer& layer, std::shared_ptr<const ArtSource> source);
  // A deep copy of art (attributes, paint, members, envelope) placed as by NewArt.
  Status DuplicateArt(Art& art, std::int16_t paintOrder, Art* prep, Art** made);
  // Sets the attribute bits of mask (kArtSelected | kArtLocked | kArtHidden only) to value's.
  Status SetAttributes(Art& art, std::int32_t mask, std::int32_t value);

  // Paths only. Growing adds corner points at the origin.
  Status SetSegmentCount(Art& path, int count);
  // Writes segments from index (at most the current count; the path grows as needed).
  // kStatusTooManyPoints past kMaxSegments; non-finite coordinates are refused.
  Status SetSegments(Art& path, int index, std::span<const PathSegment> segments);
  Status SetClosed(Art& path, bool closed);
  // Paths and compound paths; the whole record is kept (see IsValidStyle).
  Status SetStyle(Art& art, const PathStyle& style);
  // 0 to 1.
  Status SetOpacity(Art& art, float opacity);
  Status SetArtStyle(Art& art, const NamedArtStyle& style);
  // Maps every anchor and handle of art and of everything it holds by matrix when flags has
  // kTransformObjects (the only flag), and multiplies the stroke widths by lineScale (finite,
  // at least 0). An envelope's construction shape moves with it and its box becomes the moved
  // shape's bounds. kStatusBadParameter when a coordinate would leave the float range.
  Status Transform(Art& art, const RealMatrix& matrix, float lineScale, std::int32_t flags);

  // A new layer placed by paintOrder (kPlaceAbove or kPlaceBelow the reference, or
  // kPlaceAboveAll / kPlaceBelowAll, where reference may be null); it becomes current.
  Status InsertLayer(Layer* reference, std::int16_t paintOrder, Layer** made);
  // Renames a layer of this document.
  Status SetLayerName(Layer& layer, std::string name);
  // A new symbol, last in the list, holding a copy of definition; definition, when it lies in a
  // layer, becomes an instance of it.
  Status NewSymbol(const Art& definition, Symbol** made);

  // Wraps art (distinct objects, none inside another, none a member of a compound path) into
  // a new envelope, which takes the place of the topmost of them in paint order; they keep
  // their paint order inside it. shape (a non-empty path or compound path, not among or
  // inside the art) is consumed: its bounds become the envelope's box. Envelopes nest at most
  // kMaxEnvelopeNesting deep (art inside them is mapped through each on every picture and
  // bounds query; a deeper one is refused).
  static constexpr int kMaxEnvelopeNesting = 8;
  Status MakeEnvelope(std::span<Art* const> art, Art& shape, const EnvelopeOptions& options,
                      Art** envelope);
  // Envelopes only; bend and distortions in [-1, 1]; any style (outside 1 to 15 = no warp).
  Status SetEnvelopeWarp(Art& envelope, const geometry::WarpParams& warp);
  // Replaces the last envelope by its members, every path mapped through the warp (and
  // through the warps of envelopes nested in it, which go the same way), at the envelope's
  // place in paint order. The art keeps its handles. fidelity (0 to 100) overrides the
  // envelope's own. kStatusBadParameter without an envelope; kStatusTooManyPoints when a path
  // would pass kMaxSegments.
  Status ExpandLastEnvelope(std::optional<int> fidelity);

  // Make Compound Path: joins paths and compound paths (distinct, in the layers, none a member
  // of a compound path or inside an envelope) into one new compound path at the place of the
  // topmost of them in paint order. The members keep their geometry, subpaths and paint order
  // (a compound path given joins with its members and goes); the compound path and every
  // member take the paint of the back-most of them, so holes follow the fill rule. The new
  // compound path is selected when any of them was selected on itself.
  Status MakeCompoundPath(std::span<Art* const> paths, Art** compound);
  // Release Compound Path: the members take the compound path's place in paint order, each
  // with the compound path's paint (and selected when it was), and the compound path goes.
  // kStatusBadParameter for art that is not a compound path in the layers or lies inside an
  // envelope.
  Status ReleaseCompoundPath(Art& compound);

  // Parameter blocks of host actions, lent to the plug-in until disposed (not document
  // content, so not journaled).
  ActionParamsHandle NewActionParameters();
  ActionParameters* FindActionParameters(ActionParamsHandle handle);
  bool DisposeActionParameters(ActionParamsHandle handle);
  std::size_t ActionParametersLent() const { return actionParameters_.size(); }
  // Disposes every block still lent; answers how many there were.
  std::size_t DisposeAllActionParameters() {
    const std::size_t left = actionParameters_.size();
    actionParameters_.clear();
    return left;
  }

  // Runs change (returning Status) as one: when it fails or throws, whatever it had changed
  // is rolled back.
  template <typename Change>
  Status Atomically(Change&& change) {
    const std::size_t mark = journal_.Size();
    try {
      const Status status = change();
      if (status != kStatusOk) journal_.RollBackTo(mark);
      return status;
    } catch (...) {
      journal_.RollBackTo(mark);
      throw;
    }
  }

 private:
  // Where art goes: just above `below` in list (at the bottom when below is null).
  struct Place {
    ArtList* list;
    Art* below;
  };

  std::optional<Place> Resolve(std::int16_t paintOrder, Art* prep, std::int16_t type);
  void RemoveLayer(const Layer* layer);
  void RemoveSymbol(const Symbol* symbol);

  // Objects, not journaled: new art has no home; DestroyTree frees art and all it holds.
  Art& CreateArt(std::int16_t type);
  // The style to give art of this paint: new art's or the last one made when either is the same.
  std::shared_ptr<const PathStyle> SharedStyle(const PathStyle& style);
  Art& CloneTree(const Art& source);
  void DestroyTree(Art& art);

  // Journaled steps every change is made of.
  template <typename T>
  void Assign(T& field, std::type_identity_t<T> value) {
    CheckBudget(0);
    journal_.Record([&field, old = field]() mutable { field = std::move(old); });
    field = std::move(value);
  }
  // A path's segments replaced whole; the old ones stay in the journal.
  void ReplaceSegments(Art& path, std::vector<PathSegment> segments);
  // Throws std::bad_alloc (leaving the document as it is) when `segments` more segments would
  // pass the art limit or the memory budget; otherwise counts them as held.
  void CheckBudget(std::size_t segments);
  void Relink(Art& art, std::optional<Place> to);  // no place: out of the document
  void Adopt(Art& fresh, const Place& place);      // undo destroys fresh
  void WriteSegments(Art& path, std::size_t index, std::span<const PathSegment> segments);
  void TruncateSegments(Art& path, std::size_t count);
  void Hoist(Art& container);  // members to the container's place, the container out

  float pageWidth_ = 612.0f, pageHeight_ = 792.0f;  // US Letter
  std::optional<PageFrame> frame_;
  bool hasStyleSheets_ = false;
  int colorModel_ = kColorModelRGB;
  DrawingSource drawing_;
  std::vector<DocumentView> views_;
  int redraws_ = 0;

  std::uint64_t nextId_ = 1;
  std::unordered_map<std::uint64_t, std::unique_ptr<Art>> art_;
  std::shared_ptr<const PathStyle> defaultStyle_;  // of new art, in the current colour model
  std::shared_ptr<const PathStyle> lastStyle_;     // the last other style given to art
  std::size_t artLimit_ = kDefaultArtLimit;
  std::size_t memoryBudget_ = kDefaultMemoryBudget;
  std::size_t segmentsHeld_ = 0;  // by art (live or undone) and by the journal's copies
  bool ranOutOfMemory_ = false;
  mutable std::uint64_t lastFoundId_ = 0;  // 0: nothing remembered (ids start at 1)
  mutable Art* lastFound_ = nullptr;
  std::vector<std::unique_ptr<Layer>> layers_;
  Layer* currentLayer_ = nullptr;
  std::vector<std::unique_ptr<Symbol>> symbols_;
  std::vector<Swatch> swatches_;
  std::vector<NamedArtStyle> artStyles_;
  Art* lastEnvelope_ = nullptr;
  std::map<std::uint64_t, ActionParameters> actionParameters_;
  Journal journal_;
};

}  // namespace host
