// A parameter record described as a table of fields: name, byte offset, kind and the value a
// new record gets. The filters fill new records from their table, and the host uses the same
// table to read and write records by field name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>

namespace shell {

enum class FieldKind : std::uint8_t { Real, Integer, Boolean };

struct FieldInfo {
  const char* name;
  std::uint32_t offset;
  FieldKind kind;
  std::optional<double> defaultValue;  // none: the word keeps what the new block holds
  std::int32_t item;                   // the dialog item that shows and edits it; 0 for none
};

// Writes one field from a double: reals rounded to float; integers and booleans truncated and
// held to the int32 range (NaN gives 0), so that no value makes the conversion undefined.
inline void WriteField(void* record, const FieldInfo& field, double value) {
  char* at = static_cast<char*>(record) + field.offset;
  if (field.kind == FieldKind::Real) {
    const float f = static_cast<float>(value);
    std::memcpy(at, &f, sizeof f);
  } else {
    const double held = std::isnan(value) ? 0.0 : std::fmin(std::fmax(value, -2147483648.0), 2147483647.0);
    const auto i = static_cast<std::int32_t>(held);
    std::memcpy(at, &i, sizeof i);
  }
}

inline double ReadField(const void* record, const FieldInfo& field) {
  const char* at = static_cast<const char*>(record) + field.offset;
  if (field.kind == FieldKind::Real) {
    float f;
    std::memcpy(&f, at, sizeof f);
    return f;
  }
  std::int32_t i;
  std::memcpy(&i, at, sizeof i);
  return i;
}

// Every field that has a default gets it.
inline void ApplyDefaults(void* record, std::span<const FieldInfo> fields) {
  for (const FieldInfo& field : fields)
    if (field.defaultValue) WriteField(record, field, *field.defaultValue);
}

inline const FieldInfo* FindField(std::span<const FieldInfo> fields, std::string_view name) {
  for (const FieldInfo& field : fields)
    if (name == field.name) return &field;
  return nullptr;
}

}  // namespace shell
