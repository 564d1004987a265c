// Handles of document objects are their ids, which are never reused: a handle to art that was
// removed or undone finds nothing, instead of reaching freed memory or an unrelated object.
// All kinds of object share one id sequence, so a handle of one kind never names another.
#pragma once

#include <cstdint>

namespace host {

template <typename Handle>
Handle ToHandle(std::uint64_t id) {
  return reinterpret_cast<Handle>(static_cast<std::uintptr_t>(id));
}

template <typename Handle>
std::uint64_t ToId(Handle handle) {
  return reinterpret_cast<std::uintptr_t>(handle);
}

}  // namespace host
