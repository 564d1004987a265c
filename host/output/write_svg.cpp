#include "host/output/write_svg.h"

#include <cmath>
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

constexpr std::string_view kCaps[] = {"butt", "round", "square"};
constexpr std::string_view kJoins[] = {"miter", "round", "bevel"};
constexpr float kDefaultMiterLimit = 4.0f;  // SVG's

std::string FloatText(float value) {
  std::string text;
  output::AppendFloat(text, value);
  return text;
}

class SvgWriter {
 public:
  SvgWriter(std::ostream& out, const SvgArtIds& ids) : out_(out), ids_(ids) {}

  void WriteDocument(const Document& doc) {
    frame_ = doc.Frame() ? *doc.Frame() : PointsFrame(doc);
    paintInStyle_ = doc.HasStyleSheets();
    lineScale_ = std::sqrt(std::abs(frame_.a * frame_.d - frame_.b * frame_.c));
    out_ << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:inkscape=\"" << kInkscapeNamespace
         << '"';
    const std::pair<const char*, const std::string&> sizes[] = {
        {"width", frame_.width},
        {"height", frame_.height},
        {"viewBox", frame_.viewBox},
        {"preserveAspectRatio", frame_.preserveAspectRatio}};
    for (const auto& [name, text] : sizes)
      if (!text.empty()) WriteAttribute(name, text);
    Enter();
    WriteSymbols(doc);
    WriteLayers(doc);
    Close("svg");
  }

 private:
  // A page in points: width and height with their unit, so that it opens at its size.
  static PageFrame PointsFrame(const Document& doc) {
    PageFrame frame;
    frame.width = FloatText(doc.PageWidth()) + "pt";
    frame.height = FloatText(doc.PageHeight()) + "pt";
    frame.viewBox = "0 0 " + FloatText(doc.PageWidth()) + ' ' +
                    FloatText(doc.PageHeight());
    frame.f = doc.PageHeight();
    return frame;
  }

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
    const PageFrame& m = frame_;
    output::AppendFloat(pathText_, static_cast<float>(m.a * p.h + m.c * p.v + m.e));
    pathText_ += ' ';
    output::AppendFloat(pathText_, static_cast<float>(m.b * p.h + m.d * p.v + m.f));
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
    const auto fill = style.fillPaint ? output::ToSrgb(style.fillColor) : std::nullopt;
    const auto stroke = style.strokePaint && style.strokeWidth > 0.0f
                            ? output::ToSrgb(style.strokeColor)
                            : std::nullopt;
    const float width = static_cast<float>(style.strokeWidth * lineScale_);
    if (paintInStyle_) return WritePaintStyle(style, fill, stroke, width);
    WriteColorAttribute("fill", fill);
    if (style.evenOddFill) out_ << " fill-rule=\"evenodd\"";
    WriteColorAttribute("stroke", stroke);
    if (!stroke) return;
    out_ << " stroke-width=\"";
    WriteFloat(out_, width);
    out_ << '"';
    if (style.lineCap != 0) out_ << " stroke-linecap=\"" << kCaps[style.lineCap] << '"';
    if (style.lineJoin != 0) out_ << " stroke-linejoin=\"" << kJoins[style.lineJoin] << '"';
    if (style.miterLimit != kDefaultMiterLimit) {
      out_ << " stroke-miterlimit=\"";
      WriteFloat(out_, style.miterLimit);
      out_ << '"';
    }
  }

  // Every paint property spelt out in the style attribute, which wins over the drawing's style
  // sheets, so that the art shows the paint it has whatever rules match it.
  void WritePaintStyle(const PathStyle& style, const std::optional<output::Srgb>& fill,
                       const std::optional<output::Srgb>& stroke, float width) {
    const auto color = [](const std::optional<output::Srgb>& rgb) {
      return rgb ? output::HexColor(*rgb) : std::string("none");
    };
    std::string text = "fill:" + color(fill) + ";fill-rule:" +
                       (style.evenOddFill ? "evenodd" : "nonzero") + ";stroke:" + color(stroke);
    if (stroke) {
      text += ";stroke-width:" + FloatText(width);
      text += ";stroke-linecap:" + std::string(kCaps[style.lineCap]);
      text += ";stroke-linejoin:" + std::string(kJoins[style.lineJoin]);
      text += ";stroke-miterlimit:" + FloatText(style.miterLimit);
    }
    WriteAttribute("style", text);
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
    // Locked as Inkscape marks it, the namespace declared where it is used.
    if (art.Attributes() & kArtLocked)
      out_ << " xmlns:sodipodi=\"" << kSodipodiNamespace << "\" sodipodi:insensitive=\"true\"";
  }

  std::ostream& out_;
  const SvgArtIds& ids_;
  PageFrame frame_;
  double lineScale_ = 1.0;  // of the frame's map, for stroke widths
  bool paintInStyle_ = false;
  WarpChain warps_;  // of the envelopes being written, innermost first
  int depth_ = 0;
  std::string pathText_;  // reused, so that its capacity is kept from path to path
};

}  // namespace

void WriteSvg(const Document& doc, std::ostream& out) { WriteSvg(doc, out, {}); }

void WriteSvg(const Document& doc, std::ostream& out, const SvgArtIds& ids) {
  SvgWriter(out, ids).WriteDocument(doc);
}

}  // namespace host
