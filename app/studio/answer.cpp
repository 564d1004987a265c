#include "app/studio/answer.h"

#include <nlohmann/json.hpp>

namespace app::studio {

Answer ErrorAnswer(int status, const std::string& message) {
  return {status, nlohmann::json{{"error", message}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), kJsonType};
}

}  // namespace app::studio
