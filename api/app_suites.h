/* Application services: memory handles, filter registration, menus, undo, random numbers,
 * number/text conversion, the document and its views. */
#ifndef VT27_API_APP_SUITES_H
#define VT27_API_APP_SUITES_H

#include "base.h"
#include "records.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct MdMemorySuite {
  /* A new handle of size bytes (not cleared). [outermost call]
   * 0, or an error status with *handle untouched; kStatusBadParameter for a negative size. */
  Status(API_CALL* MdMemoryNewHandle)(int32_t size, MdHandle* handle);
  /* Frees a handle from MdMemoryNewHandle or GetMatchingArt. [outermost call]
   * kStatusBadParameter for null or a handle the host does not know. */
  Status(API_CALL* MdMemoryDisposeHandle)(MdHandle handle);
} MdMemorySuite;

/* Category and title as counted strings; the host copies both. */
typedef struct FilterData {
  const unsigned char* category;
  const unsigned char* title;
} FilterData;

typedef struct FilterSuite {
  /* Adds a filter to the Filter menu under category/title. [outermost call, Startup]
   * name names the filter and its dialog; *filter receives the handle that later filter
   * messages carry. */
  Status(API_CALL* AddFilter)(PluginRef self, const char* name, const FilterData* data,
                              int32_t options, FilterHandle* filter);
  /* The menu item of a filter this plug-in added. [outermost call] */
  Status(API_CALL* GetFilterMenuItem)(FilterHandle filter, MenuItemHandle* item);
} FilterSuite;

typedef struct MenuSuite {
  /* Lets the host keep the item's enabled state itself. action 1 = enable automatically;
   * the six conditions are the host's art and document criteria (0 = no condition;
   * whenDocument 1 = a document must be open). [outermost call] */
  Status(API_CALL* UpdateMenuItemAutomatically)(MenuItemHandle item, int32_t action,
                                                int32_t whenArt, int32_t whenNotArt,
                                                int32_t whenSelected, int32_t whenNotSelected,
                                                int32_t whenDocument, int32_t whenNotDocument);
} MenuSuite;

typedef struct UndoSuite {
  /* Rolls back every document change this plug-in made since the current filter command
   * began (Get Parameters, or Go when it comes alone). [outermost call] */
  Status(API_CALL* UndoChanges)(void);
} UndoSuite;

typedef struct RandomSuite {
  /* A uniform real in [0, 1) from the host's generator; plug-ins never seed it. [any] */
  float(API_CALL* FloatRnd)(void);
} RandomSuite;

typedef struct UserSuite {
  /* Writes value with `decimals` decimals into counted (256 bytes). [outermost call] */
  Status(API_CALL* RealToString)(float value, int16_t decimals, unsigned char* counted);
  /* Parses a counted string; kStatusBadParameter (and *value untouched) if it is no number. */
  Status(API_CALL* StringToReal)(const unsigned char* counted, float* value);
} UserSuite;

typedef struct DocumentSuite {
  /* Fills the page size (and whatever else the host keeps) of the current document. */
  Status(API_CALL* GetDocumentSetup)(DocumentSetup* setup);
  /* Redraws the document window. */
  Status(API_CALL* RedrawDocument)(void);
  /* kColorModelGray, kColorModelRGB or kColorModelCMYK. */
  Status(API_CALL* GetDocumentColorModel)(int16_t* model);
} DocumentSuite;

typedef struct DocumentViewSuite {
  /* View n of the current document (0 = the front view). kStatusBadParameter past the end. */
  Status(API_CALL* GetNthDocumentView)(int32_t n, DocumentViewHandle* view);
  /* The artwork point at the centre of the view. */
  Status(API_CALL* GetDocumentViewCenter)(DocumentViewHandle view, RealPoint* center);
  /* 1.0 shows the artwork at actual size; the host refuses non-positive or non-finite zooms. */
  Status(API_CALL* SetDocumentViewZoom)(DocumentViewHandle view, float zoom);
  /* Converts a view pixel (y down from the view's top-left) to artwork coordinates. */
  Status(API_CALL* ViewPointToArtworkPoint)(DocumentViewHandle view, const IntPoint* viewPoint,
                                            RealPoint* artworkPoint);
} DocumentViewSuite;

/* Acquired, never called. */
typedef struct RealMathSuite RealMathSuite;
typedef struct TagSuite TagSuite;

#ifdef __cplusplus
}
#endif
#endif
