/* Basic vocabulary shared by the plug-ins and the host: status codes, four-character codes,
 * handles and the calling convention of every function that crosses the boundary.
 *
 * Context tags used in the comments of the suites:
 *   [outermost call]  only while the plug-in holds its suites (inside PluginMain)
 *   [dialog open]     only between a dialog's creation and the end of its Modal call
 *   [any message]     at any time the host has called into the plug-in
 *
 * Ownership: every handle is owned by the host unless a comment says otherwise; handles to
 * art stay valid for the life of the document. Text arguments are zero-terminated unless
 * called "counted" (one length byte followed by that many characters, no terminator). */
#ifndef VT27_API_BASE_H
#define VT27_API_BASE_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
#define API_NOEXCEPT noexcept
extern "C" {
#else
#define API_NOEXCEPT
#endif

#if defined(_WIN32) && !defined(_WIN64)
#define API_CALL __cdecl
#else
#define API_CALL
#endif

/* A signed 32-bit result: 0 for success, else a small number or a four-character code. */
typedef int32_t Status;

/* The int32 whose most significant byte is the first character: API_FOURCC('S','T','O','P'). */
#define API_FOURCC(a, b, c, d)                                                                 \
  ((int32_t)(((uint32_t)(uint8_t)(a) << 24) | ((uint32_t)(uint8_t)(b) << 16) |                 \
             ((uint32_t)(uint8_t)(c) << 8) | (uint32_t)(uint8_t)(d)))

enum {
  kStatusOk = 0,
  kStatusStop = API_FOURCC('S', 'T', 'O', 'P'),           /* the user cancelled */
  kStatusSuiteNotFound = API_FOURCC('S', '!', 'F', 'd'),  /* a suite is not available */
  kStatusBadSelection = API_FOURCC('!', 's', 'e', 'l'),   /* the selection does not fit */
  kStatusNoMemory = API_FOURCC('!', 'M', 'E', 'M'),       /* no block came back */
  kStatusBadParameter = API_FOURCC('P', 'A', 'R', 'M'),   /* null, unknown handle, NaN, range */
  kStatusTooManyPoints = API_FOURCC('N', 'E', 'S', 'S'),  /* a path would exceed its limit */
  kStatusLockedLayer = API_FOURCC('S', 'E', 'G', 'M'),    /* a layer is locked or hidden */
  kStatusNoResource = API_FOURCC('!', 'R', 'S', 'C'),     /* no resource with that ID */
  kStatusOutOfMemory = -108                               /* the host ran out of memory */
};

/* Opaque host objects. */
typedef struct PluginObject* PluginRef;
typedef struct FilterObject* FilterHandle;
typedef struct MenuItemObject* MenuItemHandle;
typedef struct ArtObject* ArtHandle;
typedef struct LayerObject* LayerHandle;
typedef struct SymbolObject* SymbolHandle;
typedef struct ArtStyleObject* ArtStyleHandle;
typedef struct SwatchListObject* SwatchListHandle;
typedef struct SwatchObject* SwatchHandle;
typedef struct DocumentViewObject* DocumentViewHandle;
typedef struct ActionParamsObject* ActionParamsHandle;

/* A relocatable host memory block: *handle is the address of the data. The host keeps the
 * master pointer stable for the handle's life. */
typedef void** MdHandle;

#ifdef __cplusplus
}
#endif
#endif
