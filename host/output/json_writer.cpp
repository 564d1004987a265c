#include "host/output/json_writer.h"

#include "host/output/number_text.h"

namespace host::output {

void JsonWriter::NewLine() {
  out_ << '\n';
  for (std::size_t i = 0; i < levels_.size(); ++i) out_ << "  ";
}

void JsonWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (levels_.empty()) return;
  Level& level = levels_.back();
  if (!level.empty) out_ << (level.compact ? ", " : ",");
  if (!level.compact) NewLine();
  level.empty = false;
}

void JsonWriter::Begin(char bracket, bool compact) {
  BeforeValue();
  out_ << bracket;
  levels_.push_back({compact || (!levels_.empty() && levels_.back().compact)});
}

void JsonWriter::End(char bracket) {
  const Level level = levels_.back();
  levels_.pop_back();
  if (!level.compact && !level.empty) NewLine();
  out_ << bracket;
  if (levels_.empty()) out_ << '\n';
}

void JsonWriter::BeginObject(bool compact) { Begin('{', compact); }
void JsonWriter::EndObject() { End('}'); }
void JsonWriter::BeginArray(bool compact) { Begin('[', compact); }
void JsonWriter::EndArray() { End(']'); }

void JsonWriter::Key(std::string_view key) {
  String(key);
  out_ << ": ";
  afterKey_ = true;
}

void JsonWriter::String(std::string_view text) {
  BeforeValue();
  static constexpr char kHex[] = "0123456789abcdef";
  out_ << '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out_ << '\\' << c;
    } else if (byte < 0x20) {
      out_ << "\\u00" << kHex[byte >> 4] << kHex[byte & 15];
    } else {
      out_ << c;
    }
  }
  out_ << '"';
}

void JsonWriter::Number(float value) {
  BeforeValue();
  WriteFloat(out_, value);
}

void JsonWriter::Integer(std::int64_t value) {
  BeforeValue();
  WriteInteger(out_, value);
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  out_ << (value ? "true" : "false");
}

}  // namespace host::output
