#include "host/input/svg_path_data.h"

#include <array>
#include <cctype>

#include "host/input/svg_arc.h"
#include "host/input/svg_number.h"

namespace host::svg {

namespace {

// How many numbers one repetition of a command takes (arcs count their flags).
int Arity(char upper) {
  switch (upper) {
    case 'M':
    case 'L':
    case 'T':
      return 2;
    case 'H':
    case 'V':
      return 1;
    case 'C':
      return 6;
    case 'S':
    case 'Q':
      return 4;
    case 'A':
      return 7;
    default:
      return -1;  // not a command
  }
}

class PathDataReader {
 public:
  PathDataReader(std::string_view d, SegmentBudget& budget) : scan_(d), pen_(budget) {}

  PathData Read() {
    std::string error = ReadCommands();
    return {pen_.Finish(), std::move(error)};
  }

 private:
  std::string ReadCommands() {
    char command = 0;
    while (!scan_.AtEnd()) {
      const char next = scan_.Peek();
      const std::size_t at = scan_.Offset();
      if (std::isalpha(static_cast<unsigned char>(next))) {
        scan_.Consume(next);
        const char upper = static_cast<char>(std::toupper(next));
        if (command == 0 && upper != 'M') return "path data: must start with a move";
        command = next;
        if (upper == 'Z') {
          pen_.Close();
          previous_ = 0;
          continue;
        }
        if (Arity(upper) < 0) return Where("unknown command '" + std::string(1, next) + "'", at);
      } else if (command == 0 || command == 'Z' || command == 'z') {
        return Where("expected a command", at);
      }
      if (!ReadArguments(command)) return Where("expected a number", scan_.Offset());
      Draw(command);
      // More coordinates after a move draw lines.
      if (command == 'M') command = 'L';
      if (command == 'm') command = 'l';
      scan_.SkipSeparator();
    }
    return {};
  }

  static std::string Where(const std::string& what, std::size_t offset) {
    return "path data: " + what + " at offset " + std::to_string(offset);
  }

  bool ReadArguments(char command) {
    const char upper = static_cast<char>(std::toupper(command));
    for (int i = 0; i < Arity(upper); ++i) {
      if (i > 0) scan_.SkipSeparator();
      const bool flag = upper == 'A' && (i == 3 || i == 4);
      if (flag) {
        const std::optional<bool> value = scan_.Flag();
        if (!value) return false;
        v_[i] = *value ? 1.0 : 0.0;
      } else {
        const std::optional<double> value = scan_.Number();
        if (!value) return false;
        v_[i] = *value;
      }
    }
    return true;
  }

  void Draw(char command) {
    const bool relative = std::islower(static_cast<unsigned char>(command));
    const Vec2 at = pen_.Current();
    const auto point = [&](int i) {
      const Vec2 p{v_[i], v_[i + 1]};
      return relative ? at + p : p;
    };
    char kind = 0;  // what previous_ will say: 'C' cubic, 'Q' quadratic
    switch (std::toupper(command)) {
      case 'M':
        pen_.MoveTo(point(0));
        break;
      case 'L':
        pen_.LineTo(point(0));
        break;
      case 'H':
        pen_.LineTo({relative ? at.x + v_[0] : v_[0], at.y});
        break;
      case 'V':
        pen_.LineTo({at.x, relative ? at.y + v_[0] : v_[0]});
        break;
      case 'C':
        Cubic(point(0), point(2), point(4));
        kind = 'C';
        break;
      case 'S':
        Cubic(Reflected('C', at), point(0), point(2));
        kind = 'C';
        break;
      case 'Q':
        Quadratic(at, point(0), point(2));
        kind = 'Q';
        break;
      case 'T':
        Quadratic(at, Reflected('Q', at), point(0));
        kind = 'Q';
        break;
      case 'A':
        ArcTo(pen_, {v_[0], v_[1]}, v_[2], v_[3] != 0.0, v_[4] != 0.0, point(5));
        break;
    }
    previous_ = kind;
  }

  // The control point a smooth curve starts with: the mirror of the previous curve's last
  // one when that curve was of the same kind, else the pen itself.
  Vec2 Reflected(char kind, Vec2 at) const { return previous_ == kind ? at + (at - control_) : at; }

  void Cubic(Vec2 c1, Vec2 c2, Vec2 to) {
    pen_.CubicTo(c1, c2, to);
    control_ = c2;
  }

  // The cubic curve that traces the quadratic one exactly; a line when the control point
  // lies on an end, as it does for a smooth quadratic with no quadratic before it.
  void Quadratic(Vec2 from, Vec2 q, Vec2 to) {
    if (q == from || q == to)
      pen_.LineTo(to);
    else
      pen_.CubicTo(from + 2.0 / 3.0 * (q - from), to + 2.0 / 3.0 * (q - to), to);
    control_ = q;
  }

  TextScanner scan_;
  OutlineBuilder pen_;
  std::array<double, 7> v_{};
  char previous_ = 0;  // kind of the previous command's curve, 0 when it drew none
  Vec2 control_;       // that curve's last control point
};

}  // namespace

PathData ReadPathData(std::string_view d, SegmentBudget& budget) {
  return PathDataReader(d, budget).Read();
}

}  // namespace host::svg
