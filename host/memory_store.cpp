/*
 * Keeps every lent block and handle in a map keyed by the address that was handed out, so freeing
 * is a lookup and an erase that releases the memory, and a pointer the store never gave only
 * yields false.
 */
#include "host/memory_store.h"

namespace host {

void* MemoryStore::AllocateBlock(std::size_t size) {
  // A zero size still gets one byte, so that every block has its own address to serve as a map
  // key.
  auto block = std::make_unique_for_overwrite<unsigned char[]>(size == 0 ? 1 : size);
  void* at = block.get();
  blocks_.emplace(at, std::move(block));
  return at;
}

bool MemoryStore::FreeBlock(void* block) { return blocks_.erase(block) != 0; }

MdHandle MemoryStore::NewHandle(std::size_t size) {
  Handle h;
  h.data.resize(size == 0 ? 1 : size);
  // The master pointer lives in its own allocation, so the handle's address stays fixed; moving
  // the vector into the map keeps its buffer, so *master still points at the data.
  h.master = std::make_unique<void*>(h.data.data());
  MdHandle handle = h.master.get();
  handles_.emplace(handle, std::move(h));
  return handle;
}

bool MemoryStore::DisposeHandle(MdHandle handle) { return handles_.erase(handle) != 0; }

std::size_t MemoryStore::HandleSize(MdHandle handle) const {
  const auto it = handles_.find(handle);
  return it == handles_.end() ? 0 : it->second.data.size();
}

}  // namespace host
