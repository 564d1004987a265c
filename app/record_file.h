// The stored parameter record of a filter as the command line keeps it between runs: the raw
// bytes the host holds (any file name) or JSON with the record's field names (*.json).
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "shell/record_fields.h"

namespace app {

class RecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct RecordLayout {
  std::size_t size;
  std::span<const shell::FieldInfo> fields;
};

// Throws RecordError naming the file and the problem (missing, wrong size, bad JSON, unknown
// field, value of the wrong kind).
std::vector<unsigned char> ReadRecord(const std::string& path, const RecordLayout& layout);
// The record from JSON with field names, the fields it leaves out at their defaults; `what`
// names the source in the RecordError messages.
std::vector<unsigned char> RecordFromJson(std::string_view text, const RecordLayout& layout,
                                          const std::string& what);
void WriteRecord(const std::string& path, std::span<const unsigned char> record,
                 const RecordLayout& layout);

// Applies "FIELD=VALUE"; VALUE is a number, or true/false/on/off for switches. Throws
// RecordError naming the field or the value.
void SetField(std::span<unsigned char> record, const RecordLayout& layout,
              const std::string& assignment);

// The record as JSON with its field names.
std::string RecordToJson(std::span<const unsigned char> record, const RecordLayout& layout);

}  // namespace app
