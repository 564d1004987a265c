/* The dialog toolkit: modal dialogs built from templates, run-time items, notify and track
 * procedures, popup lists and their entries, tracking events. Every operation is
 * [dialog open] unless it says otherwise. Operations on a null or unknown dialog, item, list,
 * entry or tracker do nothing and answer kStatusBadParameter, or 0 / null for getters.
 * Writing a value never runs the item's notify procedure. */
#ifndef VT27_API_DIALOG_SUITES_H
#define VT27_API_DIALOG_SUITES_H

#include "base.h"
#include "records.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct DialogObject* DialogRef;
typedef struct ItemObject* ItemRef;
typedef struct ListObject* ListRef;
typedef struct EntryObject* EntryRef;
typedef struct NotifierObject* NotifierRef;
typedef struct TrackerObject* TrackerRef;

/* Called once after the dialog is built from its template; its result is ignored. */
typedef Status(API_CALL* DialogInitProc)(DialogRef dialog);
typedef Status(API_CALL* ItemInitProc)(ItemRef item);
/* Called when the user changes or clicks an item, or by SendNotify. */
typedef void(API_CALL* NotifyProc)(ItemRef item, NotifierRef notifier);
/* Called for mouse events on the item; the result says whether the event was handled. */
typedef int32_t(API_CALL* TrackProc)(ItemRef item, TrackerRef tracker);

#define kItemSpinEdit "ADM Spin Edit Type"
#define kItemTextStatic "ADM Text Static Type"
#define kItemPopupList "ADM Popup List Type"
#define kItemTextPushButton "ADM Text Push Button Type"
#define kItemTextCheckBox "ADM Text Check Box Type"
#define kItemPicturePushButton "ADM Picture Push Button Type"
#define kItemTextRadioButton "ADM Text Radio Button Type"

#define kUserChangedNotifier "ADM User Changed Notifier"

enum { kDialogOkItem = 1, kDialogCancelItem = 2 };
enum { kFontDefault = 0, kFontBold = 5 };
enum { kUnitsNone = 0 };
/* Modifier bit of a tracking event that asks a value button to take the mouse position. */
enum { kModifierPickValue = 0x20 };

typedef struct AdmBasicSuite {
  /* Zero-terminated text of string resource listId + index of the plug-in, cut to
   * maxLength - 1 characters. [any message]
   * 0; kStatusNoResource (and "") when the plug-in has no such string; kStatusBadParameter
   * for a null buffer or a maxLength below 1. */
  Status(API_CALL* GetIndexString)(PluginRef plugin, int32_t listId, int32_t index, char* buffer,
                                   int32_t maxLength);
  /* Shows text in a modal alert. [any message] */
  void(API_CALL* ErrorAlert)(const char* text);
} AdmBasicSuite;

typedef struct AdmDialogSuite {
  /* Builds the dialog from the plug-in's template resourceId, calls init, then runs until an
   * item ends it. [outermost call]  The ID of the item that ended it (1 = OK), or 0 when the
   * template does not exist. userData is handed back by GetUserData. */
  int32_t(API_CALL* Modal)(PluginRef plugin, const char* name, int32_t resourceId, int32_t style,
                           DialogInitProc init, void* userData);
  void*(API_CALL* GetUserData)(DialogRef dialog);
  /* The item with this ID, or null. */
  ItemRef(API_CALL* GetItem)(DialogRef dialog, int32_t itemId);
  /* A new item of a kItem* type; rect is left, top, right, bottom in dialog pixels.
   * Null for an unknown type or an ID already in use. */
  ItemRef(API_CALL* CreateItem)(DialogRef dialog, int32_t itemId, const char* typeName,
                                const IntRect* rect, ItemInitProc init, void* userData);
  /* Sets the content size in pixels, keeping the top-left corner. */
  Status(API_CALL* Size)(DialogRef dialog, int32_t width, int32_t height);
  /* The window rectangle in screen pixels. */
  Status(API_CALL* GetBoundsRect)(DialogRef dialog, IntRect* rect);
  Status(API_CALL* SetBoundsRect)(DialogRef dialog, const IntRect* rect);
} AdmDialogSuite;

typedef struct AdmItemSuite {
  Status(API_CALL* SetNotifyProc)(ItemRef item, NotifyProc proc);
  /* The item's standard behaviour: OK (1) and Cancel (2) end the dialog with their ID. */
  Status(API_CALL* DefaultNotify)(ItemRef item, NotifierRef notifier);
  /* Runs the item's notify procedure at once (DefaultNotify when it has none). */
  Status(API_CALL* SendNotify)(ItemRef item, const char* notifierType);
  Status(API_CALL* SetTrackProc)(ItemRef item, TrackProc proc);
  /* The toolkit's standard handling of a mouse event; 1 when handled. */
  int32_t(API_CALL* DefaultTrack)(ItemRef item, TrackerRef tracker);
  DialogRef(API_CALL* GetDialog)(ItemRef item);
  /* The list of a popup item, or null for other kinds. */
  ListRef(API_CALL* GetList)(ItemRef item);
  Status(API_CALL* Show)(ItemRef item, int32_t show);
  Status(API_CALL* Enable)(ItemRef item, int32_t enable);
  /* kFontDefault or kFontBold. */
  Status(API_CALL* SetFont)(ItemRef item, int32_t font);
  Status(API_CALL* SetText)(ItemRef item, const char* text);
  Status(API_CALL* SetUnits)(ItemRef item, int32_t units);
  /* Decimals shown by a spin edit; what a user types is rounded to them. */
  Status(API_CALL* SetPrecision)(ItemRef item, int32_t decimals);
  Status(API_CALL* SetBooleanValue)(ItemRef item, int32_t value);
  int32_t(API_CALL* GetBooleanValue)(ItemRef item);
  /* A spin edit keeps a value set here exactly, clamped to its range. */
  Status(API_CALL* SetIntegerValue)(ItemRef item, int32_t value);
  int32_t(API_CALL* GetIntegerValue)(ItemRef item);
  Status(API_CALL* SetFloatValue)(ItemRef item, float value);
  float(API_CALL* GetFloatValue)(ItemRef item);
  Status(API_CALL* SetMinIntegerValue)(ItemRef item, int32_t value);
  Status(API_CALL* SetMaxIntegerValue)(ItemRef item, int32_t value);
  Status(API_CALL* SetMinFloatValue)(ItemRef item, float value);
  Status(API_CALL* SetMaxFloatValue)(ItemRef item, float value);
} AdmItemSuite;

typedef struct AdmListSuite {
  /* A new entry at index (0 to the count), shifting later ones; null past the end. */
  EntryRef(API_CALL* InsertEntry)(ListRef list, int32_t index);
  /* The entry at index, or null. */
  EntryRef(API_CALL* IndexEntry)(ListRef list, int32_t index);
  /* The selected entry, or null. */
  EntryRef(API_CALL* GetActiveEntry)(ListRef list);
} AdmListSuite;

typedef struct AdmEntrySuite {
  Status(API_CALL* SetID)(EntryRef entry, int32_t id);
  int32_t(API_CALL* GetID)(EntryRef entry);
  Status(API_CALL* SetText)(EntryRef entry, const char* text);
  /* select 1 makes the entry the list's only selected entry. */
  Status(API_CALL* Select)(EntryRef entry, int32_t select);
} AdmEntrySuite;

typedef struct AdmTrackerSuite {
  /* Mouse position of the tracking event (null = the current event) in view pixels. */
  Status(API_CALL* GetPoint)(TrackerRef tracker, IntPoint* point);
  /* Modifier bits of the tracking event (null = the current event). */
  int32_t(API_CALL* GetModifiers)(TrackerRef tracker);
} AdmTrackerSuite;

/* Acquired, never called. */
typedef struct AdmIconSuite AdmIconSuite;
typedef struct AdmNotifierSuite AdmNotifierSuite;

#ifdef __cplusplus
}
#endif
#endif
