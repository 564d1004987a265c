#include "host/document/document.h"

namespace host {

// The first view follows the page: centred on it at zoom 1.
void Document::SetPageSize(float width, float height) {
  pageWidth_ = width;
  pageHeight_ = height;
  views_.front().centre = {width / 2, height / 2};
}

}  // namespace host
