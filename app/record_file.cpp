#include "app/record_file.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace app {

namespace {

using shell::FieldInfo;
using shell::FieldKind;

// A value for a field, checked against its kind: switches take 0/1/true/false/on/off,
// integers whole numbers in the int32 range, reals finite numbers.
double CheckedValue(const FieldInfo& field, const nlohmann::json& value) {
  const std::string name = field.name;
  if (field.kind == FieldKind::Boolean && value.is_boolean()) return value.get<bool>() ? 1 : 0;
  if (!value.is_number())
    throw RecordError("field " + name + " takes a number" +
                      (field.kind == FieldKind::Boolean ? " or true/false" : ""));
  const double v = value.get<double>();
  if (!std::isfinite(v)) throw RecordError("field " + name + " takes a finite number");
  if (field.kind != FieldKind::Real) {
    if (v != std::trunc(v) || v < -2147483648.0 || v > 2147483647.0)
      throw RecordError("field " + name + " takes a whole number");
    if (field.kind == FieldKind::Boolean && v != 0 && v != 1)
      throw RecordError("field " + name + " is a switch: 0, 1, true or false");
  }
  return v;
}

nlohmann::json ParseValueText(const std::string& text) {
  if (text == "true" || text == "on") return true;
  if (text == "false" || text == "off") return false;
  double v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty())
    return nlohmann::json(text);  // not a number: CheckedValue names it
  return v;
}

// The double that prints as the shortest text reading back to f.
double ShortestFloat(float f) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, f).ptr;
  double d = 0;
  std::from_chars(text, end, d);
  return d;
}

const FieldInfo& FindOrThrow(const RecordLayout& layout, const std::string& name) {
  const FieldInfo* field = shell::FindField(layout.fields, name);
  if (!field) throw RecordError("no field named '" + name + "' in this filter's record");
  return *field;
}

}  // namespace

std::vector<unsigned char> ReadRecord(const std::string& path, const RecordLayout& layout) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RecordError("cannot read record file " + path);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  const bool json = path.size() >= 5 && path.compare(path.size() - 5, 5, ".json") == 0;
  if (!json) {
    if (bytes.size() != layout.size)
      throw RecordError("record file " + path + " holds " + std::to_string(bytes.size()) +
                        " bytes; this filter's record has " + std::to_string(layout.size));
    return bytes;
  }
  return RecordFromJson({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, layout,
                        "record file " + path);
}

std::vector<unsigned char> RecordFromJson(std::string_view text, const RecordLayout& layout,
                                          const std::string& what) {
  std::vector<unsigned char> record(layout.size, 0);
  shell::ApplyDefaults(record.data(), layout.fields);
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text);
  } catch (const std::exception& e) {
    throw RecordError(what + " is not valid JSON: " + e.what());
  }
  if (!doc.is_object()) throw RecordError(what + " must hold a JSON object");
  for (const auto& [name, value] : doc.items()) {
    const FieldInfo& field = FindOrThrow(layout, name);
    shell::WriteField(record.data(), field, CheckedValue(field, value));
  }
  return record;
}

std::string RecordToJson(std::span<const unsigned char> record, const RecordLayout& layout) {
  nlohmann::ordered_json doc;
  for (const FieldInfo& field : layout.fields) {
    const double v = shell::ReadField(record.data(), field);
    if (field.kind == FieldKind::Real)
      doc[field.name] = ShortestFloat(static_cast<float>(v));
    else if (field.kind == FieldKind::Boolean)
      doc[field.name] = v != 0;
    else
      doc[field.name] = static_cast<std::int32_t>(v);
  }
  return doc.dump(2) + "\n";
}

void WriteRecord(const std::string& path, std::span<const unsigned char> record,
                 const RecordLayout& layout) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  const bool json = path.size() >= 5 && path.compare(path.size() - 5, 5, ".json") == 0;
  if (json)
    out << RecordToJson(record, layout);
  else
    out.write(reinterpret_cast<const char*>(record.data()), std::streamsize(record.size()));
  if (!out) throw RecordError("cannot write record file " + path);
}

void SetField(std::span<unsigned char> record, const RecordLayout& layout,
              const std::string& assignment) {
  const auto eq = assignment.find('=');
  if (eq == std::string::npos || eq == 0)
    throw RecordError("--set takes FIELD=VALUE, not '" + assignment + "'");
  const FieldInfo& field = FindOrThrow(layout, assignment.substr(0, eq));
  const std::string text = assignment.substr(eq + 1);
  try {
    shell::WriteField(record.data(), field, CheckedValue(field, ParseValueText(text)));
  } catch (const RecordError& e) {
    throw RecordError(std::string(e.what()) + " (got '" + text + "')");
  }
}

}  // namespace app
