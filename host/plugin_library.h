// A plug-in library loaded the way the drawing application loads one: its property list is
// read from the file and checked (kind 'SPEA', interface version 2), the entry point is found
// by the name the list gives, and every message carries the host's basic suite and the
// globals slot the host keeps for the plug-in.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "api/plugin.h"
#include "host/filter_registry.h"
#include "host/resources.h"

struct PluginObject {};

namespace host {

class Session;

class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PluginLibrary : public PluginObject {
 public:
  // Throws LoadError with a message that names the file and the problem.
  static std::unique_ptr<PluginLibrary> Load(Session& session, const std::string& path);
  ~PluginLibrary();
  PluginLibrary(const PluginLibrary&) = delete;
  PluginLibrary& operator=(const PluginLibrary&) = delete;

  PluginRef Ref() { return this; }
  const std::string& Path() const { return path_; }
  const PropertyList& Properties() const { return properties_; }
  const ResourceSet& Resources() const { return resources_; }
  void* GlobalsSlot() const { return globalsSlot_; }
  bool IsMapped() const { return library_ != nullptr; }

  // A message of any caller and selector with a plain message record.
  Status Send(const char* caller, const char* selector);
  // An "AI Filter" message for filterHandle whose parameter record lives in *parameters.
  Status SendFilter(const char* selector, FilterHandle filterHandle, MdHandle* parameters);

  // "SP Access"/"Unload", then the library is unmapped (its static state is gone); Reload maps
  // it again and sends "SP Access"/"Reload" with the globals the host kept.
  Status Unload();
  Status Reload();

 private:
  PluginLibrary(Session& session, std::string path);
  void Map();
  void Unmap();
  Status Call(const char* caller, const char* selector, PluginMessage* message);

  Session& session_;
  std::string path_;
  PropertyList properties_;
  ResourceSet resources_;
  void* library_ = nullptr;
  PluginMainProc entry_ = nullptr;
  void* globalsSlot_ = nullptr;
};

}  // namespace host
