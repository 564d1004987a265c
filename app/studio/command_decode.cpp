/*
 * Turns a request body into a Command, or into the reason and status for refusing it.
 * DecodeCommand first checks size and nesting depth on the raw text, then parses without
 * exceptions. It hands the parsed object to Read, which looks the type up in kKinds and reads only
 * that kind's fields through the field readers. A reader that meets a bad field throws BadField,
 * and DecodeCommand turns that into a refusal with status 400.
 */
#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "app/studio/command.h"
#include "app/studio/json_limits.h"

namespace app::studio {

namespace {

using Json = nlohmann::json;

// Thrown by the field readers; caught once in DecodeCommand.
struct BadField {
  std::string message;
};

// Only presence is checked here; each caller checks the type.
const Json& Field(const Json& body, const char* name) {
  const auto it = body.find(name);
  if (it == body.end()) throw BadField{std::string("\"") + name + "\" is missing"};
  return *it;
}

std::int64_t Integer(const Json& body, const char* name, std::int64_t min, std::int64_t max) {
  const Json& value = Field(body, name);
  if (!value.is_number_integer())
    throw BadField{std::string("\"") + name + "\" must be a whole number"};
  // The parser stores non-negative integers as unsigned, so such a value is compared with max as a
  // uint64 and never wraps through int64. For example, 2^63 in "item" is out of range rather than
  // negative.
  const bool isUnsigned = value.is_number_unsigned();
  const std::int64_t v = isUnsigned ? 0 : value.get<std::int64_t>();
  if ((isUnsigned && value.get<std::uint64_t>() > std::uint64_t(max)) || v < min || v > max)
    throw BadField{std::string("\"") + name + "\" is out of range"};
  return isUnsigned ? std::int64_t(value.get<std::uint64_t>()) : v;
}

double Real(const Json& body, const char* name) {
  const Json& value = Field(body, name);
  // is_number also admits integers, which are then read as doubles.
  if (!value.is_number() || !std::isfinite(value.get<double>()))
    throw BadField{std::string("\"") + name + "\" must be a finite number"};
  return value.get<double>();
}

int ItemId(const Json& body) {
  return int(Integer(body, "item", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string FilterName(const Json& body) {
  const Json& value = Field(body, "filter");
  if (!value.is_string() || (value != "contoura" && value != "morfle"))
    throw BadField{"\"filter\" must be \"contoura\" or \"morfle\""};
  return value.get<std::string>();
}

const std::map<std::string, Command::Kind, std::less<>> kKinds = {
    {"open-filter", Command::Kind::OpenFilter}, {"about", Command::Kind::About},
    {"type", Command::Kind::Type},              {"click", Command::Kind::Click},
    {"choose", Command::Kind::Choose},          {"track", Command::Kind::Track},
    {"ok", Command::Kind::Ok},                  {"cancel", Command::Kind::Cancel},
    {"undo", Command::Kind::Undo},              {"redo", Command::Kind::Redo},
    {"select", Command::Kind::Select},          {"select-all", Command::Kind::SelectAll},
    {"new-seed", Command::Kind::NewSeed},       {"new-document", Command::Kind::NewDocument},
    {"make-compound", Command::Kind::MakeCompound},
    {"release-compound", Command::Kind::ReleaseCompound},
};

Command Read(const Json& body) {
  if (!body.is_object()) throw BadField{"the command must be a JSON object"};
  const Json& type = Field(body, "type");
  // A non-string type falls through to the unknown-type error, which then names its JSON type,
  // such as "(number)". An unknown string is cut to 40 bytes by Excerpt.
  const auto kind = type.is_string() ? kKinds.find(type.get<std::string>()) : kKinds.end();
  if (kind == kKinds.end())
    throw BadField{"unknown command type " +
                   (type.is_string() ? "\"" + Excerpt(type.get_ref<const std::string&>()) + "\""
                                     : std::string("(") + type.type_name() + ")")};
  Command command;
  command.kind = kind->second;
  switch (command.kind) {
    case Command::Kind::OpenFilter:
    case Command::Kind::About:
      command.filter = FilterName(body);
      break;
    case Command::Kind::Type: {
      command.item = ItemId(body);
      const Json& text = Field(body, "text");
      // The limit is in bytes, so 64 bytes may hold fewer than 64 characters of non-ASCII text.
      if (!text.is_string() || text.get<std::string>().size() > kMaxTypedText)
        throw BadField{"\"text\" must be a string of at most " + std::to_string(kMaxTypedText) +
                       " bytes"};
      command.text = text.get<std::string>();
      break;
    }
    case Command::Kind::Click:
      command.item = ItemId(body);
      break;
    case Command::Kind::Choose:
      command.item = ItemId(body);
      command.index = int(Integer(body, "index", 0, std::numeric_limits<int>::max()));
      break;
    case Command::Kind::Track:
      command.item = ItemId(body);
      command.x = Real(body, "x");
      command.y = Real(body, "y");
      command.modifiers = std::int32_t(Integer(body, "modifiers", std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max()));
      break;
    case Command::Kind::Select: {
      const Json& ids = Field(body, "ids");
      if (!ids.is_array() || ids.size() > kMaxSelectIds)
        throw BadField{"\"ids\" must be an array of at most " + std::to_string(kMaxSelectIds) +
                       " object ids"};
      for (const Json& id : ids) {
        // Only non-negative integers pass; a negative, fractional or string id refuses the whole
        // command.
        if (!id.is_number_unsigned()) throw BadField{"\"ids\" must hold object ids"};
        command.ids.push_back(id.get<std::uint64_t>());
      }
      break;
    }
    case Command::Kind::NewDocument:
      command.width = Real(body, "width");
      command.height = Real(body, "height");
      // Real has already rejected non-finite values; each side must lie in 1..1e6 points.
      if (!(command.width >= 1 && command.width <= kMaxPageSize && command.height >= 1 &&
            command.height <= kMaxPageSize))
        throw BadField{"the page must be 1 to " + std::to_string(int(kMaxPageSize)) +
                       " points wide and high"};
      break;
    // The remaining kinds carry no fields, and fields that a kind does not read are never looked
    // at.
    default:
      break;
  }
  return command;
}

}  // namespace

Decoded DecodeCommand(std::string_view body) {
  const auto tooLarge = [](std::size_t limit) {
    return Decoded{std::nullopt, "the command holds more than " + std::to_string(limit) + " bytes", 413};
  };
  // The kind is not known yet, so the largest limit of any kind is checked first, before anything
  // is scanned.
  if (body.size() > kMaxSelectBytes) return tooLarge(kMaxSelectBytes);
  // The flat depth scan runs before parsing, so the recursive parser never meets deep nesting.
  // This refusal keeps the default status 400.
  if (!JsonDepthAtMost(body, kMaxJsonDepth))
    return {std::nullopt, "the command is nested deeper than " + std::to_string(kMaxJsonDepth) + " levels"};
  const Json json = Json::parse(body, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return {std::nullopt, "the command is not valid JSON"};
  try {
    Command command = Read(json);
    // The tighter limit has to wait until the kind is known. A 5000-byte select passes and a
    // 5000-byte ok gets 413. An oversized body that also has a bad field gets that field's 400
    // instead.
    if (command.kind != Command::Kind::Select && body.size() > kMaxCommandBytes)
      return tooLarge(kMaxCommandBytes);
    return {std::move(command), {}};
  } catch (const BadField& bad) {
    return {std::nullopt, bad.message};
  }
}

}  // namespace app::studio
