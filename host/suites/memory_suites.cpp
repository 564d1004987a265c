/*
 * Implements the block and handle memory suites by forwarding to the session's memory manager,
 * with the argument checks and the mapping of its answers to status codes done here.
 */
#include "host/session.h"
#include "host/suites/host_suites.h"

namespace host {
namespace {

Status API_CALL AllocateBlock(std::size_t size, const char*, void** block) noexcept {
  return Guarded("AllocateBlock", [&] {
    if (!block) return kStatusBadParameter;
    *block = Session::Current().Memory().AllocateBlock(size);
    return kStatusOk;
  });
}

Status API_CALL FreeBlock(void* block) noexcept {
  return Guarded("FreeBlock", [&] {
    // Freeing a null block succeeds and does nothing; a block the manager does not recognise gives
    // kStatusBadParameter.
    if (!block) return kStatusOk;
    return Session::Current().Memory().FreeBlock(block) ? kStatusOk : kStatusBadParameter;
  });
}

Status API_CALL MdMemoryNewHandle(std::int32_t size, MdHandle* handle) noexcept {
  return Guarded("MdMemoryNewHandle", [&] {
    // A negative size is refused before the cast, which would otherwise turn -1 into a huge
    // size_t.
    if (!handle || size < 0) return kStatusBadParameter;
    *handle = Session::Current().Memory().NewHandle(static_cast<std::size_t>(size));
    return kStatusOk;
  });
}

Status API_CALL MdMemoryDisposeHandle(MdHandle handle) noexcept {
  return Guarded("MdMemoryDisposeHandle", [&] {
    // The handle is passed on unchecked; a false answer from DisposeHandle becomes
    // kStatusBadParameter.
    return Session::Current().Memory().DisposeHandle(handle) ? kStatusOk : kStatusBadParameter;
  });
}

constexpr BlocksSuite kBlocks = {AllocateBlock, FreeBlock};
constexpr MdMemorySuite kMdMemory = {MdMemoryNewHandle, MdMemoryDisposeHandle};

}  // namespace

const BlocksSuite* BlocksSuiteTable() { return &kBlocks; }
const MdMemorySuite* MdMemorySuiteTable() { return &kMdMemory; }

}  // namespace host
