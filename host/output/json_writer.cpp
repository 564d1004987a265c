/*
 * Builds JSON text in text_, with levels_ holding one entry per open container that decides commas
 * and line breaks. BeforeValue runs before every value and opening bracket, and Key sets afterKey_
 * so that the value after it gets no separator. The buffer goes to the stream once it reaches
 * kFlushBytes at a line break or a string, and when the outermost container closes.
 */
#include "host/output/json_writer.h"

namespace host::output {

namespace {

// The buffer goes to the stream once it holds this much: large enough that the stream is
// called rarely, small enough to stay in the cache.
constexpr std::size_t kFlushBytes = 64 * 1024;

}  // namespace

JsonWriter::JsonWriter(std::ostream& out, NumberFormat format) : out_(out), format_(format) {
  // The size is checked only at line breaks and strings, so the reserve leaves room for text
  // appended past the threshold between checks.
  text_.reserve(kFlushBytes + 1024);
}

void JsonWriter::Flush() {
  out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
  text_.clear();
}

void JsonWriter::FlushWhenFull() {
  if (text_.size() >= kFlushBytes) Flush();
}

void JsonWriter::NewLine() {
  FlushWhenFull();
  text_ += '\n';
  text_.append(2 * levels_.size(), ' ');
}

void JsonWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  // A top-level value needs no comma and no indentation.
  if (levels_.empty()) return;
  Level& level = levels_.back();
  // Compact containers separate items with ", " on one line; the others use "," and put each item
  // on a new, indented line.
  if (!level.empty) text_ += level.compact ? ", " : ",";
  if (!level.compact) NewLine();
  level.empty = false;
}

void JsonWriter::Begin(char bracket, bool compact) {
  BeforeValue();
  text_ += bracket;
  // A container opened inside a compact one is compact as well, so a whole compact subtree stays
  // on a single line.
  levels_.push_back({compact || (!levels_.empty() && levels_.back().compact)});
}

void JsonWriter::End(char bracket) {
  const Level level = levels_.back();
  levels_.pop_back();
  // The level is popped first, so a closing bracket on its own line is indented to the outer
  // level; an empty container closes at once, as "{}".
  if (!level.compact && !level.empty) NewLine();
  text_ += bracket;
  if (levels_.empty()) {  // the whole value is written
    text_ += '\n';
    Flush();
  }
}

void JsonWriter::BeginObject(bool compact) { Begin('{', compact); }
void JsonWriter::EndObject() { End('}'); }
void JsonWriter::BeginArray(bool compact) { Begin('[', compact); }
void JsonWriter::EndArray() { End(']'); }

void JsonWriter::Key(std::string_view key) {
  // The key goes through String and so gets a value's separator and escaping; afterKey_ then stops
  // the value that follows from adding another one.
  String(key);
  text_ += ": ";
  afterKey_ = true;
}

void JsonWriter::String(std::string_view text) {
  BeforeValue();
  FlushWhenFull();
  static constexpr char kHex[] = "0123456789abcdef";
  text_ += '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      text_ += '\\';
      text_ += c;
    } else if (byte < 0x20) {
      text_ += "\\u00";
      text_ += kHex[byte >> 4];
      text_ += kHex[byte & 15];
    } else {
      text_ += c;
    }
  }
  text_ += '"';
}

void JsonWriter::Number(float value) {
  BeforeValue();
  AppendFloat(text_, value);
}

void JsonWriter::Length(float value) {
  BeforeValue();
  AppendLength(text_, value, format_);
}

void JsonWriter::Integer(std::int64_t value) {
  BeforeValue();
  AppendInteger(text_, value);
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  text_ += value ? "true" : "false";
}

}  // namespace host::output
