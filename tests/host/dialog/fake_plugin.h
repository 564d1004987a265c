// A stand-in for a filter plug-in: C-style procedures that build, read and answer a dialog
// only through the toolkit's suite tables, as a real plug-in does.
#pragma once

#include "api/dialog_suites.h"

namespace fake {

// Items of the filter dialog.
enum : int32_t {
  kOk = 1,
  kCancel = 2,
  kPreview = 3,      // check box
  kAngle = 4,        // spin edit, -90 to 90, 2 decimals
  kZoom = 5,         // spin edit, 1 to 500, 2 decimals, disabled at set-up
  kCount = 13,       // integer spin edit, 1 to 400
  kPlacement = 24,   // popup list, entries kPlacementTexts with ID = index
  kLabel = 40,       // static text
  kPageButton = 60,  // picture button: hides or shows kAngle and kLabel
  kHorizontal = 70,  // radio buttons
  kVertical = 71,
  kAbout = 80,       // push button: opens the About dialog from inside this one
  kPickButton = 90,  // picture button with a track procedure
};

inline constexpr int32_t kFilterDialogId = 16100;
inline constexpr int32_t kAboutDialogId = 16050;
inline constexpr const char* kFilterDialogName = "Fake Filter";
inline constexpr const char* kAboutDialogName = "About Dialog";
inline constexpr const char* kPlacementTexts[] = {" Center", " Anywhere", " Corner"};

// The filter's parameters; the dialog edits them through its user data.
struct Params {
  PluginRef plugin = nullptr;
  int32_t disableOk = 0;  // set-up disables OK, as the real filters do
  float angle = 12.5f;
  float zoom = 100.0f;
  int32_t count = 8;
  int32_t preview = 1;
  int32_t placement = 1;
  int32_t horizontal = 1;
  int32_t vertical = 0;
  int32_t valueChanges = 0;  // calls of the common notify procedure
  int32_t anglePageShown = 1;
  IntRect savedBounds = {0, 0, 0, 0};
  int32_t boundsSaved = 0;
  int32_t aboutResult = -1;
  int32_t trackModifiers = 0;
  IntPoint trackPoint = {0, 0};
  IntPoint currentPoint = {0, 0};
};

struct Suites {
  const AdmBasicSuite* basic;
  const AdmDialogSuite* dialog;
  const AdmItemSuite* item;
  const AdmListSuite* list;
  const AdmEntrySuite* entry;
  const AdmTrackerSuite* tracker;
};

// As the plug-in acquires its suites when it starts.
void UseSuites(const Suites& suites);

// Opens the filter dialog on params, as the filter's Get Parameters does; Modal's answer.
int32_t RunFilterDialog(Params& params);

// The filter dialog's set-up procedure.
Status API_CALL InitFilterDialog(DialogRef dialog);

}  // namespace fake
