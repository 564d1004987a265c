// The settings record of the shape filter, kept by the host as 388 raw bytes between
// invocations: 97 little-endian 32-bit words (reals, integers and booleans), no padding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "shell/record_fields.h"

namespace shape {

// Fields follow the stored bytes exactly, each 4 bytes wide, so no padding appears and word n sits
// at byte 4n. Moving, inserting or widening a field shifts every later offset, and records the
// host already kept would then be read into the wrong fields. Tumble writes 1 or 0 into the twelve
// "(R)" switches it sets.
struct ShapeParams {
  std::int32_t newLayer;
  std::int32_t linkCoreRadii;
  std::int32_t linkOuterRadii;
  std::int32_t linkCoreDirections;
  std::int32_t linkOuterDirections;
  std::int32_t randomJitterCenter;
  std::int32_t randomJitterScaling;
  std::int32_t randomJitterFill;
  std::int32_t randomJitterStroke;
  std::int32_t randomJitterWeight;
  std::int32_t randomWarp;
  std::int32_t randomCorner;
  std::int32_t symbolize;
  std::int32_t randomScaling;
  std::int32_t randomStyle;
  std::int32_t randomOpacity;
  std::int32_t randomWeight;
  std::int32_t randomCreatePoints;
  std::int32_t randomAngle;
  std::int32_t randomStroke;
  std::int32_t randomFillSwatch;
  std::int32_t preview;
  std::int32_t randomFill;
  std::int32_t randomCoreRadius;
  std::int32_t randomOuterRadius;
  std::int32_t dropShadow;
  std::int32_t halfShadow;
  // When nonzero, MakeSketchCopies gives each of a segment's six coordinates its own random sign
  // and fraction of the copy's shift instead of the whole shift.
  std::int32_t randomSketchShift;
  // When nonzero, a copy's stroke width is a random fraction of sketchWeight / 10 instead of all
  // of it.
  std::int32_t randomSketchWeight;
  std::int32_t randomShadowAngle;
  std::int32_t randomShadowScale;
  std::int32_t randomShadowOpacity;
  // Number of sketch copies made above all art; 0 or a negative value makes none.
  std::int32_t sketchRepeats;
  std::int32_t currentPage;
  // 0 black, 1 unchanged, 2 random, 3 random swatch, 4 scaled by 0.8, 7 from the last segment's
  // shifts, 8 to 11 also set the opacity; a value without a case leaves the colour as it is.
  std::int32_t sketchColorMode;
  float viewZoom;
  // Stroke width of sketch copies times ten: 10 gives width 1.
  float sketchWeight;
  // Largest shift of a sketch copy on each axis: each axis draws Rnd() times sketchShift with a
  // random sign, so 20 with r = 0.25 shifts by 5 either way. Zero leaves copies in place and makes
  // colour mode 7 black.
  float sketchShift;
  // Both interpolations reset to 0. Tumble draws them as 200 r1 - 100 r2, within -100 to 200.
  // Buttons 177 (outer) and 176 (core) set -100 + 0.2 x, x being the artwork coordinate under the
  // mouse.
  float outerInterpolation;
  float coreInterpolation;
  // All eight radius scales reset to 100; Tumble, 30 times in 100, redraws every one as
  // Spread(40), within 60 to 140.
  float coreRadiusScale1;
  float coreRadiusScale2;
  float coreRadiusScale3;
  float coreRadiusScale4;
  float outerRadiusScale1;
  float outerRadiusScale2;
  float outerRadiusScale3;
  float outerRadiusScale4;
  // Reset to 33 and held to -90..90 after Tweak, Jitter and Boost; button 173 sets -90 + 0.2 x, so
  // x = 450 gives 0.
  float outerOutHandleAngle;
  float coreHandleAngle;
  // Reset to 50 (outerRadius to 100). Both radii are held to -50..200 and take the mouse's x
  // directly from buttons 170 and 171. Tweak draws 200 r - 20, so r = 0.5 gives 80.
  float coreRadius;
  float outerRadius;
  // Reset to 45 and held to 0..90; button 174 sets -180 + 0.2 x, so x = 1125 gives 45.
  float corePointAngle;
  float outerInHandleAngle;
  float rotation;
  // The centre has no listed default; FillShapeDefaults puts centerX 200 points left of the given
  // horizontal centre.
  float centerX;
  float centerY;
  // Both reset to 100; Tumble, 40 times in 100, draws each as Spread(20), within 80 to 120.
  float scaleX;
  float scaleY;
  // The sixteen direction factors reset to 100; Tumble, 30 times in 100, redraws every one as
  // Spread(40).
  float outerInDirection1;
  float outerOutDirection1;
  float outerInDirection2;
  float outerOutDirection2;
  float outerInDirection3;
  float outerOutDirection3;
  float outerInDirection4;
  float outerOutDirection4;
  float coreInDirection1;
  float coreOutDirection1;
  float coreInDirection2;
  float coreOutDirection2;
  float coreInDirection3;
  float coreOutDirection3;
  float coreInDirection4;
  float coreOutDirection4;
  std::int32_t placementMode;
  // Reset to 1; Tumble, 20 times in 100, sets 1 plus the truncation of 20 r, so r = 0.37 gives 8.
  std::int32_t shapeCount;
  std::int32_t presetIndex;
  std::int32_t outerInterpolationTarget;
  std::int32_t coreInterpolationTarget;
  std::int32_t outerHandlesAtCenter;
  std::int32_t createOuter1;
  std::int32_t createOuter2;
  std::int32_t createOuter3;
  std::int32_t createOuter4;
  std::int32_t createCore1;
  std::int32_t createCore2;
  std::int32_t createCore3;
  std::int32_t createCore4;
  std::int32_t coreHandlesAtCenter;
  // The shell finds these two flags through the byte offsets FilterDescription holds, not by name;
  // ResetGeometry clears previewActive.
  std::int32_t runFromGo;
  std::int32_t previewActive;
  // SaveWindow writes this rectangle only when the toolkit returns it. RestoreWindow uses it only
  // while boundsSaved is nonzero, and then only its position survives the resize.
  std::int32_t savedBoundsLeft;
  std::int32_t savedBoundsTop;
  std::int32_t savedBoundsRight;
  std::int32_t savedBoundsBottom;
  std::int32_t boundsSaved;
};

// The size is 97 words of 4 bytes. Each offset assert pins a field to 4 times its index, so a
// reordering or resize stops the build; viewZoom, for example, is word 35 at byte 140.
static_assert(sizeof(ShapeParams) == 388);
static_assert(offsetof(ShapeParams, newLayer) == 0);
static_assert(offsetof(ShapeParams, linkCoreRadii) == 4);
static_assert(offsetof(ShapeParams, linkOuterRadii) == 8);
static_assert(offsetof(ShapeParams, linkCoreDirections) == 12);
static_assert(offsetof(ShapeParams, linkOuterDirections) == 16);
static_assert(offsetof(ShapeParams, randomJitterCenter) == 20);
static_assert(offsetof(ShapeParams, randomJitterScaling) == 24);
static_assert(offsetof(ShapeParams, randomJitterFill) == 28);
static_assert(offsetof(ShapeParams, randomJitterStroke) == 32);
static_assert(offsetof(ShapeParams, randomJitterWeight) == 36);
static_assert(offsetof(ShapeParams, randomWarp) == 40);
static_assert(offsetof(ShapeParams, randomCorner) == 44);
static_assert(offsetof(ShapeParams, symbolize) == 48);
static_assert(offsetof(ShapeParams, randomScaling) == 52);
static_assert(offsetof(ShapeParams, randomStyle) == 56);
static_assert(offsetof(ShapeParams, randomOpacity) == 60);
static_assert(offsetof(ShapeParams, randomWeight) == 64);
static_assert(offsetof(ShapeParams, randomCreatePoints) == 68);
static_assert(offsetof(ShapeParams, randomAngle) == 72);
static_assert(offsetof(ShapeParams, randomStroke) == 76);
static_assert(offsetof(ShapeParams, randomFillSwatch) == 80);
static_assert(offsetof(ShapeParams, preview) == 84);
static_assert(offsetof(ShapeParams, randomFill) == 88);
static_assert(offsetof(ShapeParams, randomCoreRadius) == 92);
static_assert(offsetof(ShapeParams, randomOuterRadius) == 96);
static_assert(offsetof(ShapeParams, dropShadow) == 100);
static_assert(offsetof(ShapeParams, halfShadow) == 104);
static_assert(offsetof(ShapeParams, randomSketchShift) == 108);
static_assert(offsetof(ShapeParams, randomSketchWeight) == 112);
static_assert(offsetof(ShapeParams, randomShadowAngle) == 116);
static_assert(offsetof(ShapeParams, randomShadowScale) == 120);
static_assert(offsetof(ShapeParams, randomShadowOpacity) == 124);
static_assert(offsetof(ShapeParams, sketchRepeats) == 128);
static_assert(offsetof(ShapeParams, currentPage) == 132);
static_assert(offsetof(ShapeParams, sketchColorMode) == 136);
static_assert(offsetof(ShapeParams, viewZoom) == 140);
static_assert(offsetof(ShapeParams, sketchWeight) == 144);
static_assert(offsetof(ShapeParams, sketchShift) == 148);
static_assert(offsetof(ShapeParams, outerInterpolation) == 152);
static_assert(offsetof(ShapeParams, coreInterpolation) == 156);
static_assert(offsetof(ShapeParams, coreRadiusScale1) == 160);
static_assert(offsetof(ShapeParams, coreRadiusScale2) == 164);
static_assert(offsetof(ShapeParams, coreRadiusScale3) == 168);
static_assert(offsetof(ShapeParams, coreRadiusScale4) == 172);
static_assert(offsetof(ShapeParams, outerRadiusScale1) == 176);
static_assert(offsetof(ShapeParams, outerRadiusScale2) == 180);
static_assert(offsetof(ShapeParams, outerRadiusScale3) == 184);
static_assert(offsetof(ShapeParams, outerRadiusScale4) == 188);
static_assert(offsetof(ShapeParams, outerOutHandleAngle) == 192);
static_assert(offsetof(ShapeParams, coreHandleAngle) == 196);
static_assert(offsetof(ShapeParams, coreRadius) == 200);
static_assert(offsetof(ShapeParams, outerRadius) == 204);
static_assert(offsetof(ShapeParams, corePointAngle) == 208);
static_assert(offsetof(ShapeParams, outerInHandleAngle) == 212);
static_assert(offsetof(ShapeParams, rotation) == 216);
static_assert(offsetof(ShapeParams, centerX) == 220);
static_assert(offsetof(ShapeParams, centerY) == 224);
static_assert(offsetof(ShapeParams, scaleX) == 228);
static_assert(offsetof(ShapeParams, scaleY) == 232);
static_assert(offsetof(ShapeParams, outerInDirection1) == 236);
static_assert(offsetof(ShapeParams, outerOutDirection1) == 240);
static_assert(offsetof(ShapeParams, outerInDirection2) == 244);
static_assert(offsetof(ShapeParams, outerOutDirection2) == 248);
static_assert(offsetof(ShapeParams, outerInDirection3) == 252);
static_assert(offsetof(ShapeParams, outerOutDirection3) == 256);
static_assert(offsetof(ShapeParams, outerInDirection4) == 260);
static_assert(offsetof(ShapeParams, outerOutDirection4) == 264);
static_assert(offsetof(ShapeParams, coreInDirection1) == 268);
static_assert(offsetof(ShapeParams, coreOutDirection1) == 272);
static_assert(offsetof(ShapeParams, coreInDirection2) == 276);
static_assert(offsetof(ShapeParams, coreOutDirection2) == 280);
static_assert(offsetof(ShapeParams, coreInDirection3) == 284);
static_assert(offsetof(ShapeParams, coreOutDirection3) == 288);
static_assert(offsetof(ShapeParams, coreInDirection4) == 292);
static_assert(offsetof(ShapeParams, coreOutDirection4) == 296);
static_assert(offsetof(ShapeParams, placementMode) == 300);
static_assert(offsetof(ShapeParams, shapeCount) == 304);
static_assert(offsetof(ShapeParams, presetIndex) == 308);
static_assert(offsetof(ShapeParams, outerInterpolationTarget) == 312);
static_assert(offsetof(ShapeParams, coreInterpolationTarget) == 316);
static_assert(offsetof(ShapeParams, outerHandlesAtCenter) == 320);
static_assert(offsetof(ShapeParams, createOuter1) == 324);
static_assert(offsetof(ShapeParams, createOuter2) == 328);
static_assert(offsetof(ShapeParams, createOuter3) == 332);
static_assert(offsetof(ShapeParams, createOuter4) == 336);
static_assert(offsetof(ShapeParams, createCore1) == 340);
static_assert(offsetof(ShapeParams, createCore2) == 344);
static_assert(offsetof(ShapeParams, createCore3) == 348);
static_assert(offsetof(ShapeParams, createCore4) == 352);
static_assert(offsetof(ShapeParams, coreHandlesAtCenter) == 356);
static_assert(offsetof(ShapeParams, runFromGo) == 360);
static_assert(offsetof(ShapeParams, previewActive) == 364);
static_assert(offsetof(ShapeParams, savedBoundsLeft) == 368);
static_assert(offsetof(ShapeParams, savedBoundsTop) == 372);
static_assert(offsetof(ShapeParams, savedBoundsRight) == 376);
static_assert(offsetof(ShapeParams, savedBoundsBottom) == 380);
static_assert(offsetof(ShapeParams, boundsSaved) == 384);

// Every field with its offset, kind and new-record default (the centre has none: it comes
// from the document view).
std::span<const shell::FieldInfo> ShapeParamsFields();

// The defaults of a new record, with the shape centre 200 points left of centreH.
void FillShapeDefaults(ShapeParams& params, float centreH, float centreV);

}  // namespace shape
