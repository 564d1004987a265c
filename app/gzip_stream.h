// Writing compressed files (.svgz): a stream that deflates into gzip what is put out to it.
#pragma once

#include <ostream>
#include <streambuf>
#include <vector>

#include <zlib.h>

namespace app {

// Deflates what is put out to it into `out` as gzip data; Finish() ends the data. Throws
// std::runtime_error when zlib fails (out's own failures are out's: see its exceptions()).
class GzipBuffer : public std::streambuf {
 public:
  explicit GzipBuffer(std::ostream& out);
  ~GzipBuffer() override;
  GzipBuffer(const GzipBuffer&) = delete;
  GzipBuffer& operator=(const GzipBuffer&) = delete;

  void Finish();

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  // Deflates the buffered input with `flush` (Z_NO_FLUSH or Z_FINISH) into out.
  void Deflate(int flush);

  std::ostream& out_;
  z_stream stream_{};
  std::vector<char> input_, output_;
  bool finished_ = false;
};

// Streams what `write` puts out to out, deflated as gzip data.
template <typename Write>
void WriteGzip(std::ostream& out, Write&& write) {
  GzipBuffer buffer(out);
  std::ostream compressed(&buffer);
  compressed.exceptions(std::ios::badbit);
  write(compressed);
  compressed.flush();
  buffer.Finish();
}

}  // namespace app
