// Runs the shape filter's engine in the reference host on a record the test sets up, as a Go
// alone ("apply last filter") does, and reads the document it leaves.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "api/art_suites.h"
#include "host/document/document.h"
#include "host/filter_command.h"
#include "host/plugin_library.h"
#include "host/session.h"
#include "shape/shape_params.h"

namespace shape_test {

class EngineTest : public testing::Test {
 protected:
  host::Session session{42};
  std::unique_ptr<host::PluginLibrary> plugin;
  host::RegisteredFilter* filter = nullptr;
  shape::ShapeParams params{};

  void SetUp() override {
    plugin = host::PluginLibrary::Load(session, std::string(VT27_PLUGIN_DIR) + "/VT27_Contoura.so");
    ASSERT_EQ(plugin->Send(kCallerInterface, kSelectorStartup), kStatusOk);
    filter = session.Filters().FindByName("VT27_Contoura");
    ASSERT_NE(filter, nullptr);
    const RealPoint centre = session.Doc().Views()[0].centre;
    shape::FillShapeDefaults(params, centre.h, centre.v);
  }

  // Stores params as the filter's record and sends Go alone.
  void Go() {
    if (!filter->parameters) filter->parameters = session.Memory().NewHandle(sizeof params);
    std::memcpy(*filter->parameters, &params, sizeof params);
    host::RunFilterCommand(session, *plugin, *filter, false);
  }

  // Art at the top level of every layer, bottom layer first, each bottom to top.
  std::vector<const host::Art*> TopArt() {
    std::vector<const host::Art*> all;
    for (const auto& layer : session.Doc().Layers())
      for (const host::Art* a = layer->Contents().Bottom(); a; a = a->Above()) all.push_back(a);
    return all;
  }

  RealRect Bounds(const host::Art& art) {
    RealRect r{};
    // Through the suite, as the plug-in sees it.
    const void* suite = nullptr;
    session.Suites().Acquire("AI Art Suite", 9, &suite);
    static_cast<const ArtSuite*>(suite)->GetArtBounds(host::Document::HandleOf(art), &r);
    session.Suites().Release("AI Art Suite", 9);
    return r;
  }

  RealPoint Centre(const host::Art& art) {
    const RealRect r = Bounds(art);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
};

}  // namespace shape_test
