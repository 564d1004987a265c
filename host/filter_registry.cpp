/*
 * Linear-scan lookups of registered filters: a filter handle matches the filter's address, a menu
 * item handle its embedded item's address, and a name by equality; the first match wins, else
 * nullptr.
 */
#include "host/filter_registry.h"

namespace host {

RegisteredFilter* FilterRegistry::Find(FilterHandle handle) {
  for (auto& f : filters_)
    if (static_cast<FilterObject*>(&f) == handle) return &f;
  return nullptr;
}

RegisteredFilter* FilterRegistry::FindByItem(MenuItemHandle item) {
  for (auto& f : filters_)
    if (static_cast<MenuItemObject*>(&f.menuItem) == item) return &f;
  return nullptr;
}

RegisteredFilter* FilterRegistry::FindByName(const std::string& name) {
  for (auto& f : filters_)
    if (f.name == name) return &f;
  return nullptr;
}

}  // namespace host
