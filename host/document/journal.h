// The undo journal of a document: every change records how to take itself back. A filter
// command (Get Parameters with its Go, or a Go alone) marks where it began, so that
// UndoChanges rolls back exactly what the plug-in changed since then, in time proportional to
// the changes, not to the document.
//
// Undo steps are closures kept in a stack of memory blocks: they are made and released in
// strict last-in, first-out order, so recording one costs no allocation of its own, which
// matters when a preview records hundreds of thousands of them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace host {

class Journal {
 public:
  Journal() = default;
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;
  ~Journal() { Discard(); }

  // Records how to undo a change that is about to be made or has just been made.
  template <typename Undo>
  void Record(Undo&& undo) {
    using F = std::decay_t<Undo>;
    void* at = Allocate(sizeof(F), alignof(F));
    new (at) F(std::forward<Undo>(undo));
    try {
      entries_.push_back({&Run<F>, at});
    } catch (...) {
      static_cast<F*>(at)->~F();
      Release();
      throw;
    }
  }

  void BeginCommand() { commandStart_ = entries_.size(); inCommand_ = true; }
  void EndCommand() { inCommand_ = false; }
  bool InCommand() const { return inCommand_; }

  // Rolls back every change since the command began (nothing outside a command).
  void UndoCommand() {
    if (inCommand_) RollBackTo(commandStart_);
  }
  // Undoes the newest steps, newest first, until mark steps remain.
  void RollBackTo(std::size_t mark) {
    while (entries_.size() > mark) {
      const Entry entry = entries_.back();
      entries_.pop_back();
      entry.run(entry.closure, true);
      Release();
    }
  }
  std::size_t Size() const { return entries_.size(); }
  // The most that recording one more step may add to Bytes() (a new block, the lists grown).
  std::size_t NextRecordBytes() const {
    std::size_t bytes = kBlockSize;
    if (entries_.size() == entries_.capacity()) bytes += entries_.capacity() * sizeof(Entry) + 16;
    if (slots_.size() == slots_.capacity()) bytes += slots_.capacity() * sizeof(Slot) + 16;
    return bytes;
  }
  // Memory the journal holds itself (its blocks and bookkeeping, not what closures point to).
  std::size_t Bytes() const {
    return blockBytes_ + entries_.capacity() * sizeof(Entry) + slots_.capacity() * sizeof(Slot);
  }

 private:
  struct Entry {
    void (*run)(void* closure, bool undo);  // undo, then destroy (or only destroy)
    void* closure;
  };
  struct Block {
    std::unique_ptr<std::byte[]> bytes;
    std::size_t size;
    std::size_t used = 0;
  };
  static constexpr std::size_t kBlockSize = 256 * 1024;

  template <typename F>
  static void Run(void* closure, bool undo) {
    F* f = static_cast<F*>(closure);
    if (undo) (*f)();
    f->~F();
  }

  // Blocks are filled in order; every block after the current one is empty, since closures
  // are released newest first.
  void* Allocate(std::size_t size, std::size_t align) {
    while (current_ < blocks_.size()) {
      Block& block = blocks_[current_];
      const std::size_t start = (block.used + align - 1) / align * align;
      if (start + size <= block.size) {
        slots_.push_back({current_, block.used});
        block.used = start + size;
        return block.bytes.get() + start;
      }
      if (current_ + 1 == blocks_.size()) break;
      ++current_;
    }
    const std::size_t bytes = std::max(kBlockSize, size + align);
    blocks_.push_back({std::make_unique<std::byte[]>(bytes), bytes});
    blockBytes_ += bytes;
    current_ = blocks_.size() - 1;
    return Allocate(size, align);
  }

  // Frees the newest allocation.
  void Release() {
    const Slot slot = slots_.back();
    slots_.pop_back();
    blocks_[slot.block].used = slot.used;
    current_ = slot.block;
  }

  void Discard() {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) it->run(it->closure, false);
  }

  std::vector<Entry> entries_;
  std::vector<Block> blocks_;
  struct Slot {
    std::size_t block;
    std::size_t used;  // the block's fill before the allocation
  };
  std::vector<Slot> slots_;  // one per live closure, oldest first
  std::size_t current_ = 0;
  std::size_t blockBytes_ = 0;
  std::size_t commandStart_ = 0;
  bool inCommand_ = false;
};

}  // namespace host
