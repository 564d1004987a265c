/*
 * Holds the shape dialog's fixed layout: one constant table of item rows, plus the choice lists of
 * its five popups. Each row gives an item's id, kind and rectangle, the ShapeParams member it
 * edits through a pointer to member, its range, its notify handler and how it is kept in step. The
 * constexpr builders set only the designated fields that their kind uses and leave the rest at
 * their defaults. DialogItems and DialogPopups hand the tables out as spans, and FindItemRow looks
 * a row up by id.
 */
#include "shape/dialog_items.h"

#include <algorithm>
#include <array>

#include "shape/presets.h"

namespace shape {

namespace {

using P = ShapeParams;

// Defaults to Handler::kCommon and Sync::kEveryWrite; the zoom spin, item 50, is the only row that
// overrides both, with kZoom and kNone.
constexpr ItemRow RealSpin(std::int32_t id, IntRect rect, float P::*field, float min, float max,
                           Handler handler = Handler::kCommon, Sync sync = Sync::kEveryWrite) {
  return {.id = id, .kind = ItemKind::kRealSpin, .rect = rect, .real = field, .min = min,
          .max = max, .handler = handler, .sync = sync};
}

// Like RealSpin, but it sets SpinOrder::kValueFirst and has no default sync. Items 51 and 52 pass
// kFullWrite and items 46 and 47 pass kEveryWrite, so two rows of the same kind can be kept in
// step differently.
constexpr ItemRow ValueFirstSpin(std::int32_t id, IntRect rect, float P::*field, float min,
                                 float max, Sync sync) {
  return {.id = id, .kind = ItemKind::kRealSpin, .rect = rect, .real = field, .min = min,
          .max = max, .handler = Handler::kCommon, .sync = sync, .order = SpinOrder::kValueFirst};
}

// Whole spins edit an int32 member but share the float min and max fields of real spins, so
// shapeCount's 1 to 400 is stored as 1.0f to 400.0f, exact at these sizes. The handler and sync
// are fixed, with no parameters to change them.
constexpr ItemRow WholeSpin(std::int32_t id, IntRect rect, std::int32_t P::*field,
                            std::int32_t min, std::int32_t max) {
  return {.id = id, .kind = ItemKind::kWholeSpin, .rect = rect, .whole = field,
          .min = static_cast<float>(min), .max = static_cast<float>(max),
          .handler = Handler::kCommon, .sync = Sync::kEveryWrite};
}

// Labels set only id, rect and text; field, range, handler and sync keep their defaults.
constexpr ItemRow Label(std::int32_t id, IntRect rect, const char* text) {
  return {.id = id, .kind = ItemKind::kLabel, .rect = rect, .text = text};
}

// Popups default to kFullWrite rather than the kEveryWrite of spins and checks. The preset popup,
// 65, takes its own handler and kNone, popup 24 takes no handler, and 49, 53 and 54 keep both
// defaults.
constexpr ItemRow Popup(std::int32_t id, IntRect rect, std::int32_t P::*field,
                        Handler handler = Handler::kCommon, Sync sync = Sync::kFullWrite) {
  return {.id = id, .kind = ItemKind::kPopup, .rect = rect, .whole = field, .handler = handler,
          .sync = sync};
}

// A button binds no field, so its action comes only from its handler. Tweak, Jitter and Boost
// share kVariation, Shuffle uses the common notify, and Cancel has none.
constexpr ItemRow Button(std::int32_t id, IntRect rect, const char* text, Handler handler) {
  return {.id = id, .kind = ItemKind::kButton, .rect = rect, .text = text, .handler = handler};
}

// Checks edit an int32 member with the common handler; only Preview, item 3, picks a sync other
// than kEveryWrite, namely kPreview.
constexpr ItemRow Check(std::int32_t id, IntRect rect, std::int32_t P::*field, const char* text,
                        Sync sync = Sync::kEveryWrite) {
  return {.id = id, .kind = ItemKind::kCheck, .rect = rect, .whole = field, .text = text,
          .handler = Handler::kCommon, .sync = sync};
}

// Pictures bind no field. Items 100 to 104 use kPageSwitch and sit above the labels 105 to 109.
// Items 170 to 177 use kValueTrack and lie just right of spins 4, 5, 8, 9, 10, 11, 52 and 51 in
// turn, each at the same height as its spin.
constexpr ItemRow Picture(std::int32_t id, IntRect rect, Handler handler) {
  return {.id = id, .kind = ItemKind::kPicture, .rect = rect, .handler = handler};
}

// Which page shows each item is the page table's business (dialog_pages.cpp).
constexpr auto kItems = std::to_array<ItemRow>({
    RealSpin(4, {200, 60, 260, 80}, &P::coreRadius, -500, 1500),
    RealSpin(5, {200, 82, 260, 102}, &P::outerRadius, -500, 1500),
    RealSpin(8, {200, 104, 260, 124}, &P::outerInHandleAngle, -90, 90),
    RealSpin(9, {200, 126, 260, 146}, &P::outerOutHandleAngle, -90, 90),
    RealSpin(10, {200, 148, 260, 168}, &P::corePointAngle, -180, 180),
    RealSpin(11, {200, 170, 260, 190}, &P::coreHandleAngle, -89, 89),
    RealSpin(50, {380, 330, 440, 350}, &P::viewZoom, 1, 500, Handler::kZoom, Sync::kNone),
    RealSpin(16, {10, 130, 70, 150}, &P::coreRadiusScale1, -1500, 1500),
    RealSpin(17, {10, 152, 70, 172}, &P::coreRadiusScale2, -1500, 1500),
    RealSpin(18, {10, 174, 70, 194}, &P::coreRadiusScale3, -1500, 1500),
    RealSpin(19, {10, 196, 70, 216}, &P::coreRadiusScale4, -1500, 1500),
    RealSpin(20, {150, 130, 210, 150}, &P::outerRadiusScale1, -1500, 1500),
    RealSpin(21, {150, 152, 210, 172}, &P::outerRadiusScale2, -1500, 1500),
    RealSpin(22, {150, 174, 210, 194}, &P::outerRadiusScale3, -1500, 1500),
    RealSpin(23, {150, 196, 210, 216}, &P::outerRadiusScale4, -1500, 1500),
    ValueFirstSpin(52, {200, 250, 260, 270}, &P::coreInterpolation, -1000, 1000, Sync::kFullWrite),
    ValueFirstSpin(51, {200, 280, 260, 300}, &P::outerInterpolation, -1000, 1000, Sync::kFullWrite),
    RealSpin(30, {10, 80, 70, 100}, &P::coreInDirection1, -1500, 1500),
    RealSpin(31, {10, 102, 70, 122}, &P::coreOutDirection1, -1500, 1500),
    RealSpin(32, {10, 124, 70, 144}, &P::coreInDirection2, -1500, 1500),
    RealSpin(33, {10, 146, 70, 166}, &P::coreOutDirection2, -1500, 1500),
    RealSpin(34, {80, 80, 140, 100}, &P::coreInDirection3, -1500, 1500),
    RealSpin(35, {80, 102, 140, 122}, &P::coreOutDirection3, -1500, 1500),
    RealSpin(36, {80, 124, 140, 144}, &P::coreInDirection4, -1500, 1500),
    RealSpin(37, {80, 146, 140, 166}, &P::coreOutDirection4, -1500, 1500),
    RealSpin(38, {150, 80, 210, 100}, &P::outerInDirection1, -1500, 1500),
    RealSpin(39, {150, 102, 210, 122}, &P::outerOutDirection1, -1500, 1500),
    RealSpin(40, {150, 124, 210, 144}, &P::outerInDirection2, -1500, 1500),
    RealSpin(41, {150, 146, 210, 166}, &P::outerOutDirection2, -1500, 1500),
    RealSpin(42, {220, 80, 280, 100}, &P::outerInDirection3, -1500, 1500),
    RealSpin(43, {220, 102, 280, 122}, &P::outerOutDirection3, -1500, 1500),
    RealSpin(44, {220, 124, 280, 144}, &P::outerInDirection4, -1500, 1500),
    RealSpin(45, {220, 146, 280, 166}, &P::outerOutDirection4, -1500, 1500),
    RealSpin(6, {200, 90, 260, 110}, &P::centerX, -5000, 5000),
    RealSpin(7, {200, 112, 260, 132}, &P::centerY, -5000, 5000),
    RealSpin(12, {200, 134, 260, 154}, &P::rotation, -5000, 5000),
    RealSpin(14, {200, 156, 260, 176}, &P::scaleX, -500, 500),
    RealSpin(15, {200, 178, 260, 198}, &P::scaleY, -500, 500),
    WholeSpin(13, {200, 200, 260, 220}, &P::shapeCount, 1, 400),
    ValueFirstSpin(47, {200, 250, 260, 270}, &P::sketchWeight, 0, 400, Sync::kEveryWrite),
    ValueFirstSpin(46, {200, 272, 260, 292}, &P::sketchShift, 0, 200, Sync::kEveryWrite),
    WholeSpin(48, {200, 294, 260, 314}, &P::sketchRepeats, 0, 60),
    Label(70, {10, 60, 190, 80}, "Shape core radius (p)"),
    Label(71, {10, 82, 190, 102}, "Shape outer radius (p)"),
    Label(73, {10, 114, 190, 134}, "Shape curvature"),
    Label(74, {10, 158, 190, 178}, "Points movement (p)"),
    Label(72, {10, 100, 190, 120}, "Shape center (p)"),
    Label(76, {10, 134, 190, 154}, "Angle (o)"),
    Label(75, {10, 166, 190, 186}, "Scaling (%)"),
    Label(77, {10, 200, 190, 220}, "Number of shapes"),
    Label(79, {10, 250, 178, 270}, "Sketch weight (/10p)"),
    Label(78, {10, 272, 178, 292}, "Sketch shift (p)"),
    Label(90, {10, 294, 178, 314}, "Sketch repeats"),
    Popup(65, {360, 242, 440, 262}, &P::presetIndex, Handler::kPreset, Sync::kNone),
    Popup(24, {10, 60, 160, 80}, &P::placementMode, Handler::kNone),  // its notify comes with its list
    Popup(49, {10, 225, 160, 245}, &P::sketchColorMode),
    Popup(54, {10, 250, 160, 270}, &P::coreInterpolationTarget),
    Popup(53, {10, 280, 160, 300}, &P::outerInterpolationTarget),
    Button(1, {360, 10, 440, 30}, "OK", Handler::kOk),
    Button(2, {360, 40, 440, 60}, "Cancel", Handler::kNone),
    Button(60, {360, 70, 440, 90}, "Shuffle", Handler::kCommon),
    Button(61, {360, 100, 440, 120}, "Tumble", Handler::kTumble),
    Button(62, {360, 130, 440, 150}, "Tweak", Handler::kVariation),
    Button(63, {360, 160, 440, 180}, "Jitter", Handler::kVariation),
    Button(64, {360, 190, 440, 210}, "Boost", Handler::kVariation),
    Check(3, {360, 220, 440, 234}, &P::preview, "Preview", Sync::kPreview),
    Check(149, {10, 220, 115, 234}, &P::linkCoreRadii, "Link core"),
    Check(150, {150, 220, 265, 234}, &P::linkOuterRadii, "Link outer"),
    Check(151, {30, 180, 135, 200}, &P::linkCoreDirections, "Link core"),
    Check(152, {170, 180, 275, 200}, &P::linkOuterDirections, "Link outer"),
    Check(126, {10, 60, 115, 74}, &P::createCore1, "Core 1"),
    Check(127, {10, 77, 115, 91}, &P::createCore2, "Core 2"),
    Check(128, {10, 94, 115, 108}, &P::createCore3, "Core 3"),
    Check(129, {10, 111, 115, 125}, &P::createCore4, "Core 4"),
    Check(122, {150, 60, 255, 74}, &P::createOuter1, "Outer 1"),
    Check(123, {150, 77, 255, 91}, &P::createOuter2, "Outer 2"),
    Check(124, {150, 94, 255, 108}, &P::createOuter3, "Outer 3"),
    Check(125, {150, 111, 255, 125}, &P::createOuter4, "Outer 4"),
    Check(130, {10, 60, 138, 74}, &P::randomFill, "Fill (R)"),
    Check(131, {10, 77, 138, 91}, &P::randomFillSwatch, "Fill swatch(R)"),
    Check(132, {10, 94, 138, 108}, &P::randomStroke, "Stroke (R)"),
    Check(137, {10, 111, 138, 125}, &P::randomWeight, "Weight (R)"),
    Check(138, {10, 128, 138, 142}, &P::randomOpacity, "Opacity (R)"),
    Check(139, {10, 145, 138, 159}, &P::randomStyle, "Style (R)"),
    Check(133, {10, 162, 138, 176}, &P::randomCoreRadius, "Core radius(R)"),
    Check(134, {10, 179, 138, 193}, &P::randomOuterRadius, "Outer radius(R)"),
    Check(142, {10, 196, 138, 210}, &P::randomCorner, "Corner (R)"),
    Check(136, {10, 213, 138, 227}, &P::randomCreatePoints, "Create points(R)"),
    Check(120, {10, 230, 138, 244}, &P::coreHandlesAtCenter, "Shape core"),
    Check(121, {10, 247, 138, 261}, &P::outerHandlesAtCenter, "Shape outer"),
    Check(160, {10, 264, 160, 278}, &P::dropShadow, "Drop shadow"),
    Check(156, {10, 281, 160, 295}, &P::randomShadowAngle, "Shadowangle(R)"),
    Check(157, {10, 298, 160, 312}, &P::randomShadowOpacity, "Shadowopacity(R)"),
    Check(158, {10, 315, 160, 329}, &P::halfShadow, "Half shadow"),
    Check(159, {10, 332, 160, 346}, &P::randomShadowScale, "Shadowscale(R)"),
    Check(153, {140, 60, 255, 74}, &P::newLayer, "New layer"),
    Check(141, {140, 77, 255, 91}, &P::symbolize, "Symbolize"),
    Check(143, {140, 94, 255, 108}, &P::randomWarp, "Warp (R)"),
    Check(140, {140, 111, 255, 125}, &P::randomScaling, "Scaling (R)"),
    Check(135, {140, 128, 255, 142}, &P::randomAngle, "Angle (R)"),
    Check(148, {140, 145, 255, 159}, &P::randomJitterScaling, "Jitter scaling(R)"),
    Check(147, {140, 162, 255, 176}, &P::randomJitterCenter, "Jitter center(R)"),
    Check(144, {140, 179, 255, 193}, &P::randomJitterFill, "Jitter fill (R)"),
    Check(145, {140, 196, 255, 210}, &P::randomJitterStroke, "Jitter stroke(R)"),
    Check(146, {140, 213, 255, 227}, &P::randomJitterWeight, "Jitter weight(R)"),
    Check(154, {140, 230, 270, 244}, &P::randomSketchShift, "Sketch shift(R)"),
    Check(155, {140, 247, 270, 261}, &P::randomSketchWeight, "Sketch weight(R)"),
    Picture(170, {270, 60, 290, 80}, Handler::kValueTrack),
    Picture(171, {270, 82, 290, 102}, Handler::kValueTrack),
    Picture(172, {270, 104, 290, 124}, Handler::kValueTrack),
    Picture(173, {270, 126, 290, 146}, Handler::kValueTrack),
    Picture(174, {270, 148, 290, 168}, Handler::kValueTrack),
    Picture(175, {270, 170, 290, 190}, Handler::kValueTrack),
    Picture(176, {270, 250, 290, 270}, Handler::kValueTrack),
    Picture(177, {270, 280, 290, 300}, Handler::kValueTrack),
    Picture(100, {10, 5, 60, 35}, Handler::kPageSwitch),
    Picture(101, {80, 5, 130, 35}, Handler::kPageSwitch),
    Picture(102, {150, 5, 200, 35}, Handler::kPageSwitch),
    Picture(103, {220, 5, 270, 35}, Handler::kPageSwitch),
    Picture(104, {290, 5, 340, 35}, Handler::kPageSwitch),
    Label(105, {10, 40, 79, 55}, "Shape"),
    Label(106, {80, 40, 149, 55}, "Points"),
    Label(107, {150, 40, 219, 55}, "Direction"),
    Label(108, {220, 40, 289, 55}, "Create"),
    Label(109, {290, 40, 360, 55}, "Settings"),
});

// The assertion pins the row count, so adding or dropping a row without changing it fails to
// compile. Rows on different pages may share a rectangle, such as 52 and 47 at {200, 250, 260,
// 270}, but ids must stay distinct, since FindItemRow stops at the first match.
static_assert(kItems.size() == 125);

// Six choices for popup 53. The first string carries the heading word "Outer" along with the first
// choice, while the other five read " Interpolation 00n" alone.
constexpr const char* kOuterTargets[] = {
    " Outer Interpolation 001", " Interpolation 002", " Interpolation 003",
    " Interpolation 004",       " Interpolation 005", " Interpolation 006"};

// Six choices for popup 54, laid out like kOuterTargets, with "Core" only in the first string.
constexpr const char* kCoreTargets[] = {
    " Core Interpolation 001", " Interpolation 002", " Interpolation 003",
    " Interpolation 004",      " Interpolation 005", " Interpolation 006"};

// Twelve choices for popup 49, in the order the popup lists them; as in the other lists, the first
// string also carries the heading text.
constexpr const char* kSketchColours[] = {
    " Sketch color options - Use black",
    " Use same color as original path",
    " Use random color",
    " Use random swatch color",
    " Reduced",
    " Random reduced",
    " Random black / color",
    " Use shift (otherwise black)",
    " Use black + random opacity",
    " Use random color + random opacity",
    " Reducing opacity",
    " Use white + random opacity"};

// Eight choices for popup 24, which is the only entry in kPopups whose flag is true.
constexpr const char* kPlacements[] = {
    " Place shape at user entered center position",
    " Place shape at center of document",
    " Place shape anywhere in document",
    " Bottom left corner",
    " Randomized horizontally (but use current vertical)",
    " Randomized vertically (but use current horizontal)",
    " Any document corner",
    " Place shape as frame"};

// In the order in which the set-up fills them.
const PopupRow kPopups[] = {
    {65, PresetNames(), false},
    {53, kOuterTargets, false},
    {54, kCoreTargets, false},
    {49, kSketchColours, false},
    {24, kPlacements, true},
};

}  // namespace

// The span views the static table, so it stays valid for the program's life and always has 125
// rows.
std::span<const ItemRow> DialogItems() { return kItems; }

// A linear search over the 125 rows; the first row with the id wins, and an id absent from the
// table, such as 0 or 25, gives nullptr.
const ItemRow* FindItemRow(std::int32_t id) {
  const auto row = std::find_if(kItems.begin(), kItems.end(),
                                [id](const ItemRow& candidate) { return candidate.id == id; });
  return row == kItems.end() ? nullptr : &*row;
}

// Five popups in set-up order, with presets first. The preset list is the only one taken from
// PresetNames() rather than a constant array in this file, which is why kPopups is const and not
// constexpr.
std::span<const PopupRow> DialogPopups() { return kPopups; }

}  // namespace shape
