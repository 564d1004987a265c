/*
 * Implements the host's filter and menu suites for plug-ins. AddFilter appends a record for a
 * plug-in's filter to the session's filter list, and GetFilterMenuItem hands out the address of
 * that record's menu item. UpdateMenuItemAutomatically finds the filter owning such an item and
 * stores its update conditions on it. Both kinds of handle are addresses inside filter records,
 * and each is looked up through Find or FindByItem before use.
 */
#include "host/session.h"
#include "host/suites/host_suites.h"

namespace host {
namespace {

// Reads a length-prefixed string: the first byte is the count (0 to 255) and the characters follow
// with no terminator; the bytes 3, 'a', 'b', 'c' give "abc". The pointer is not checked here, so
// callers test it first.
std::string FromCounted(const unsigned char* counted) {
  return std::string(reinterpret_cast<const char*>(counted + 1), counted[0]);
}

Status API_CALL AddFilter(PluginRef self, const char* name, const FilterData* data,
                          std::int32_t options, FilterHandle* filter) noexcept {
  return Guarded("AddFilter", [&] {
    Session& session = Session::Current();
    // Every pointer is checked, and self must have plug-in resources in the session, before Add
    // runs; a refused call leaves the filter list unchanged.
    if (!session.PluginResources(self) || !name || !data || !data->category || !data->title ||
        !filter)
      return kStatusBadParameter;
    RegisteredFilter& added = session.Filters().Add();
    added.plugin = self;
    added.name = name;
    added.category = FromCounted(data->category);
    added.title = FromCounted(data->title);
    added.options = options;
    *filter = &added;
    return kStatusOk;
  });
}

Status API_CALL GetFilterMenuItem(FilterHandle filter, MenuItemHandle* item) noexcept {
  return Guarded("GetFilterMenuItem", [&] {
    RegisteredFilter* found = Session::Current().Filters().Find(filter);
    if (!found || !item) return kStatusBadParameter;
    *item = &found->menuItem;
    return kStatusOk;
  });
}

Status API_CALL UpdateMenuItemAutomatically(MenuItemHandle item, std::int32_t action,
                                            std::int32_t whenArt, std::int32_t whenNotArt,
                                            std::int32_t whenSelected,
                                            std::int32_t whenNotSelected,
                                            std::int32_t whenDocument,
                                            std::int32_t whenNotDocument) noexcept {
  return Guarded("UpdateMenuItemAutomatically", [&] {
    RegisteredFilter* found = Session::Current().Filters().FindByItem(item);
    // An item that belongs to no registered filter is refused.
    if (!found) return kStatusBadParameter;
    found->menuItem.automatic = true;
    // The seven values are stored as given, in parameter order, with no range checks.
    found->menuItem.update = {action,          whenArt,      whenNotArt,     whenSelected,
                              whenNotSelected, whenDocument, whenNotDocument};
    return kStatusOk;
  });
}

constexpr FilterSuite kFilter = {AddFilter, GetFilterMenuItem};
constexpr MenuSuite kMenu = {UpdateMenuItemAutomatically};

}  // namespace

const FilterSuite* FilterSuiteTable() { return &kFilter; }
const MenuSuite* MenuSuiteTable() { return &kMenu; }

}  // namespace host
