// The document view that the shape dialog works with: the front view, view 0.
#pragma once

#include "api/app_suites.h"

namespace shape {

// Null when the host has no view (or no view suite).
DocumentViewHandle CurrentView();

// The artwork point at the centre of the current view; the page origin when there is none,
// as for the centre of a new record.
RealPoint CurrentViewCentre();

}  // namespace shape
