// A layer of the document: a name and its art in paint order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "host/document/art.h"

namespace host {

class Layer {
 public:
  Layer(std::uint64_t id, std::string name) : id_(id), name_(std::move(name)), contents_(this) {}
  Layer(const Layer&) = delete;
  Layer& operator=(const Layer&) = delete;

  std::uint64_t Id() const { return id_; }
  const std::string& Name() const { return name_; }
  const ArtList& Contents() const { return contents_; }
  // The group of a drawing this layer was read from; null for a layer made otherwise.
  const std::shared_ptr<const ArtSource>& Source() const { return source_; }

 private:
  friend class Document;

  std::uint64_t id_;
  std::string name_;
  std::shared_ptr<const ArtSource> source_;
  ArtList contents_;
};

}  // namespace host
