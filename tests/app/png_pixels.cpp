/*
 * Decodes a PNG file into 8-bit RGBA through libpng's simplified API, and counts the pixels that
 * differ between two decoded images. This lets tests compare rendered output against a reference
 * with a per-channel tolerance. ReadPng fills a Pixels; DifferingPixels checks the two sizes
 * first, then walks the rgba bytes four at a time.
 */
#include "png_pixels.h"

#include <png.h>

#include <cstdlib>

namespace app {

std::optional<Pixels> ReadPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // The begin call reads only the header. A missing or non-PNG file fails here and gives nullopt.
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  // Requesting RGBA makes libpng convert every input to four bytes per pixel, which
  // DifferingPixels depends on.
  image.format = PNG_FORMAT_RGBA;
  Pixels pixels{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  // PNG_IMAGE_SIZE uses the format set just above, so it must follow that assignment. A 10x10
  // image needs 400 bytes.
  pixels.rgba.resize(PNG_IMAGE_SIZE(image));
  // A row stride of 0 asks for tightly packed rows. On failure the image's resources are freed
  // before returning.
  if (!png_image_finish_read(&image, nullptr, pixels.rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return pixels;
}

// Equal sizes mean equal rgba lengths, so a single index serves both images. The break counts a
// pixel once: with tolerance 2 and channels off by 3 and 5, that pixel adds 1.
long DifferingPixels(const Pixels& a, const Pixels& b, int tolerance) {
  if (a.width != b.width || a.height != b.height) return -1;
  long differing = 0;
  for (std::size_t i = 0; i < a.rgba.size(); i += 4)
    for (std::size_t c = 0; c < 4; ++c)
      if (std::abs(int{a.rgba[i + c]} - int{b.rgba[i + c]}) > tolerance) {
        ++differing;
        break;
      }
  return differing;
}

}  // namespace app
