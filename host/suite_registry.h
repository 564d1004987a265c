// The suites the host hands out by name and version, with a count of what each plug-in call
// holds, and a switch that makes named suites unavailable (to test hosts that lack them).
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "api/base.h"

namespace host {

class SuiteRegistry {
 public:
  void Add(const std::string& name, std::int32_t version, const void* suite);
  void MakeUnavailable(const std::string& name) { unavailable_.insert(name); }
  void MakeAvailable(const std::string& name) { unavailable_.erase(name); }

  // The same pointer for every acquisition of one name and version.
  Status Acquire(const char* name, std::int32_t version, const void** suite);
  Status Release(const char* name, std::int32_t version);

  // Acquisitions not yet released, of one suite or of all.
  int Held(const std::string& name) const;
  int HeldTotal() const;

 private:
  using Key = std::pair<std::string, std::int32_t>;
  std::map<Key, const void*> suites_;
  std::map<Key, int> held_;
  std::set<std::string> unavailable_;
};

}  // namespace host
