/*
 * Wraps one plug-in library for a session. The constructor reads and checks the file's property
 * list and resources without running its code. Load then maps the library, finds the entry point
 * and registers the resources with the session, and the destructor undoes both. Every message goes
 * through Call, which fills the common header and carries the plug-in's globals slot into and out
 * of the entry point. Unload and Reload unmap and remap the library while the object, its
 * resources and its globals slot remain.
 */
#include "host/plugin_library.h"

#include "host/platform/library_file.h"
#include "host/session.h"
#include "host/suites/host_suites.h"

namespace host {

namespace {
constexpr std::uint32_t kKindPlugin = 0x53504541;  // 'SPEA'
constexpr std::int32_t kInterfaceVersion = 2;
}  // namespace

std::unique_ptr<PluginLibrary> PluginLibrary::Load(Session& session, const std::string& path) {
  std::unique_ptr<PluginLibrary> plugin(new PluginLibrary(session, path));
  // Mapping happens after construction, so a file that fails the checks never has its code loaded.
  plugin->Map();
  // The resources are registered only after mapping has succeeded.
  session.AddPluginResources(plugin->Ref(), &plugin->resources_);
  return plugin;
}

PluginLibrary::PluginLibrary(Session& session, std::string path)
    : session_(session), path_(std::move(path)) {
  platform::LibraryFile file;
  try {
    file = platform::ReadLibraryFile(path_);
  } catch (const std::exception& e) {
    // The error is rethrown as LoadError so that callers of Load catch a single type; its message
    // already names the file.
    throw LoadError(e.what());
  }
  if (file.propertyList.empty()) throw LoadError(path_ + ": no property list; not a plug-in");
  std::string why;
  const auto list = ParsePropertyList(file.propertyList, &why);
  if (!list) throw LoadError(path_ + ": " + why);
  if (list->kind != kKindPlugin) throw LoadError(path_ + ": property list kind is not 'SPEA'");
  if (list->interfaceVersion != kInterfaceVersion)
    throw LoadError(path_ + ": interface version " + std::to_string(list->interfaceVersion) +
                    " is not 2");
  if (list->entryName.empty()) throw LoadError(path_ + ": property list names no entry point");
  properties_ = *list;

  if (!file.resources) throw LoadError(path_ + ": no resources");
  resources_ = std::move(*file.resources);
}

PluginLibrary::~PluginLibrary() {
  session_.RemovePluginResources(Ref());
  Unmap();
}

void PluginLibrary::Map() {
  std::string why;
  library_ = platform::OpenLibrary(path_, &why);
  if (!library_) throw LoadError(path_ + ": " + why);
  entry_ = platform::FindEntry(library_, properties_.entryName);
  // The library is unmapped before throwing, so a missing entry point leaves it closed.
  if (!entry_) {
    Unmap();
    throw LoadError(path_ + ": no exported entry point '" + properties_.entryName + "'");
  }
}

void PluginLibrary::Unmap() {
  if (library_) platform::CloseLibrary(library_);
  library_ = nullptr;
  entry_ = nullptr;
}

Status PluginLibrary::Call(const char* caller, const char* selector, PluginMessage* message) {
  if (!entry_) return kStatusBadParameter;
  message->checkWord = 0;
  message->pluginRef = Ref();
  // The slot the plug-in set in its previous message is handed back, and whatever it stores during
  // this call is copied out afterwards, so its globals persist between messages and across Unload
  // and Reload.
  message->globalsSlot = globalsSlot_;
  message->basicSuite = BasicSuiteTable();
  const Status status = entry_(caller, selector, message);
  // An engine run never outlasts the message it ran in (Go, or a cancelled dialog's undo).
  session_.Random().EndRun();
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
  // The library is unmapped whatever the status, so a plug-in that fails Unload is still closed.
  Unmap();
  return status;
}

Status PluginLibrary::Reload() {
  // The library is mapped only if it is currently unmapped; Map throws LoadError if the library or
  // its entry point cannot be found.
  if (!library_) Map();
  return Send(kCallerAccess, kSelectorReload);
}

}  // namespace host
