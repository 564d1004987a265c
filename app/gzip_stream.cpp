/*
 * GzipBuffer is a streambuf that gathers output in a 64 KiB buffer. When the buffer fills
 * (overflow) or the stream syncs, Deflate hands it to zlib and writes each compressed piece to the
 * target stream. Finish ends the gzip data only once, and WriteGzip wires a buffer, an ostream and
 * Finish together.
 */
#include "app/gzip_stream.h"

#include <stdexcept>

namespace app {

namespace {

// 65536 bytes, used for both the input and the output buffer.
constexpr std::size_t kPiece = std::size_t{1} << 16;

}  // namespace

GzipBuffer::GzipBuffer(std::ostream& out) : out_(out), input_(kPiece), output_(kPiece) {
  // 15 window bits, +16: gzip framing; 8: zlib's default memory level.
  if (deflateInit2(&stream_, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("cannot start compressing");
  // The whole input buffer is the put area, so overflow is called only once it is full.
  setp(input_.data(), input_.data() + input_.size());
}

// Releases zlib's state whether or not Finish ran.
GzipBuffer::~GzipBuffer() { deflateEnd(&stream_); }

// The full buffer is deflated first, which empties it, so the pending character fits.
GzipBuffer::int_type GzipBuffer::overflow(int_type c) {
  Deflate(Z_NO_FLUSH);
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

// Z_NO_FLUSH only hands the bytes to zlib, which may keep some until Finish.
int GzipBuffer::sync() {
  Deflate(Z_NO_FLUSH);
  return 0;
}

// A second call does nothing, so the gzip trailer is written once.
void GzipBuffer::Finish() {
  if (finished_) return;
  Deflate(Z_FINISH);
  finished_ = true;
  out_.flush();
}

void GzipBuffer::Deflate(int flush) {
  stream_.next_in = reinterpret_cast<Bytef*>(pbase());
  stream_.avail_in = static_cast<uInt>(pptr() - pbase());
  int status = Z_OK;
  do {
    stream_.next_out = reinterpret_cast<Bytef*>(output_.data());
    stream_.avail_out = static_cast<uInt>(output_.size());
    status = deflate(&stream_, flush);
    if (status == Z_STREAM_ERROR) throw std::runtime_error("cannot compress");
    out_.write(output_.data(), static_cast<std::streamsize>(output_.size() - stream_.avail_out));
  } while (stream_.avail_out == 0 || (flush == Z_FINISH && status != Z_STREAM_END));
  // All buffered input has been consumed by now, so the put area starts empty again.
  setp(input_.data(), input_.data() + input_.size());
}

}  // namespace app
