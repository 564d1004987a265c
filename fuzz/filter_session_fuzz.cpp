// Message sequences through the reference host with both plug-ins loaded: a stored record of
// fuzzed bytes, a fuzzed list of dialog actions (typing, clicks, popup choices, page buttons,
// tracking events with any point and modifiers, OK, Cancel), then Go, and Shutdown.
//
// What must hold, besides no crash and no sanitizer report:
// - after Cancel the record and the document are what they were before the dialog opened
//   (the record's previewActive flag excepted, which Cancel clears);
// - the warp filter's list of art is given back after every command;
// - at Shutdown every block the host lent is freed.
#include <dlfcn.h>
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "host/dialog/action.h"
#include "host/filter_command.h"
#include "host/output/write_json.h"
#include "host/plugin_library.h"
#include "host/session.h"
#include "shape/shape_params.h"
#include "warp/warp_params.h"

namespace {

using host::dialog::Action;

struct Filter {
  const char* library;
  const char* name;
  std::size_t recordSize;
  std::size_t previewActiveOffset;
};
constexpr Filter kFilters[] = {
    {"VT27_Contoura", "VT27_Contoura", sizeof(shape::ShapeParams),
     offsetof(shape::ShapeParams, previewActive)},
    {"VT27_Morfle", "VT27_Morfle", sizeof(warp::WarpParams),
     offsetof(warp::WarpParams, previewActive)},
};

[[noreturn]] void Broken(const char* what) {
  std::fprintf(stderr, "broken invariant: %s\n", what);
  std::abort();
}

std::string Json(const host::Document& doc) {
  std::ostringstream out;
  host::WriteJson(doc, out);
  return out.str();
}

host::Art& AddPath(host::Document& doc, std::int16_t order, host::Art* prep, float x, float y,
                   bool selected) {
  host::Art* path = nullptr;
  const PathSegment square[] = {{{x, y}, {x, y}, {x, y}, 1},
                                {{x + 40, y}, {x + 40, y}, {x + 60, y + 10}, 0},
                                {{x + 40, y + 40}, {x + 40, y + 40}, {x + 40, y + 40}, 1},
                                {{x, y + 40}, {x - 10, y + 30}, {x, y + 40}, 0}};
  doc.NewArt(kArtPath, order, prep, &path);
  doc.SetSegments(*path, 0, square);
  doc.SetClosed(*path, true);
  if (selected) doc.SetAttributes(*path, kArtSelected, kArtSelected);
  return *path;
}

// A selection with several objects, a group and a compound path, and art left unselected.
void DrawSelection(host::Document& doc) {
  AddPath(doc, kPlaceAboveAll, nullptr, 100, 100, true);
  AddPath(doc, kPlaceAboveAll, nullptr, 200, 150, true);
  AddPath(doc, kPlaceAboveAll, nullptr, 400, 500, false);
  host::Art* group = nullptr;
  doc.NewArt(kArtGroup, kPlaceAboveAll, nullptr, &group);
  AddPath(doc, kPlaceInsideOnTop, group, 300, 300, true);
  AddPath(doc, kPlaceInsideOnTop, group, 320, 340, true);
  host::Art* compound = nullptr;
  doc.NewArt(kArtCompoundPath, kPlaceAboveAll, nullptr, &compound);
  AddPath(doc, kPlaceInsideOnTop, compound, 100, 400, true);
  AddPath(doc, kPlaceInsideOnTop, compound, 110, 410, true);
  doc.SetAttributes(*compound, kArtSelected, kArtSelected);
}

std::vector<Action> Actions(FuzzedDataProvider& in) {
  std::vector<Action> actions;
  for (int n = 0; n < 24 && in.remaining_bytes() > 0; ++n) {
    const int item = in.ConsumeIntegralInRange<int>(-1, 200);
    switch (in.ConsumeIntegralInRange<int>(0, 6)) {
      case 0:
        actions.push_back(Action::Type(item, in.ConsumeRandomLengthString(12)));
        break;
      case 1:
        actions.push_back(Action::SetBoolean(item, in.ConsumeBool()));
        break;
      case 2:  // push buttons, check boxes and the page buttons
        actions.push_back(Action::Click(item));
        break;
      case 3:
        actions.push_back(Action::Choose(item, in.ConsumeIntegral<int>()));
        break;
      case 4: {
        const std::int32_t modifiers = in.ConsumeIntegral<std::int32_t>();
        const IntPoint point{in.ConsumeIntegral<std::int32_t>(), in.ConsumeIntegral<std::int32_t>()};
        actions.push_back(Action::Track(item, modifiers, point));
        break;
      }
      case 5:
        actions.push_back(Action::Ok());
        break;
      default:
        actions.push_back(Action::Cancel());
        break;
    }
  }
  return actions;
}

}  // namespace

// The plug-ins' coverage counters must stay mapped while the fuzzer reads them, so both
// libraries are kept loaded for the whole run; the host's own loading and unloading then only
// counts references.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  for (const Filter& f : kFilters) {
    const std::string path = std::string(VT27_PLUGIN_DIR "/") + f.library + ".so";
    if (!dlopen(path.c_str(), RTLD_NOW | RTLD_NODELETE)) Broken(dlerror());
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const Filter& chosen = kFilters[in.ConsumeBool() ? 1 : 0];
  // The stored record: the host keeps records of the filter's size, so bytes of another
  // length are cut or padded with zeros; none at all means no record yet.
  std::vector<std::uint8_t> stored =
      in.ConsumeBytes<std::uint8_t>(in.ConsumeIntegralInRange<std::size_t>(0, 2 * chosen.recordSize));
  const bool withDialog = in.ConsumeIntegralInRange<int>(0, 7) != 0;
  const std::vector<Action> actions = Actions(in);

  host::Session session(in.ConsumeIntegral<std::uint64_t>());
  // Small bounds keep each input quick; what passes them ends as out of memory.
  session.Doc().SetMemoryBudget(std::size_t{16} << 20);
  session.Doc().SetArtLimit(20000);
  DrawSelection(session.Doc());
  std::vector<std::unique_ptr<host::PluginLibrary>> plugins;
  host::PluginLibrary* plugin = nullptr;
  for (const Filter& f : kFilters) {
    plugins.push_back(host::PluginLibrary::Load(session, std::string(VT27_PLUGIN_DIR "/") + f.library + ".so"));
    plugins.back()->Send(kCallerInterface, kSelectorStartup);
    if (&f == &chosen) plugin = plugins.back().get();
  }
  host::RegisteredFilter* filter = session.Filters().FindByName(chosen.name);
  if (!filter) Broken("the filter did not register");
  if (!stored.empty()) {
    stored.resize(chosen.recordSize);
    filter->parameters = session.Memory().NewHandle(chosen.recordSize);
    std::memcpy(*filter->parameters, stored.data(), stored.size());
  }

  const std::string before = Json(session.Doc());
  session.Toolkit().Scripts().SetScript(chosen.name, actions);
  const host::CommandResult result = host::RunFilterCommand(session, *plugin, *filter, withDialog);

  if (result.getParameters == kStatusStop) {
    if (Json(session.Doc()) != before) Broken("Cancel changed the document");
    if (!stored.empty()) {
      std::memset(stored.data() + chosen.previewActiveOffset, 0, sizeof(std::int32_t));
      if (std::memcmp(*filter->parameters, stored.data(), stored.size()) != 0)
        Broken("Cancel changed the record");
    }
  }
  // Only the records stay lent: the list of art went back at the end of the command.
  if (session.Memory().HandlesLent() > (filter->parameters ? 1u : 0u))
    Broken("a memory handle is still lent after the command");
  for (auto& p : plugins) p->Send(kCallerInterface, kSelectorShutdown);
  if (session.Memory().BlocksLent() != 0) Broken("a block is still lent after Shutdown");
  if (session.Doc().ActionParametersLent() != 0) Broken("an action parameter block is still lent");
  return 0;
}
