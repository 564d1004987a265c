// One session of the reference host: the document, the suites and everything behind them.
// Plug-ins reach it only through suites; the suite functions find it as the current session
// (the host is single-threaded, like the drawing application's user-interface thread).
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "host/call_gate.h"
#include "host/dialog/toolkit.h"
#include "host/document/document.h"
#include "host/filter_registry.h"
#include "host/memory_store.h"
#include "host/random_source.h"
#include "host/resources.h"
#include "host/suite_registry.h"

namespace host {

class Session {
 public:
  explicit Session(std::uint64_t seed);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The session whose suites serve plug-in calls now; there is exactly one while it lives.
  static Session& Current() {
    if (!current_) NoSession();
    return *current_;
  }

  CallGate& Gate() { return gate_; }
  RandomSource& Random() { return random_; }
  Document& Doc() { return document_; }
  SuiteRegistry& Suites() { return suites_; }
  MemoryStore& Memory() { return memory_; }
  FilterRegistry& Filters() { return filters_; }
  dialog::Toolkit& Toolkit() { return *toolkit_; }

  // Resources of the plug-ins loaded in this session, by their plug-in reference.
  void AddPluginResources(PluginRef plugin, const ResourceSet* resources);
  void RemovePluginResources(PluginRef plugin);
  const ResourceSet* PluginResources(PluginRef plugin) const;

 private:
  [[noreturn]] static void NoSession();
  static Session* current_;

  CallGate gate_;
  RandomSource random_;
  Document document_;
  SuiteRegistry suites_;
  MemoryStore memory_;
  FilterRegistry filters_;
  std::map<PluginRef, const ResourceSet*> plugins_;
  std::unique_ptr<dialog::Toolkit> toolkit_;
};

}  // namespace host
