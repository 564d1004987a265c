// A streaming JSON writer: values go straight to the stream as they come, indented two spaces
// a level, except inside compact containers, which stay on one line.
#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

namespace host::output {

class JsonWriter {
 public:
  explicit JsonWriter(std::ostream& out) : out_(out) {}

  // compact: this container and everything in it on one line.
  void BeginObject(bool compact = false);
  void EndObject();
  void BeginArray(bool compact = false);
  void EndArray();
  // The key of the next value, inside an object.
  void Key(std::string_view key);

  void String(std::string_view text);
  void Number(float value);
  void Integer(std::int64_t value);
  void Bool(bool value);

 private:
  void BeforeValue();
  void Begin(char bracket, bool compact);
  void End(char bracket);
  void NewLine();

  struct Level {
    bool compact;
    bool empty = true;
  };
  std::ostream& out_;
  std::vector<Level> levels_;
  bool afterKey_ = false;
};

}  // namespace host::output
