// The selection query: which art of the document matches a list of type and attribute specs.
#pragma once

#include <span>
#include <vector>

#include "api/records.h"
#include "host/document/art.h"
#include "host/document/document.h"

namespace host {

// Every art in the layers that matches any spec: type equal to spec.type and attributes under
// spec.mask equal to spec.value. A member of a group or compound path has the attributes of
// its containers as well as its own, so the paths of a selected compound path are selected.
// Hidden and locked art (itself or by a container) is never selected: it cannot be.
// In paint order: layers bottom first, art bottom first, a container just before its members.
// The members of envelopes (part of the envelope until it is expanded) and symbol
// definitions are not searched.
std::vector<Art*> MatchingArt(const Document& doc, std::span<const MatchSpec> specs);

}  // namespace host
