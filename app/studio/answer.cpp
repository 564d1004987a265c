#include "app/studio/answer.h"

#include <nlohmann/json.hpp>

#include "app/studio/json_limits.h"

namespace app::studio {

Answer ErrorAnswer(int status, const std::string& message) {
  // Messages may quote what was sent (a reader's complaint about a field, say); a long quote
  // would send a large body straight back.
  constexpr std::size_t kMaxMessageBytes = 300;
  return {status, nlohmann::json{{"error", Excerpt(message, kMaxMessageBytes)}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), kJsonType};
}

}  // namespace app::studio
