// A streaming JSON writer: values are gathered in a buffer that goes to the stream whenever it
// fills and when the outermost container closes, indented two spaces a level, except inside compact containers, which
// stay on one line.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "host/output/number_text.h"

namespace host::output {

class JsonWriter {
 public:
  explicit JsonWriter(std::ostream& out, NumberFormat format = {});
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;
  // Writes what is still buffered.
  ~JsonWriter() { Flush(); }

  // compact: this container and everything in it on one line.
  void BeginObject(bool compact = false);
  void EndObject();
  void BeginArray(bool compact = false);
  void EndArray();
  // The key of the next value, inside an object.
  void Key(std::string_view key);

  void String(std::string_view text);
  void Number(float value);
  // A length in points, printed in the writer's number format.
  void Length(float value);
  void Integer(std::int64_t value);
  void Bool(bool value);

 private:
  // Hands the buffered text to the stream.
  void Flush();
  void BeforeValue();
  void Begin(char bracket, bool compact);
  void End(char bracket);
  void NewLine();
  void FlushWhenFull();

  struct Level {
    bool compact;
    bool empty = true;
  };
  std::ostream& out_;
  NumberFormat format_;
  std::string text_;
  std::vector<Level> levels_;
  bool afterKey_ = false;
};

}  // namespace host::output
