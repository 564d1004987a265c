/* Artwork services: art objects, paths, paint, transforms, palettes, layers, symbols,
 * envelopes, construction shapes, selection queries and actions. Every operation here is
 * [outermost call]; each answers kStatusBadParameter for a null or unknown handle, a
 * non-finite number or an out-of-range index, and leaves the document unchanged then. */
#ifndef VT27_API_ART_SUITES_H
#define VT27_API_ART_SUITES_H

#include "base.h"
#include "records.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct ArtSuite {
  /* New empty art of `type` (kArtGroup, kArtPath or kArtCompoundPath) placed by paintOrder
   * relative to prep (null for the *All and layer-relative orders, which place in the current
   * layer). Members of a compound path can only be paths. */
  Status(API_CALL* NewArt)(int16_t type, int16_t paintOrder, ArtHandle prep, ArtHandle* newArt);
  /* A deep copy of art placed by paintOrder relative to prep. */
  Status(API_CALL* DuplicateArt)(ArtHandle art, int16_t paintOrder, ArtHandle prep,
                                 ArtHandle* newArt);
  /* One of the kArt* codes. */
  Status(API_CALL* GetArtType)(ArtHandle art, int16_t* type);
  /* Sets the attribute bits in mask to those of value (kArtSelected, ...). */
  Status(API_CALL* SetArtUserAttr)(ArtHandle art, int32_t mask, int32_t value);
  /* First member of a group, compound path or envelope: the topmost one; null (and 0) when
   * it has none, as for a path. */
  Status(API_CALL* GetArtFirstChild)(ArtHandle art, ArtHandle* child);
  /* Next member after art in its parent (or layer): the one just below it; null (and 0) at
   * the bottom. */
  Status(API_CALL* GetArtSibling)(ArtHandle art, ArtHandle* sibling);
  /* Tight bounds of the art's curves (not of its control points), closing segments
   * included; an envelope's are those of its warped art; all zero for art without anchors. */
  Status(API_CALL* GetArtBounds)(ArtHandle art, RealRect* bounds);
} ArtSuite;

typedef struct PathSuite {
  Status(API_CALL* GetPathSegmentCount)(ArtHandle path, int16_t* count);
  /* Grows (with corner points at the origin) or shrinks the path. */
  Status(API_CALL* SetPathSegmentCount)(ArtHandle path, int16_t count);
  /* Copies count segments starting at index; index + count must not pass the end. */
  Status(API_CALL* GetPathSegments)(ArtHandle path, int16_t index, int16_t count,
                                    PathSegment* segments);
  /* Writes count segments starting at index; index may equal the count, which appends.
   * kStatusTooManyPoints past 32767 segments. */
  Status(API_CALL* SetPathSegments)(ArtHandle path, int16_t index, int16_t count,
                                    const PathSegment* segments);
  Status(API_CALL* SetPathClosed)(ArtHandle path, int32_t closed);
} PathSuite;

typedef struct PathStyleSuite {
  Status(API_CALL* GetPathStyle)(ArtHandle path, PathStyle* style);
  Status(API_CALL* SetPathStyle)(ArtHandle path, const PathStyle* style);
} PathStyleSuite;

typedef struct TransformArtSuite {
  /* Maps every anchor and handle by matrix; lineScale scales stroke widths. */
  Status(API_CALL* TransformArt)(ArtHandle art, const RealMatrix* matrix, float lineScale,
                                 int32_t flags);
} TransformArtSuite;

typedef struct SwatchListSuite {
  /* Number of swatches in list (null = the current document's list). */
  int32_t(API_CALL* CountSwatches)(SwatchListHandle list);
  /* Swatch at index, or null when there is none there. */
  SwatchHandle(API_CALL* GetNthSwatch)(SwatchListHandle list, int32_t index);
  Status(API_CALL* GetSwatchColor)(SwatchHandle swatch, ColorSpec* color);
} SwatchListSuite;

typedef struct ArtStyleSuite {
  Status(API_CALL* CountNamedArtStyles)(int32_t* count);
  Status(API_CALL* GetNthNamedArtStyle)(int32_t index, ArtStyleHandle* style);
  Status(API_CALL* SetArtStyle)(ArtHandle art, ArtStyleHandle style);
} ArtStyleSuite;

typedef struct BlendStyleSuite {
  /* 0 to 1; 1 for a handle the host does not know. */
  float(API_CALL* GetOpacity)(ArtHandle art);
  /* 0 to 1; values outside are refused. */
  Status(API_CALL* SetOpacity)(ArtHandle art, float opacity);
} BlendStyleSuite;

typedef struct SymbolSuite {
  /* A new document symbol whose definition is a copy of definitionArt. */
  Status(API_CALL* NewSymbol)(SymbolHandle* symbol, ArtHandle definitionArt, int32_t flags);
} SymbolSuite;

typedef struct LayerSuite {
  /* A new layer placed by paintOrder relative to reference (null with kPlaceAboveAll); it
   * becomes the current layer. */
  Status(API_CALL* InsertLayer)(LayerHandle reference, int16_t paintOrder, LayerHandle* layer);
} LayerSuite;

typedef struct EnvelopeSuite {
  /* Wraps count art objects in an envelope shaped by envelopeObject (a path or compound
   * path), which it consumes: its bounds become the envelope's box. The envelope takes the
   * place of the topmost art in paint order; the art keeps its handles and its order inside. */
  Status(API_CALL* MakeEnvelope)(ArtHandle* art, int32_t count, ArtHandle envelopeObject,
                                 const EnvelopeOptions* options, ArtHandle* envelope);
  /* style 1 to 15 = the host's warp styles; bend and distortions in [-1, 1];
   * vertical 1 = vertical orientation. Style 0 leaves the envelope as its box. */
  Status(API_CALL* SetEnvelopeWarp)(ArtHandle envelope, int32_t style, float bend,
                                    float horizontalDistortion, float verticalDistortion,
                                    int32_t vertical);
} EnvelopeSuite;

typedef struct ShapeConstructionSuite {
  /* A new closed rectangle path, above all art of the current layer. */
  Status(API_CALL* NewCenteredRect)(float centerX, float centerY, float width, float height,
                                    int32_t reversed, ArtHandle* art);
  /* A new closed ellipse path inscribed in the same rectangle. */
  Status(API_CALL* NewCenteredShape)(float centerX, float centerY, float width, float height,
                                     int32_t reversed, ArtHandle* art);
} ShapeConstructionSuite;

typedef struct MatchingArtSuite {
  /* All art that matches any of the specs, in paint order, into a new memory handle that the
   * caller disposes with MdMemoryDisposeHandle; *matches is null when nothing matched.
   * Paint order: bottom first, a container just before its members. Members of groups and
   * compound paths have their containers' attributes too (the paths of a selected compound
   * path are selected); envelope members are not searched. */
  Status(API_CALL* GetMatchingArt)(const MatchSpec* specs, int16_t count, ArtHandle*** matches,
                                   int32_t* numMatches);
} MatchingArtSuite;

typedef struct ActionManagerSuite {
  /* An empty parameter block owned by the caller until DisposeActionParameters. */
  Status(API_CALL* NewActionParameters)(ActionParamsHandle* params);
  Status(API_CALL* SetActionInteger)(ActionParamsHandle params, int32_t key, int32_t value);
  /* Plays a host action by name. "Expand" replaces the most recently made envelope by its
   * art, warped, at the envelope's place; the art keeps its handles. 'fidt' in params sets
   * the fidelity (0 to 100); params may be null. kStatusBadParameter when there is no
   * envelope to expand. */
  Status(API_CALL* PlayActionEvent)(const char* name, int32_t dialogMode,
                                    ActionParamsHandle params);
  Status(API_CALL* DisposeActionParameters)(ActionParamsHandle params);
} ActionManagerSuite;

#ifdef __cplusplus
}
#endif
#endif
