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

// The most a JSON record file may hold: a full record with every field named takes a few
// kilobytes, so this leaves room for any spacing a person or a tool adds.
constexpr std::size_t kMaxJsonRecordBytes = 64 * 1024;

// True for the JSON form (*.json); any other name holds the raw bytes.
bool IsJsonRecordPath(const std::string& path);

// Reads a regular file only, and no more than a record can be: a raw file must hold exactly
// the record's size, a JSON file at most kMaxJsonRecordBytes. Throws RecordError naming the
// file and the problem (missing, not a regular file, wrong size, bad JSON, unknown field,
// value of the wrong kind).
//
// In JSON, a field takes its usual value (a number; true/false for a switch) or one of the
// forms RecordToJson writes for words that no number shows exactly: "inf", "-inf" and
// "nan:0xXXXXXXXX" (the float's bits) for a real, "0xXXXXXXXX" (the word's bits) for any field.
std::vector<unsigned char> ReadRecord(const std::string& path, const RecordLayout& layout);
// The record from JSON with field names (at most kMaxJsonRecordBytes), the fields it leaves
// out at their defaults; `what` names the source in the RecordError messages.
std::vector<unsigned char> RecordFromJson(std::string_view text, const RecordLayout& layout,
                                          const std::string& what);
// Writes the record through a temporary file renamed over path (see WriteFileAtomically), so
// that a failed write leaves the old record. Throws RecordError with the system's reason.
void WriteRecord(const std::string& path, std::span<const unsigned char> record,
                 const RecordLayout& layout);

// The field a person named: case-insensitively, by its whole name or a unique prefix. Throws
// RecordError offering the nearest names.
const shell::FieldInfo& FieldByName(const RecordLayout& layout, const std::string& typed);

// Applies "FIELD=VALUE" (FIELD as FieldByName finds it); VALUE is a number, or true/false/on/off for switches. Throws
// RecordError naming the field or the value.
void SetField(std::span<unsigned char> record, const RecordLayout& layout,
              const std::string& assignment);

// The record as JSON with its field names; ReadRecord takes it back bit for bit.
std::string RecordToJson(std::span<const unsigned char> record, const RecordLayout& layout);

}  // namespace app
