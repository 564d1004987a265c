// A dialog change that runs the shape filter's preview, as a user pressing Shuffle does: the
// dialog re-reads every item into the record, applies the enabling rules, undoes the previous
// preview and draws the new one.
#include <benchmark/benchmark.h>

#include <memory>

#include "host/dialog/action.h"
#include "host/dialog/user_actions.h"
#include "host/plugin_library.h"
#include "host/session.h"

namespace {

constexpr int kShuffle = 60;

void PreviewOfPreset(benchmark::State& state, const char* preset) {
  host::Session session(1);
  auto plugin = host::PluginLibrary::Load(session, std::string(VT27_PLUGIN_DIR) + "/VT27_Contoura.so");
  plugin->Send(kCallerInterface, kSelectorStartup);
  host::RegisteredFilter* filter = session.Filters().FindByName("VT27_Contoura");
  using host::dialog::Action;
  session.Toolkit().Scripts().SetScript(
      "VT27_Contoura",
      {Action::ChooseText(65, preset), Action::Call([&](host::dialog::Dialog& dialog) {
         for (auto _ : state) host::dialog::Perform(session.Toolkit(), dialog, Action::Click(kShuffle));
       }),
       Action::Cancel()});
  session.Doc().UndoJournal().BeginCommand();
  plugin->SendFilter(kSelectorGetParameters, filter, &filter->parameters);
}

void BM_PreviewOfATypicalPreset(benchmark::State& state) { PreviewOfPreset(state, "Star"); }
void BM_PreviewOfTheLargestPreset(benchmark::State& state) {
  PreviewOfPreset(state, "Multi shapes 2");
}
BENCHMARK(BM_PreviewOfATypicalPreset)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PreviewOfTheLargestPreset)->Unit(benchmark::kMillisecond);

}  // namespace
