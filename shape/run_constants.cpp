/*
 * Turns the record's percentages and degrees into the per-run values used for every shape.
 * Percentages are divided by 100, every angle except the core handle angle becomes radians, and
 * the four link switches make a group share its first factor.
 */
#include "shape/run_constants.h"

namespace shape {

RunConstants ComputeRunConstants(const ShapeParams& p) {
  RunConstants c;
  c.tOuter = p.outerInterpolation / 100.0f;
  c.tCore = p.coreInterpolation / 100.0f;
  c.theta0 = Radians(p.corePointAngle);
  c.kappaIn = Radians(p.outerInHandleAngle);
  c.kappaOut = Radians(p.outerOutHandleAngle);
  // The only angle kept in degrees.
  c.delta = p.coreHandleAngle;

  const float coreScales[4] = {p.coreRadiusScale1, p.coreRadiusScale2, p.coreRadiusScale3,
                               p.coreRadiusScale4};
  const float outerScales[4] = {p.outerRadiusScale1, p.outerRadiusScale2, p.outerRadiusScale3,
                                p.outerRadiusScale4};
  const float coreIn[4] = {p.coreInDirection1, p.coreInDirection2, p.coreInDirection3,
                           p.coreInDirection4};
  const float coreOut[4] = {p.coreOutDirection1, p.coreOutDirection2, p.coreOutDirection3,
                            p.coreOutDirection4};
  const float outerIn[4] = {p.outerInDirection1, p.outerInDirection2, p.outerInDirection3,
                            p.outerInDirection4};
  const float outerOut[4] = {p.outerOutDirection1, p.outerOutDirection2, p.outerOutDirection3,
                             p.outerOutDirection4};
  // A link makes every factor of its group the first point's (the in factor, for directions).
  for (int k = 0; k < 4; ++k) {
    // Example: with linkCoreRadii on and coreRadiusScale1 = 200, every g[k] is 2.0 whatever the
    // other three scales hold.
    c.g[k] = (p.linkCoreRadii ? coreScales[0] : coreScales[k]) * 0.01f;
    c.f[k] = (p.linkOuterRadii ? outerScales[0] : outerScales[k]) * 0.01f;
    c.mIn[k] = (p.linkCoreDirections ? coreIn[0] : coreIn[k]) * 0.01f;
    c.mOut[k] = (p.linkCoreDirections ? coreIn[0] : coreOut[k]) * 0.01f;
    c.aIn[k] = (p.linkOuterDirections ? outerIn[0] : outerIn[k]) * 0.01f;
    c.aOut[k] = (p.linkOuterDirections ? outerIn[0] : outerOut[k]) * 0.01f;
  }
  c.create = {p.createOuter1 != 0, p.createOuter2 != 0, p.createOuter3 != 0,
              p.createOuter4 != 0, p.createCore1 != 0,  p.createCore2 != 0,
              p.createCore3 != 0,  p.createCore4 != 0};
  c.baseAngle = Radians(p.rotation);
  // Example: scaleX = 50 gives sx = 0.5.
  c.sx = p.scaleX / 100.0f;
  c.sy = p.scaleY / 100.0f;
  return c;
}

}  // namespace shape
