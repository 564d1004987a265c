/*
 * Converts a filter's parameter record between raw bytes and a JSON object keyed by field name,
 * and applies FIELD=VALUE edits to it. The .json suffix picks the form for both reading and
 * writing. RecordFromJson starts from a zeroed record with defaults and overwrites each named
 * field, while RecordToJson writes every field in layout order. Where a JSON number would lose a
 * word's bits, RecordToJson writes a text form instead. Numbers go through CheckedValue and
 * shell::WriteField, while text forms copy the 32-bit word directly.
 */
#include "app/record_file.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

#include "app/file_io.h"
#include "app/name_match.h"

namespace app {

namespace {

using shell::FieldInfo;
using shell::FieldKind;

// A value for a field, checked against its kind: switches take 0/1/true/false/on/off,
// integers whole numbers in the int32 range, reals finite numbers.
double CheckedValue(const FieldInfo& field, const nlohmann::json& value) {
  const std::string name = field.name;
  // nlohmann's is_number is false for booleans, so true given to an integer or real field reaches
  // the 'takes a number' error below.
  if (field.kind == FieldKind::Boolean && value.is_boolean()) return value.get<bool>() ? 1 : 0;
  if (!value.is_number())
    throw RecordError("field " + name + " takes a number" +
                      (field.kind == FieldKind::Boolean ? " or true/false" : ""));
  const double v = value.get<double>();
  if (!std::isfinite(v)) throw RecordError("field " + name + " takes a finite number");
  if (field.kind != FieldKind::Real) {
    // E.g. 2.5 or 3e9 fails here as not whole; a switch given 2 passes this test and fails the
    // next one.
    if (v != std::trunc(v) || v < -2147483648.0 || v > 2147483647.0)
      throw RecordError("field " + name + " takes a whole number");
    if (field.kind == FieldKind::Boolean && v != 0 && v != 1)
      throw RecordError("field " + name + " is a switch: 0, 1, true or false");
  }
  return v;
}

// from_chars also reads inf and nan, which CheckedValue then refuses as not finite; text it cannot
// read whole, such as '+5', '1x' or an empty value, stays a string and is refused as not a number.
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
  // to_chars gives the shortest text that reads back to the float, e.g. 0.1f prints as 0.1; read
  // as a double that is 0.1 rather than 0.100000001490116, and converting it back to float gives
  // the same bits.
  const auto end = std::to_chars(text, text + sizeof text, f).ptr;
  double d = 0;
  std::from_chars(text, end, d);
  return d;
}

std::string HexWord(std::uint32_t word) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08x", word);
  return text;
}

std::uint32_t WordAt(std::span<const unsigned char> record, const FieldInfo& field) {
  std::uint32_t word;
  std::memcpy(&word, record.data() + field.offset, sizeof word);
  return word;
}

// "0xXXXXXXXX" with exactly eight hex digits.
std::optional<std::uint32_t> ParseHexWord(std::string_view text) {
  // The end check refuses any non-hex character among the eight digits; from_chars in base 16
  // takes upper or lower case digits.
  if (text.size() != 10 || !text.starts_with("0x")) return std::nullopt;
  std::uint32_t word = 0;
  const auto [end, ec] = std::from_chars(text.data() + 2, text.data() + text.size(), word, 16);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return word;
}

// The word a text form of RecordToJson stands for, or nullopt when the text is none of them.
std::optional<std::uint32_t> WordOfText(const FieldInfo& field, std::string_view text) {
  if (const auto word = ParseHexWord(text)) return word;
  if (field.kind != FieldKind::Real) return std::nullopt;
  if (text == "inf") return std::bit_cast<std::uint32_t>(INFINITY);
  if (text == "-inf") return std::bit_cast<std::uint32_t>(-INFINITY);
  if (text == "nan") return std::bit_cast<std::uint32_t>(std::numeric_limits<float>::quiet_NaN());
  if (text.starts_with("nan:")) {
    const auto word = ParseHexWord(text.substr(4));
    // nan: followed by the bits of a finite float is refused rather than storing that number.
    if (word && std::isnan(std::bit_cast<float>(*word))) return word;
  }
  return std::nullopt;
}

const FieldInfo& FindOrThrow(const RecordLayout& layout, const std::string& name) {
  const FieldInfo* field = shell::FindField(layout.fields, name);
  if (!field) throw RecordError("no field named '" + name + "' in this filter's record");
  return *field;
}

}  // namespace

bool IsJsonRecordPath(const std::string& path) {
  return path.ends_with(".json");
}

std::vector<unsigned char> ReadRecord(const std::string& path, const RecordLayout& layout) {
  const bool json = IsJsonRecordPath(path);
  std::string bytes;
  try {
    // The limit passed is the exact record size for raw files and kMaxJsonRecordBytes for JSON;
    // FileError is rethrown as RecordError so callers handle one exception type.
    bytes = ReadBoundedFile(path, json ? kMaxJsonRecordBytes : layout.size, "record file");
  } catch (const FileError& e) {
    throw RecordError(e.what());
  }
  if (!json) {
    if (bytes.size() != layout.size)
      throw RecordError("record file " + path + " holds " + std::to_string(bytes.size()) +
                        " bytes; this filter's record has " + std::to_string(layout.size));
    return {bytes.begin(), bytes.end()};
  }
  return RecordFromJson(bytes, layout, "record file " + path);
}

std::vector<unsigned char> RecordFromJson(std::string_view text, const RecordLayout& layout,
                                          const std::string& what) {
  if (text.size() > kMaxJsonRecordBytes)
    throw RecordError(what + " holds " + std::to_string(text.size()) + " bytes; a JSON record holds at most " +
                      std::to_string(kMaxJsonRecordBytes));
  // Fields the JSON omits keep these defaults; bytes that no field covers stay zero.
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
    // String values are the bit-exact forms and skip CheckedValue, so any field can take back any
    // 32-bit pattern that RecordToJson wrote.
    if (value.is_string()) {
      const auto word = WordOfText(field, value.get<std::string>());
      if (!word)
        throw RecordError("field " + name + " takes a number" +
                          (field.kind == FieldKind::Real ? ", \"inf\", \"-inf\", \"nan:0x...\"" : "") +
                          " or a word's bits as \"0xXXXXXXXX\"");
      std::memcpy(record.data() + field.offset, &*word, sizeof *word);
      continue;
    }
    shell::WriteField(record.data(), field, CheckedValue(field, value));
  }
  return record;
}

std::string RecordToJson(std::span<const unsigned char> record, const RecordLayout& layout) {
  nlohmann::ordered_json doc;
  for (const FieldInfo& field : layout.fields) {
    const std::uint32_t word = WordAt(record, field);
    const double v = shell::ReadField(record.data(), field);
    if (field.kind == FieldKind::Real) {
      const float f = static_cast<float>(v);
      // A NaN keeps its full bits, sign and payload included; infinities need text because JSON
      // has no number for them.
      if (std::isnan(f))
        doc[field.name] = "nan:" + HexWord(word);
      else if (std::isinf(f))
        doc[field.name] = f > 0 ? "inf" : "-inf";
      else
        doc[field.name] = ShortestFloat(f);
    } else if (field.kind == FieldKind::Boolean) {
      // Only words 0 and 1 become false/true; any other word keeps its bits as hex, so reading it
      // back restores it exactly.
      if (word <= 1)
        doc[field.name] = word == 1;
      else
        doc[field.name] = HexWord(word);  // a switch that reads as on, kept as it was
    } else {
      doc[field.name] = static_cast<std::int32_t>(v);
    }
  }
  return doc.dump(2) + "\n";
}

void WriteRecord(const std::string& path, std::span<const unsigned char> record,
                 const RecordLayout& layout) {
  try {
    if (IsJsonRecordPath(path))
      WriteFileAtomically(path, RecordToJson(record, layout));
    else
      WriteFileAtomically(path, {reinterpret_cast<const char*>(record.data()), record.size()});
  } catch (const FileError& e) {
    throw RecordError(std::string("record: ") + e.what());
  }
}

const FieldInfo& FieldByName(const RecordLayout& layout, const std::string& typed) {
  std::vector<std::string> names;
  for (const FieldInfo& field : layout.fields) names.emplace_back(field.name);
  const NameMatch match = MatchName(names, typed, "field named");
  if (!match.index) throw RecordError(match.problem);
  return layout.fields[*match.index];
}

void SetField(std::span<unsigned char> record, const RecordLayout& layout,
              const std::string& assignment) {
  const auto eq = assignment.find('=');
  // eq == 0 refuses an empty field name; only the first '=' splits, so 'Seed=12' looks up 'Seed'
  // and the value may itself contain '='.
  if (eq == std::string::npos || eq == 0)
    throw RecordError("--set takes FIELD=VALUE, not '" + assignment + "'");
  const FieldInfo& field = FieldByName(layout, assignment.substr(0, eq));
  const std::string text = assignment.substr(eq + 1);
  // Only value errors gain the quoted text; a FieldByName error above is thrown as it stands.
  try {
    shell::WriteField(record.data(), field, CheckedValue(field, ParseValueText(text)));
  } catch (const RecordError& e) {
    throw RecordError(std::string(e.what()) + " (got '" + text + "')");
  }
}

}  // namespace app
