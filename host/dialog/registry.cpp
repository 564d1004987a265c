/*
 * One process-wide counter, starting at 1, shared by every registry.
 */
#include "host/dialog/registry.h"

#include <atomic>

namespace host::dialog {

std::uintptr_t NextHandleValue() {
  static std::atomic<std::uintptr_t> next{1};
  return next++;
}

}  // namespace host::dialog
