// A document view: which artwork point sits at the centre of the window, and the zoom.
#pragma once

#include "api/records.h"

namespace host {

struct DocumentView {
  RealPoint centre{306.0f, 396.0f};
  float zoom = 1.0f;
  int widthPixels = 1024, heightPixels = 768;

  // View pixels run right and down from the window's top-left corner; artwork y runs up.
  RealPoint ViewToArtwork(IntPoint p) const {
    return {centre.h + static_cast<float>(p.h - widthPixels / 2) / zoom,
            centre.v - static_cast<float>(p.v - heightPixels / 2) / zoom};
  }
};

}  // namespace host
