// The live objects of one kind behind the opaque handles that plug-ins hold. Every handle is
// new (never reused, not across kinds nor across toolkits), so a stale or forged handle is
// found unknown and refused; a handle is never dereferenced.
#pragma once

#include <cstdint>
#include <unordered_map>

namespace host::dialog {

// The next handle value of the process; never 0.
std::uintptr_t NextHandleValue();

template <typename Ref, typename T>
class Registry {
 public:
  Ref Add(T& object) {
    const Ref ref = reinterpret_cast<Ref>(NextHandleValue());
    objects_.emplace(ref, &object);
    refs_.emplace(&object, ref);
    return ref;
  }

  void Remove(const T& object) {
    const auto it = refs_.find(&object);
    if (it == refs_.end()) return;
    objects_.erase(it->second);
    refs_.erase(it);
  }

  // The object behind ref; null for a null, unknown or removed handle.
  T* Find(Ref ref) const {
    const auto it = objects_.find(ref);
    return it == objects_.end() ? nullptr : it->second;
  }

  // The handle of a registered object; null when it is not registered.
  Ref RefOf(const T& object) const {
    const auto it = refs_.find(&object);
    return it == refs_.end() ? nullptr : it->second;
  }

 private:
  std::unordered_map<Ref, T*> objects_;
  std::unordered_map<const T*, Ref> refs_;
};

// Keeps an object registered for the life of this scope.
template <typename Ref, typename T>
class Registration {
 public:
  Registration(Registry<Ref, T>& registry, T& object)
      : registry_(registry), object_(object), ref_(registry.Add(object)) {}
  ~Registration() { registry_.Remove(object_); }
  Registration(const Registration&) = delete;
  Registration& operator=(const Registration&) = delete;

  Ref Handle() const { return ref_; }

 private:
  Registry<Ref, T>& registry_;
  T& object_;
  Ref ref_;
};

}  // namespace host::dialog
