// A document symbol: a name and its own copy of the definition art, which lies outside the
// layers (so no handle reaches it and no query finds it).
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "host/document/art.h"

namespace host {

class Symbol {
 public:
  Symbol(std::uint64_t id, std::string name) : id_(id), name_(std::move(name)) {}
  Symbol(const Symbol&) = delete;
  Symbol& operator=(const Symbol&) = delete;

  std::uint64_t Id() const { return id_; }
  const std::string& Name() const { return name_; }
  const ArtList& Definition() const { return definition_; }

 private:
  friend class Document;

  std::uint64_t id_;
  std::string name_;
  ArtList definition_;
};

}  // namespace host
