/*
 * Sets up and tears down the one live host session. The constructor claims the static current
 * pointer and installs the call gate. It then builds the dialog toolkit with two lookups that read
 * dialogs and strings from whichever plug-in asks, and registers the suites. The destructor clears
 * the gate and the pointer again.
 */
#include "host/session.h"

#include <stdexcept>

#include "host/suites/host_suites.h"

namespace host {

Session* Session::current_ = nullptr;

Session::Session(std::uint64_t seed) : random_(seed) {
  // A second session throws here, before anything is changed, so the first one keeps answering
  // Current().
  if (current_) throw std::logic_error("only one host session may be active at a time");
  current_ = this;
  SetGate(&gate_);
  toolkit_ = std::make_unique<dialog::Toolkit>(
      [this](PluginRef plugin, int id) -> const DialogTemplate* {
        const ResourceSet* set = PluginResources(plugin);
        return set ? set->Dialog(id) : nullptr;
      },
      [this](PluginRef plugin, int id) -> const std::string* {
        const ResourceSet* set = PluginResources(plugin);
        return set ? set->String(id) : nullptr;
      });
  toolkit_->SetPushButtonListener([this] { random_.NextRunSeed(); });
  toolkit_->Activate();
  RegisterSuites(suites_);
}

Session::~Session() {
  SetGate(nullptr);
  current_ = nullptr;
}

void Session::NoSession() { throw std::logic_error("no host session is active"); }

// Adding the same plug-in again replaces its earlier entry. The session keeps only the pointer and
// never deletes it, so the resource set must outlive its entry.
void Session::AddPluginResources(PluginRef plugin, const ResourceSet* resources) {
  plugins_[plugin] = resources;
}

void Session::RemovePluginResources(PluginRef plugin) { plugins_.erase(plugin); }

const ResourceSet* Session::PluginResources(PluginRef plugin) const {
  const auto it = plugins_.find(plugin);
  return it == plugins_.end() ? nullptr : it->second;
}

}  // namespace host
