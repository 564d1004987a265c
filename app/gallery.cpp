#include "app/gallery.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "api/art_suites.h"
#include "app/dialog_intents.h"
#include "app/filter_run.h"
#include "app/filters.h"
#include "host/filter_command.h"
#include "host/output/number_text.h"
#include "host/output/write_svg.h"
#include "host/plugin_library.h"
#include "host/session.h"

namespace app {

namespace {

constexpr int kPresets = 73;
constexpr int kColumns = 8;
constexpr float kCell = 160.0f;   // a drawing's square
constexpr float kLabel = 24.0f;   // room for the name under it
constexpr float kMargin = 20.0f;
constexpr float kTitle = 40.0f;

struct Cell {
  std::string name;
  std::string svg;   // the document as SVG
  RealRect bounds;   // of its art, in SVG coordinates (y down)
  bool empty = true;
};

std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// The union of the bounds of the document's top-level art, asked of the host's art suite as a
// plug-in would, and turned to SVG's y-down coordinates.
void MeasureArt(host::Session& session, Cell& cell) {
  const void* suite = nullptr;
  if (session.Suites().Acquire("AI Art Suite", 9, &suite)) return;
  const auto* art = static_cast<const ArtSuite*>(suite);
  const float height = session.Doc().PageHeight();
  for (const auto& layer : session.Doc().Layers()) {
    for (const host::Art* a = layer->Contents().Bottom(); a; a = a->Above()) {
      RealRect r{};
      if (art->GetArtBounds(host::Document::HandleOf(*a), &r)) continue;
      const RealRect down = {r.left, height - r.top, r.right, height - r.bottom};
      if (cell.empty) {
        cell.bounds = down;
      } else {
        cell.bounds = {std::min(cell.bounds.left, down.left), std::min(cell.bounds.top, down.top),
                       std::max(cell.bounds.right, down.right),
                       std::max(cell.bounds.bottom, down.bottom)};
      }
      cell.empty = false;
    }
  }
  session.Suites().Release("AI Art Suite", 9);
}

// Runs the shape filter with preset `index` chosen in its dialog, then OK and Go.
Cell RunPreset(const std::string& pluginDir, std::uint64_t seed, int index) {
  host::Session session(seed);
  auto [plugin, filter] = StartFilter(session, Contoura(), pluginDir);
  if (!filter) throw host::LoadError("the shape filter registered no filter");
  IntentDriver driver(Contoura(), {{Intent::Kind::Preset, std::to_string(index)}}, false);
  session.Toolkit().SetDriver(&driver);
  host::RunFilterCommand(session, *plugin, *filter, true);
  session.Toolkit().SetDriver(nullptr);
  if (!driver.Error().empty()) throw host::LoadError(driver.Error());

  Cell cell;
  for (const auto& run : session.Toolkit().Runs())
    for (const auto& item : run.items)
      if (item.id == 65) cell.name = item.text;
  cell.name.erase(0, cell.name.find_first_not_of(' '));
  std::ostringstream svg;
  host::WriteSvg(session.Doc(), svg);
  cell.svg = svg.str();
  MeasureArt(session, cell);
  plugin->Send(kCallerInterface, kSelectorShutdown);
  return cell;
}

// The cell's document as a nested <svg> element scaled to fit the square at (x, y).
void WriteCell(std::ostream& out, const Cell& cell, float x, float y) {
  using host::output::WriteFloat;
  const std::size_t open = cell.svg.find("<svg");
  const std::size_t body = cell.svg.find('>', open);
  if (!cell.empty && open != std::string::npos && body != std::string::npos) {
    const float w = std::max(cell.bounds.right - cell.bounds.left, 1.0f);
    const float h = std::max(cell.bounds.bottom - cell.bounds.top, 1.0f);
    const float pad = std::max(w, h) * 0.04f;
    out << "  <svg x=\"";
    WriteFloat(out, x);
    out << "\" y=\"";
    WriteFloat(out, y);
    out << "\" width=\"" << kCell << "\" height=\"" << kCell << "\" viewBox=\"";
    WriteFloat(out, cell.bounds.left - pad);
    out << ' ';
    WriteFloat(out, cell.bounds.top - pad);
    out << ' ';
    WriteFloat(out, w + 2 * pad);
    out << ' ';
    WriteFloat(out, h + 2 * pad);
    out << "\" preserveAspectRatio=\"xMidYMid meet\">";
    out << cell.svg.substr(body + 1) << "\n";
  }
  out << "  <text x=\"";
  WriteFloat(out, x + kCell / 2);
  out << "\" y=\"";
  WriteFloat(out, y + kCell + 16);
  out << "\" text-anchor=\"middle\" font-family=\"sans-serif\" font-size=\"12\">"
      << Escape(cell.name) << "</text>\n";
}

}  // namespace

int WriteGallery(const std::string& pluginDir, std::uint64_t seed, const std::string& output) {
  std::vector<Cell> cells;
  try {
    for (int i = 0; i < kPresets; ++i) cells.push_back(RunPreset(pluginDir, seed, i));
  } catch (const host::LoadError& e) {
    std::cerr << "error: " << e.what() << "\n";
    return 2;
  }
  const int rows = (kPresets + kColumns - 1) / kColumns;
  const float width = 2 * kMargin + kColumns * kCell + (kColumns - 1) * kMargin;
  const float height = kTitle + 2 * kMargin + rows * (kCell + kLabel) + (rows - 1) * kMargin;
  std::ofstream out(output, std::ios::trunc);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
      << "\" viewBox=\"0 0 " << width << ' ' << height << "\">\n"
      << "  <rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
      << "  <text x=\"" << kMargin << "\" y=\"" << kMargin + 20
      << "\" font-family=\"sans-serif\" font-size=\"22\">Contoura presets (seed " << seed
      << ")</text>\n";
  for (int i = 0; i < kPresets; ++i) {
    const float x = kMargin + (i % kColumns) * (kCell + kMargin);
    const float y = kTitle + kMargin + (i / kColumns) * (kCell + kLabel + kMargin);
    WriteCell(out, cells[static_cast<std::size_t>(i)], x, y);
  }
  out << "</svg>\n";
  out.flush();
  if (!out) {
    std::cerr << "error: cannot write " << output << "\n";
    return 2;
  }
  std::cout << "The gallery of " << kPresets << " presets is in " << output << "\n";
  return 0;
}

}  // namespace app
