// Blocks and relocatable handles that the host lends to plug-ins. Every pointer handed out is
// registered, so that a plug-in freeing something the host never gave is answered with a
// status instead of corrupting memory, and what is still lent can be counted.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "api/base.h"

namespace host {

class MemoryStore {
 public:
  void* AllocateBlock(std::size_t size);
  bool FreeBlock(void* block);
  std::size_t BlocksLent() const { return blocks_.size(); }

  // A handle whose data is size bytes; its master pointer stays put for its life.
  MdHandle NewHandle(std::size_t size);
  bool DisposeHandle(MdHandle handle);
  bool IsHandle(MdHandle handle) const { return handles_.count(handle) != 0; }
  std::size_t HandleSize(MdHandle handle) const;
  std::size_t HandlesLent() const { return handles_.size(); }

 private:
  struct Handle {
    std::unique_ptr<void*> master;
    std::vector<unsigned char> data;
  };
  std::map<void*, std::unique_ptr<unsigned char[]>> blocks_;
  std::map<MdHandle, Handle> handles_;
};

}  // namespace host
