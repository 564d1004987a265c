/* The message record every call of PluginMain carries, and the entry point itself. */
#ifndef VT27_API_PLUGIN_H
#define VT27_API_PLUGIN_H

#include "base.h"
#include "sp_suites.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Fields in the order the host lays them out; owned by the host for the length of the call. */
typedef struct PluginMessage {
  int32_t checkWord;             /* not read by plug-ins */
  PluginRef pluginRef;           /* names this plug-in in resource, dialog and filter calls */
  void* globalsSlot;             /* the host keeps the plug-in's globals here while unloaded */
  const BasicSuite* basicSuite;  /* acquires and releases suites; compares strings */
} PluginMessage;

/* Messages whose caller is "AI Filter". */
typedef struct FilterMessage {
  PluginMessage base;
  FilterHandle filterHandle;  /* the filter the message is for */
  MdHandle* parameterHandle;  /* the host's slot for the filter's parameter record; *slot is
                                 null until the plug-in creates the record; never null itself */
} FilterMessage;

/* Caller and selector strings. */
#define kCallerInterface "SP Interface"
#define kCallerAccess "SP Access"
#define kCallerFilter "AI Filter"
#define kCallerMenu "AI Menu"
#define kSelectorStartup "Startup"
#define kSelectorAbout "About"
#define kSelectorShutdown "Shutdown"
#define kSelectorUnload "Unload"
#define kSelectorReload "Reload"
#define kSelectorGetParameters "AI Get Parameters"
#define kSelectorGo "AI Go"
#define kSelectorMenuUpdate "AI Update"

/* The only export of a plug-in library. caller and selector are owned by the host; message
 * points to a PluginMessage (a FilterMessage when the caller is "AI Filter"). Never throws. */
typedef Status(API_CALL* PluginMainProc)(const char* caller, const char* selector, void* message);

#define kPluginEntryName "PluginMain"

#ifdef __cplusplus
}
#endif
#endif
