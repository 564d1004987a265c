#include "host/plugin_library.h"

#include <dlfcn.h>

#include <algorithm>

#include "host/elf_sections.h"
#include "host/session.h"
#include "host/suites/host_suites.h"

namespace host {

namespace {
constexpr std::uint32_t kKindPlugin = 0x53504541;  // 'SPEA'
constexpr std::int32_t kInterfaceVersion = 2;
constexpr const char* kPiplSection = ".vt27_pipl";
constexpr const char* kResourceSection = ".vt27_rsrc";
}  // namespace

std::unique_ptr<PluginLibrary> PluginLibrary::Load(Session& session, const std::string& path) {
  std::unique_ptr<PluginLibrary> plugin(new PluginLibrary(session, path));
  plugin->Map();
  session.AddPluginResources(plugin->Ref(), &plugin->resources_);
  return plugin;
}

PluginLibrary::PluginLibrary(Session& session, std::string path)
    : session_(session), path_(std::move(path)) {
  std::map<std::string, std::vector<std::uint8_t>> sections;
  try {
    sections = ReadElfSections(path_, {kPiplSection, kResourceSection});
  } catch (const std::exception& e) {
    throw LoadError(e.what());
  }
  const auto pipl = sections.find(kPiplSection);
  if (pipl == sections.end()) throw LoadError(path_ + ": no property list; not a plug-in");
  std::string why;
  const auto list = ParsePropertyList(pipl->second, &why);
  if (!list) throw LoadError(path_ + ": " + why);
  if (list->kind != kKindPlugin) throw LoadError(path_ + ": property list kind is not 'SPEA'");
  if (list->interfaceVersion != kInterfaceVersion)
    throw LoadError(path_ + ": interface version " + std::to_string(list->interfaceVersion) +
                    " is not 2");
  if (list->entryName.empty()) throw LoadError(path_ + ": property list names no entry point");
  properties_ = *list;

  const auto resources = sections.find(kResourceSection);
  if (resources == sections.end()) throw LoadError(path_ + ": no resources");
  const auto& bytes = resources->second;
  const auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t(0));
  try {
    resources_ = ParseResources(std::string(bytes.begin(), end));
  } catch (const std::exception& e) {
    throw LoadError(path_ + ": " + e.what());
  }
}

PluginLibrary::~PluginLibrary() {
  session_.RemovePluginResources(Ref());
  Unmap();
}

void PluginLibrary::Map() {
  library_ = dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library_) throw LoadError(path_ + ": " + dlerror());
  entry_ = reinterpret_cast<PluginMainProc>(dlsym(library_, properties_.entryName.c_str()));
  if (!entry_) {
    Unmap();
    throw LoadError(path_ + ": no exported entry point '" + properties_.entryName + "'");
  }
}

void PluginLibrary::Unmap() {
  if (library_) dlclose(library_);
  library_ = nullptr;
  entry_ = nullptr;
}

Status PluginLibrary::Call(const char* caller, const char* selector, PluginMessage* message) {
  if (!entry_) return kStatusBadParameter;
  message->checkWord = 0;
  message->pluginRef = Ref();
  message->globalsSlot = globalsSlot_;
  message->basicSuite = BasicSuiteTable();
  const Status status = entry_(caller, selector, message);
  globalsSlot_ = message->globalsSlot;
  return status;
}

Status PluginLibrary::Send(const char* caller, const char* selector) {
  PluginMessage message{};
  return Call(caller, selector, &message);
}

Status PluginLibrary::SendFilter(const char* selector, FilterHandle filterHandle,
                                 MdHandle* parameters) {
  FilterMessage message{};
  message.filterHandle = filterHandle;
  message.parameterHandle = parameters;
  return Call(kCallerFilter, selector, &message.base);
}

Status PluginLibrary::Unload() {
  const Status status = Send(kCallerAccess, kSelectorUnload);
  Unmap();
  return status;
}

Status PluginLibrary::Reload() {
  if (!library_) Map();
  return Send(kCallerAccess, kSelectorReload);
}

}  // namespace host
