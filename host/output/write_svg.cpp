#include "host/output/write_svg.h"

#include <optional>
#include <string>
#include <string_view>

#include "host/document/envelope_warp.h"
#include "host/geometry/bezier.h"
#include "host/output/number_text.h"
#include "host/output/srgb.h"

namespace host {
namespace {

using output::WriteFloat;
using output::WriteLength;

constexpr std::string_view kCaps[] = {"butt", "round", "square"};
constexpr std::string_view kJoins[] = {"miter", "round", "bevel"};
constexpr float kDefaultMiterLimit = 4.0f;  // SVG's

class SvgWriter {
 public:
  SvgWriter(std::ostream& out, const SvgArtIds& ids, const output::NumberFormat& format)
      : out_(out), ids_(ids), format_(format) {}

  void WriteDocument(const Document& doc) {
    pageHeight_ = doc.PageHeight();
    out_ << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:inkscape=\"" << kInkscapeNamespace
         << "\" width=\"";
    WriteLength(out_, doc.PageWidth(), format_);
    out_ << "\" height=\"";
    WriteLength(out_, doc.PageHeight(), format_);
    out_ << "\" viewBox=\"0 0 ";
    WriteLength(out_, doc.PageWidth(), format_);
    out_ << ' ';
    WriteLength(out_, doc.PageHeight(), format_);
    out_ << '"';
    Enter();
    WriteSymbols(doc);
    WriteLayers(doc);
    Close("svg");
  }

 private:
  // Definitions only: no art of this host places a symbol.
  void WriteSymbols(const Document& doc) {
    if (doc.Symbols().empty()) return;
    Open("defs");
    Enter();
    int n = 0;
    for (const auto& symbol : doc.Symbols()) {
      Open("symbol");
      out_ << " id=\"symbol-" << ++n << "\" overflow=\"visible\"";
      WriteName(symbol->Name());
      Enter();
      WriteList(symbol->Definition());
      Close("symbol");
    }
    Close("defs");
  }

  void WriteLayers(const Document& doc) {
    int n = 0;
    for (const auto& layer : doc.Layers()) {
      Open("g");
      out_ << " id=\"layer-" << ++n << '"';
      WriteName(layer->Name());
      // Inkscape shows the group as a layer of that name.
      out_ << " inkscape:groupmode=\"layer\"";
      WriteAttribute("inkscape:label", layer->Name());
      Enter();
      WriteList(layer->Contents());
      Close("g");
    }
  }

  void Indent() {
    for (int i = 0; i < depth_; ++i) out_ << "  ";
  }

  void Open(std::string_view element) {
    Indent();
    out_ << '<' << element;
  }

  // Ends the start tag of a container and goes one level in.
  void Enter() {
    out_ << ">\n";
    ++depth_;
  }

  void Close(std::string_view element) {
    --depth_;
    Indent();
    out_ << "</" << element << ">\n";
  }

  void WriteName(std::string_view name) { WriteAttribute("data-name", name); }

  void WriteAttribute(std::string_view attribute, std::string_view value) {
    out_ << ' ' << attribute << "=\"";
    for (const char c : value) {
      switch (c) {
        case '&':
          out_ << "&amp;";
          break;
        case '<':
          out_ << "&lt;";
          break;
        case '>':
          out_ << "&gt;";
          break;
        case '"':
          out_ << "&quot;";
          break;
        default:
          out_ << c;
      }
    }
    out_ << '"';
  }

  void WriteList(const ArtList& list) {
    for (const Art* art = list.Bottom(); art; art = art->Above()) WriteArt(*art);
  }

  void WriteArt(const Art& art) {
    switch (art.Type()) {
      case kArtPath:
      case kArtCompoundPath:
        WritePath(art);
        break;
      default:
        WriteContainer(art);
        break;
    }
  }

  void WriteContainer(const Art& art) {
    Open("g");
    WriteCommon(art);
    Enter();
    const bool warped = art.Envelope().has_value();
    if (warped) warps_.insert(warps_.begin(), WarpOf(*art.Envelope()));
    WriteList(art.Children());
    if (warped) warps_.erase(warps_.begin());
    Close("g");
  }

  void WritePath(const Art& art) {
    const bool compound = art.Type() == kArtCompoundPath;
    std::size_t anchors = art.Segments().size();
    for (const Art* m = art.Children().Bottom(); compound && m; m = m->Above())
      if (m->Type() == kArtPath) anchors += m->Segments().size();
    if (anchors == 0) return;  // nothing to draw
    Open("path");
    out_ << " d=\"";
    bool first = true;
    if (compound) {
      for (const Art* m = art.Children().Bottom(); m; m = m->Above())
        if (m->Type() == kArtPath) WritePathData(*m, first);
    } else {
      WritePathData(art, first);
    }
    out_ << '"';
    WritePaint(art.Style());
    WriteCommon(art);
    out_ << "/>\n";
  }

  void AppendPoint(const RealPoint& p) {
    output::AppendLength(pathText_, p.h, format_);
    pathText_ += ' ';
    output::AppendLength(pathText_, pageHeight_ - p.v, format_);
  }

  // One subpath: the curves through the anchors, straight where both handles lie on them. The
  // text is built in pathText_ and written at once: paths are most of a large document.
  void WritePathData(const Art& path, bool& first) {
    if (path.Segments().empty()) return;
    const geometry::MappedPath shown = MapThrough(warps_, path.Segments(), path.Closed());
    const std::vector<PathSegment>& s = shown.segments;
    pathText_.clear();
    pathText_ += first ? "M " : " M ";
    first = false;
    AppendPoint(s[0].anchor);
    const std::size_t count = geometry::SegmentCount(s.size(), shown.closed);
    for (std::size_t i = 0; i < count; ++i) {
      const PathSegment& from = s[i];
      const PathSegment& to = s[(i + 1) % s.size()];
      const auto same = [](RealPoint a, RealPoint b) { return a.h == b.h && a.v == b.v; };
      if (same(from.out, from.anchor) && same(to.in, to.anchor)) {
        pathText_ += " L ";
      } else {
        pathText_ += " C ";
        AppendPoint(from.out);
        pathText_ += ' ';
        AppendPoint(to.in);
        pathText_ += ' ';
      }
      AppendPoint(to.anchor);
    }
    if (shown.closed) pathText_ += " Z";
    out_.write(pathText_.data(), static_cast<std::streamsize>(pathText_.size()));
  }

  void WriteColorAttribute(std::string_view name, const std::optional<output::Srgb>& rgb) {
    out_ << ' ' << name << "=\"" << (rgb ? output::HexColor(*rgb) : "none") << '"';
  }

  void WritePaint(const PathStyle& style) {
    WriteColorAttribute("fill", style.fillPaint ? output::ToSrgb(style.fillColor) : std::nullopt);
    if (style.evenOddFill) out_ << " fill-rule=\"evenodd\"";
    const auto stroke = style.strokePaint && style.strokeWidth > 0.0f
                            ? output::ToSrgb(style.strokeColor)
                            : std::nullopt;
    WriteColorAttribute("stroke", stroke);
    if (!stroke) return;
    out_ << " stroke-width=\"";
    WriteLength(out_, style.strokeWidth, format_);
    out_ << '"';
    if (style.lineCap != 0) out_ << " stroke-linecap=\"" << kCaps[style.lineCap] << '"';
    if (style.lineJoin != 0) out_ << " stroke-linejoin=\"" << kJoins[style.lineJoin] << '"';
    if (style.miterLimit != kDefaultMiterLimit) {
      out_ << " stroke-miterlimit=\"";
      WriteFloat(out_, style.miterLimit);
      out_ << '"';
    }
  }

  void WriteCommon(const Art& art) {
    // The writer's own ids name layers and symbols; an input's id of that form is left out.
    if (const auto id = ids_.find(&art); id != ids_.end() && !id->second.starts_with("layer-") &&
                                         !id->second.starts_with("symbol-"))
      WriteAttribute("id", id->second);
    if (art.Opacity() != 1.0f) {
      out_ << " opacity=\"";
      WriteFloat(out_, art.Opacity());
      out_ << '"';
    }
    if (art.Attributes() & kArtHidden) out_ << " display=\"none\"";
  }

  std::ostream& out_;
  const SvgArtIds& ids_;
  const output::NumberFormat format_;
  float pageHeight_ = 0.0f;
  WarpChain warps_;  // of the envelopes being written, innermost first
  int depth_ = 0;
  std::string pathText_;  // reused, so that its capacity is kept from path to path
};

}  // namespace

void WriteSvg(const Document& doc, std::ostream& out) { WriteSvg(doc, out, {}); }

void WriteSvg(const Document& doc, std::ostream& out, const SvgArtIds& ids,
              const output::NumberFormat& format) {
  SvgWriter(out, ids, format).WriteDocument(doc);
}

}  // namespace host
