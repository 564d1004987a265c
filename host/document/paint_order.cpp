/*
 * Decides paint order by building each art's chain of containers from its layer's top down. It
 * then compares the first pair of the two chains that differ, either by their layers' indices or
 * by their order among siblings.
 */
#include "host/document/paint_order.h"

#include <algorithm>
#include <vector>

namespace host {
namespace {

// art and its containers, the one at the top of a layer first.
std::vector<const Art*> Lineage(const Art& art) {
  std::vector<const Art*> line;
  for (const Art* a = &art; a; a = a->Parent()) line.push_back(a);
  std::reverse(line.begin(), line.end());
  return line;
}

std::size_t LayerIndex(const Document& doc, const Layer* layer) {
  const auto& layers = doc.Layers();
  return static_cast<std::size_t>(
      std::find_if(layers.begin(), layers.end(), [&](const auto& l) { return l.get() == layer; }) -
      layers.begin());
}

}  // namespace

bool PaintedBefore(const Document& doc, const Art& a, const Art& b) {
  const std::vector<const Art*> la = Lineage(a), lb = Lineage(b);
  // Stops at the first level where the chains differ; the two arts there are tops of layers or
  // siblings in one list.
  std::size_t i = 0;
  while (la[i] == lb[i]) ++i;
  const Art* x = la[i];
  const Art* y = lb[i];
  if (x->Home() != y->Home())  // tops of different layers
    return LayerIndex(doc, x->Home()->OwnerLayer()) < LayerIndex(doc, y->Home()->OwnerLayer());
  // Walks upward from x; reaching y means x lies below y and is painted first, while running out
  // means y is below x.
  for (const Art* s = x->Above(); s; s = s->Above())
    if (s == y) return true;
  return false;
}

}  // namespace host
