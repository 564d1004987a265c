// Values computed once per engine run from the record, and the values drawn anew per shape.
#pragma once

#include <array>

#include "api/records.h"
#include "shape/shape_params.h"

namespace shape {

inline constexpr float kPi = 3.14159265358979f;
inline float Radians(float degrees) { return degrees * kPi / 180.0f; }

// Indices of the eight create flags: outer 1 to 4, then core 1 to 4.
inline constexpr int kOuter = 0;
inline constexpr int kCore = 4;

struct RunConstants {
  float tOuter, tCore;            // interpolation amounts (1 = on the target)
  float theta0;                   // core point angle, radians
  float kappaIn, kappaOut;        // outer handle angles, radians
  float delta;                    // core handle angle, degrees
  std::array<float, 4> g, f;      // core and outer radius factors
  std::array<float, 4> mIn, mOut; // core direction factors
  std::array<float, 4> aIn, aOut; // outer direction factors
  std::array<bool, 8> create;     // outer 1-4, core 1-4
  float baseAngle;                // rotation, radians
  float sx, sy;                   // scale factors
};

RunConstants ComputeRunConstants(const ShapeParams& p);

// One shape's drawn values and placement.
struct ShapeValues {
  float rc, ro;                 // core and outer radius
  std::array<float, 4> theta;   // core point angles, radians
  std::array<bool, 8> create;
  RealPoint centre;             // M
  RealPoint outerTarget, coreTarget;
};

}  // namespace shape
