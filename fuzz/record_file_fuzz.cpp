// The record file reader: any bytes as a JSON record of either filter, and any bytes as a raw
// record. A JSON record either reads or is refused with RecordError; whatever reads, and every
// raw record, writes back as JSON that reads back bit for bit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "app/filters.h"
#include "app/record_file.h"

namespace {

void RoundTrip(const std::vector<unsigned char>& record, const app::RecordLayout& layout) {
  const std::string json = app::RecordToJson(record, layout);
  if (app::RecordFromJson(json, layout, "written record") != record) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const app::FilterInfo* filter : {&app::Contoura(), &app::Morfle()}) {
    const app::RecordLayout& layout = filter->layout;
    try {
      RoundTrip(app::RecordFromJson(text, layout, "fuzzed record"), layout);
    } catch (const app::RecordError&) {
    }
    if (size >= layout.size) RoundTrip({data, data + layout.size}, layout);
  }
  return 0;
}
