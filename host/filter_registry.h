// The filters plug-ins have added to the Filter menu, and their menu items.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "api/base.h"

struct FilterObject {};
struct MenuItemObject {};

namespace host {

struct RegisteredFilter : FilterObject {
  PluginRef plugin = nullptr;
  std::string name, category, title;
  std::int32_t options = 0;
  struct MenuItem : MenuItemObject {
    bool automatic = false;                 // the host keeps its state itself
    std::array<std::int32_t, 7> update{};   // the arguments of the automatic update
  } menuItem;
  MdHandle parameters = nullptr;            // the filter's record, kept between invocations
};

class FilterRegistry {
 public:
  RegisteredFilter& Add() { return filters_.emplace_back(); }
  RegisteredFilter* Find(FilterHandle handle);
  RegisteredFilter* FindByItem(MenuItemHandle item);
  RegisteredFilter* FindByName(const std::string& name);
  const std::deque<RegisteredFilter>& All() const { return filters_; }

 private:
  std::deque<RegisteredFilter> filters_;  // stable addresses: the handles point into it
};

}  // namespace host
