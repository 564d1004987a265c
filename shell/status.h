// Propagating the first failing status: `VT27_TRY(call);` returns the call's status from the
// enclosing function when it is not 0.
#pragma once

#include "api/base.h"

#define VT27_TRY(expression)                          \
  do {                                                \
    if (const Status vt27Status_ = (expression)) {    \
      return vt27Status_;                             \
    }                                                 \
  } while (false)
