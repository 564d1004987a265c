/* Published names and versions of every suite a plug-in may acquire. */
#ifndef VT27_API_SUITE_NAMES_H
#define VT27_API_SUITE_NAMES_H

/* Each name and version pair below is what BasicSuite's AcquireSuite looks up; a name or version
   it does not know gives kStatusSuiteNotFound with the suite pointer untouched, so the two must be
   passed together. The Blocks suite allocates and frees plain memory blocks. */
#define kBlocksSuiteName "SP Blocks Suite"
#define kBlocksSuiteVersion 2
/* The Access suite is acquired but never called, so it is only required to be present. */
#define kAccessSuiteName "SP Access Suite"
#define kAccessSuiteVersion 3
/* The MdMemory suite makes and frees the relocatable handles that GetMatchingArt also returns. */
#define kMdMemorySuiteName "AI MdMemory Suite"
#define kMdMemorySuiteVersion 1
/* The Real Math suite is acquired but never called. */
#define kRealMathSuiteName "AI Real Math Suite"
#define kRealMathSuiteVersion 1
#define kArtSuiteName "AI Art Suite"
#define kArtSuiteVersion 9
#define kUserSuiteName "AI User Suite"
#define kUserSuiteVersion 5
#define kDocumentSuiteName "AI Document Suite"
#define kDocumentSuiteVersion 7
#define kDocumentViewSuiteName "AI Document View Suite"
#define kDocumentViewSuiteVersion 7
#define kUndoSuiteName "AI Undo Suite"
#define kUndoSuiteVersion 4
#define kMatchingArtSuiteName "AI Matching Art Suite"
#define kMatchingArtSuiteVersion 4
#define kPathSuiteName "AI Path Suite"
#define kPathSuiteVersion 4
#define kPathStyleSuiteName "AI Path Style Suite"
#define kPathStyleSuiteVersion 5
#define kRandomSuiteName "AI Random Suite"
#define kRandomSuiteVersion 3
/* The Tag suite is acquired but never called. */
#define kTagSuiteName "AI Tag Suite"
#define kTagSuiteVersion 2
#define kTransformArtSuiteName "AI Transform Art Suite"
#define kTransformArtSuiteVersion 1
#define kSwatchListSuiteName "AI Swatch List Suite"
#define kSwatchListSuiteVersion 4
#define kBlendStyleSuiteName "AI Blend Style Suite"
#define kBlendStyleSuiteVersion 2
#define kArtStyleSuiteName "AI Art Style Suite"
#define kArtStyleSuiteVersion 3
#define kSymbolSuiteName "AI Symbol Suite"
#define kSymbolSuiteVersion 1
/* The Envelope suite makes envelopes and sets their warp; "Expand" is played through the Action
   Manager suite instead. */
#define kEnvelopeSuiteName "AI Envelope Suite"
#define kEnvelopeSuiteVersion 1
#define kShapeConstructionSuiteName "AI Shape Construction Suite"
#define kShapeConstructionSuiteVersion 4
#define kActionManagerSuiteName "AI Action Manager Suite"
#define kActionManagerSuiteVersion 2
#define kLayerSuiteName "AI Layer Suite"
#define kLayerSuiteVersion 9
#define kMenuSuiteName "AI Menu Suite"
#define kMenuSuiteVersion 7
#define kFilterSuiteName "AI Filter Suite"
#define kFilterSuiteVersion 2
/* ADM suites drive the dialog toolkit; most of their operations only work while a dialog is open. */
#define kAdmBasicSuiteName "ADM Basic Suite"
#define kAdmBasicSuiteVersion 2
#define kAdmDialogSuiteName "ADM Dialog Suite"
#define kAdmDialogSuiteVersion 3
#define kAdmItemSuiteName "ADM Item Suite"
#define kAdmItemSuiteVersion 4
/* The Icon and Notifier suites are acquired but never called. */
#define kAdmIconSuiteName "ADM Icon Suite"
#define kAdmIconSuiteVersion 1
#define kAdmNotifierSuiteName "ADM Notifier Suite"
#define kAdmNotifierSuiteVersion 1
#define kAdmListSuiteName "ADM List Suite"
#define kAdmListSuiteVersion 1
#define kAdmEntrySuiteName "ADM Entry Suite"
#define kAdmEntrySuiteVersion 2
#define kAdmTrackerSuiteName "ADM Tracker Suite"
#define kAdmTrackerSuiteVersion 1

#endif
