/*
 * Maps each name-and-version key to one suite table and counts unreleased acquisitions per key.
 * Acquire raises a key's count and Release lowers it, and Held and HeldTotal sum these counts.
 */
#include "host/suite_registry.h"

namespace host {

void SuiteRegistry::Add(const std::string& name, std::int32_t version, const void* suite) {
  suites_[{name, version}] = suite;
}

Status SuiteRegistry::Acquire(const char* name, std::int32_t version, const void** suite) {
  if (!name || !suite) return kStatusBadParameter;
  // Unavailability goes by name alone, so it hides every version of that suite, even registered
  // ones.
  if (unavailable_.count(name)) return kStatusSuiteNotFound;
  const auto it = suites_.find({name, version});
  if (it == suites_.end()) return kStatusSuiteNotFound;
  *suite = it->second;
  ++held_[it->first];
  return kStatusOk;
}

Status SuiteRegistry::Release(const char* name, std::int32_t version) {
  if (!name) return kStatusBadParameter;
  const auto it = held_.find({name, version});
  // A release without a matching acquisition answers not found, so the count never drops below
  // zero.
  if (it == held_.end() || it->second == 0) return kStatusSuiteNotFound;
  --it->second;
  return kStatusOk;
}

int SuiteRegistry::Held(const std::string& name) const {
  int n = 0;
  for (const auto& [key, count] : held_)
    if (key.first == name) n += count;
  return n;
}

int SuiteRegistry::HeldTotal() const {
  int n = 0;
  for (const auto& [key, count] : held_) n += count;
  return n;
}

}  // namespace host
