/* Geometry and paint records exchanged with the host. All reals are 32-bit floats; document
 * coordinates are points with y up and the origin at the page's bottom-left corner. */
#ifndef VT27_API_RECORDS_H
#define VT27_API_RECORDS_H

#include "base.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RealPoint {
  float h, v;
} RealPoint;

/* Integer point of the dialog toolkit and of document views (view pixels). */
typedef struct IntPoint {
  int32_t h, v;
} IntPoint;

/* top above bottom: top >= bottom in document coordinates. */
typedef struct RealRect {
  float left, top, right, bottom;
} RealRect;

/* Dialog and window rectangles: top < bottom (y down). */
typedef struct IntRect {
  int32_t left, top, right, bottom;
} IntRect;

/* Maps (x, y) to (m1 x + m3 y + tx, m2 x + m4 y + ty). */
typedef struct RealMatrix {
  float m1, m2, m3, m4, tx, ty;
} RealMatrix;

/* One anchor of a path with its handles as absolute positions (28 bytes). */
typedef struct PathSegment {
  RealPoint anchor;
  RealPoint in;   /* handle of the curve arriving at the anchor */
  RealPoint out;  /* handle of the curve leaving the anchor */
  int32_t corner; /* 0 = smooth point */
} PathSegment;

/* Colour kinds of ColorSpec.kind. Only gray, four-colour and three-colour carry components
 * that plug-ins change; every other kind is copied as it is. */
enum {
  kColorGray = 0,        /* component 0 = gray value, 1 = black */
  kColorFour = 1,        /* cyan, magenta, yellow, black */
  kColorPattern = 2,
  kColorSpot = 3,        /* a named colour; components hold its four-colour values */
  kColorGradient = 4,
  kColorThree = 5,       /* red, green, blue */
  kColorNone = 6         /* no paint */
};

/* 68 bytes. */
typedef struct ColorSpec {
  int32_t kind;
  float c[4];
  uint8_t extra[48]; /* further data of other kinds; copied, never interpreted by plug-ins */
} ColorSpec;

typedef struct PathStyle {
  int32_t fillPaint;   /* 1 = filled */
  int32_t strokePaint; /* 1 = stroked */
  ColorSpec fillColor;
  int32_t fillOverprint;
  ColorSpec strokeColor;
  int32_t strokeOverprint;
  float strokeWidth;   /* points */
  int32_t lineCap;     /* 0 butt, 1 round, 2 square */
  int32_t lineJoin;    /* 0 miter, 1 round, 2 bevel */
  float miterLimit;
  int32_t evenOddFill; /* 1 = even-odd fill rule, 0 = non-zero */
} PathStyle;

/* The first two words of the host's document set-up; the host may fill more. */
typedef struct DocumentSetup {
  float width;
  float height;
} DocumentSetup;

/* Options of MakeEnvelope. */
typedef struct EnvelopeOptions {
  int32_t flags;    /* bit 0 expand appearance, bit 1 expand pattern, bit 2 expand gradient */
  int32_t fidelity; /* 0 to 100 */
} EnvelopeOptions;

/* One record of a GetMatchingArt query: art of this type whose attributes under mask equal
 * value. */
typedef struct MatchSpec {
  int16_t type;
  int32_t mask;
  int32_t value;
} MatchSpec;

/* Art type codes (GetArtType, NewArt, MatchSpec.type). */
enum {
  kArtUnknown = 0,
  kArtGroup = 1,
  kArtPath = 2,
  kArtCompoundPath = 3,
  kArtText = 4,
  kArtPlaced = 7,
  kArtEnvelope = 8,
  kArtRaster = 9,
  kArtMesh = 11,
  kArtSymbolInstance = 13
};

/* Art attribute bits (SetArtUserAttr, MatchSpec.mask). */
enum { kArtSelected = 1, kArtLocked = 2, kArtHidden = 4 };

/* Paint orders of NewArt, DuplicateArt and InsertLayer. */
enum {
  kPlaceAbove = 1,        /* just above the reference */
  kPlaceBelow = 2,        /* just below the reference */
  kPlaceInsideOnTop = 3,  /* first child of the reference group */
  kPlaceInsideOnBottom = 4,
  kPlaceAboveAll = 5,     /* above all art of the current layer (above all layers) */
  kPlaceBelowAll = 6
};

/* Document colour models (GetDocumentColorModel). */
enum { kColorModelGray = 0, kColorModelRGB = 1, kColorModelCMYK = 2 };

/* TransformArt flags. */
enum { kTransformObjects = 1 };

#ifdef __cplusplus
}
#endif
#endif
