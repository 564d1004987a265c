/*
 * Inflates gzip data with zlib. Input is fed in pieces of at most UINT_MAX bytes, because avail_in
 * is a uInt, and output is drained through a 64 KiB buffer on the stack. The End guard releases
 * the zlib stream on every exit, thrown errors included.
 */
#include "host/input/svg_gzip.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

#include "host/input/svg_diagnostics.h"

namespace host::svg {

bool IsGzip(std::string_view data) {
  return data.size() >= 2 && static_cast<unsigned char>(data[0]) == 0x1f &&
         static_cast<unsigned char>(data[1]) == 0x8b;
}

std::string Inflate(std::string_view data, std::size_t maxBytes) {
  z_stream stream{};
  // 15 window bits, +16: gzip framing only.
  if (inflateInit2(&stream, 15 + 16) != Z_OK) throw SvgError("cannot inflate the compressed drawing");
  // Its destructor runs inflateEnd whether the loop finishes or throws.
  struct End {
    z_stream& stream;
    ~End() { inflateEnd(&stream); }
  } end{stream};
  std::string out;
  char piece[1 << 16];
  int status = Z_OK;
  std::size_t offered = 0;
  while (status != Z_STREAM_END) {
    if (stream.avail_in == 0 && offered < data.size()) {
      const std::size_t n = std::min<std::size_t>(data.size() - offered, UINT_MAX);
      stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data() + offered));
      stream.avail_in = static_cast<uInt>(n);
      offered += n;
    }
    stream.next_out = reinterpret_cast<Bytef*>(piece);
    stream.avail_out = sizeof piece;
    status = inflate(&stream, Z_NO_FLUSH);
    // Z_BUF_ERROR with input still pending is tolerated. With all input used, it means the data
    // ended before the gzip stream did.
    if (status != Z_OK && status != Z_STREAM_END && !(status == Z_BUF_ERROR && stream.avail_in > 0))
      throw SvgError(status == Z_BUF_ERROR ? "the compressed drawing is cut short"
                                           : "the compressed drawing is damaged (not valid gzip data)");
    out.append(piece, sizeof piece - stream.avail_out);
    // The bound is checked after each piece, so at most one 64 KiB piece past maxBytes is ever
    // held.
    if (out.size() > maxBytes)
      throw SvgError("the compressed drawing inflates to more than " + std::to_string(maxBytes >> 20) +
                     " MiB; refused");
  }
  return out;
}

}  // namespace host::svg
