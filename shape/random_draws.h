// The engine's random numbers: every draw is one call of the host's FloatRnd, in the order
// the algorithms give.
#pragma once

#include "api/records.h"
#include "shell/suite_slots.h"

namespace shape {

inline float Rnd() { return shell::randomSuite()->FloatRnd(); }

// A sign drawn as "-1 when r > 0.5, else +1".
inline float DrawSign() { return Rnd() > 0.5f ? -1.0f : 1.0f; }

// A sign drawn as "-1 when 10 x r > 5, else +1".
inline float DrawSignTimesTen() { return 10.0f * Rnd() > 5.0f ? -1.0f : 1.0f; }

// A point anywhere on a w x h page: x drawn first.
inline RealPoint RandomPagePoint(float w, float h) {
  const float x = Rnd() * w;
  return {x, Rnd() * h};
}

}  // namespace shape
