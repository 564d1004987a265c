#include "host/output/write_svg.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "host/document/envelope_warp.h"
#include "host/geometry/affine.h"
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

std::string FloatText(float value) {
  std::string text;
  output::AppendFloat(text, value);
  return text;
}

bool Listed(std::span<const std::string_view> names, std::string_view name) {
  return std::ranges::find(names, name) != names.end();
}

// Attributes that give the page of the outermost <svg>.
constexpr std::string_view kRootAttributes[] = {"width", "height", "viewBox"};

// Attributes and style properties of an element read from a drawing that a path written anew
// replaces: its geometry (now in d, in the element's own user space) and the paint and look that
// the writer gives every path.
constexpr std::string_view kRewritten[] = {
    "d",          "x",           "y",         "width",          "height",
    "rx",         "ry",          "cx",        "cy",             "r",
    "x1",         "y1",          "x2",        "y2",             "points",
    "pathLength", "fill",        "fill-rule", "fill-opacity",   "stroke",
    "stroke-width", "stroke-linecap", "stroke-linejoin", "stroke-miterlimit", "stroke-opacity",
    "opacity",    "display",     "visibility", "inkscape:original-d", "inkscape:path-effect"};

// A drawing program's description of the geometry (Inkscape's node types, its arcs and stars),
// stale once the path is written anew; its lock stays.
bool RewrittenAttribute(std::string_view name) {
  return Listed(kRewritten, name) ||
         (name.starts_with("sodipodi:") && name != "sodipodi:insensitive");
}

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") + 1 - first);
}

// The declarations of a style attribute that the writer does not replace.
std::string KeptDeclarations(std::string_view style) {
  std::string kept;
  while (!style.empty()) {
    const std::size_t end = std::min(style.find(';'), style.size());
    const std::string_view declaration = Trim(style.substr(0, end));
    style.remove_prefix(std::min(end + 1, style.size()));
    const std::size_t colon = declaration.find(':');
    if (declaration.empty() ||
        (colon != std::string_view::npos && Listed(kRewritten, Trim(declaration.substr(0, colon)))))
      continue;
    if (!kept.empty()) kept += ';';
    kept += declaration;
  }
  return kept;
}

void AppendDouble(std::string& text, double value) {
  char digits[32];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  text.append(digits, end);
}

std::string MatrixText(const geometry::Affine& m) {
  std::string text = "matrix(";
  for (const double value : {m.a, m.b, m.c, m.d, m.e, m.f}) {
    if (text.back() != '(') text += ' ';
    AppendDouble(text, value);
  }
  return text + ')';
}

class SvgWriter {
 public:
  SvgWriter(std::ostream& out, const SvgArtIds& ids, const output::NumberFormat& format)
      : out_(out), ids_(ids), format_(format) {}

  void WriteDocument(const Document& doc) {
    pageHeight_ = doc.PageHeight();
    drawing_ = &doc.Drawing();
    paintInStyle_ = doc.HasStyleSheets();
    out_ << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    for (const std::string& node : drawing_->before) WriteMarkup(node);
    WriteRoot(doc);
    Enter();
    WriteSymbols(doc);
    WriteLayers(doc);
    WriteDrawingNodes(doc.Layers().size(), SIZE_MAX);
    Close("svg");
    for (const std::string& node : drawing_->after) WriteMarkup(node);
  }

 private:
  std::string LengthText(float value) const {
    std::string text;
    output::AppendLength(text, value, format_);
    return text;
  }

  // A new page in points: width and height with their unit, so that it opens at its size.
  PageFrame PointsFrame(const Document& doc) const {
    PageFrame frame;
    frame.width = LengthText(doc.PageWidth()) + "pt";
    frame.height = LengthText(doc.PageHeight()) + "pt";
    frame.viewBox = "0 0 " + LengthText(doc.PageWidth()) + ' ' + LengthText(doc.PageHeight());
    return frame;
  }

  // The outermost <svg>: a drawing read from a file keeps its size, viewBox and every other
  // attribute as they came, and its art is written in its own user space; a new document's page
  // is given in points.
  void WriteRoot(const Document& doc) {
    const auto given = [&](std::string_view name) {
      return std::ranges::any_of(drawing_->attributes,
                                 [&](const SourceAttribute& a) { return a.name == name; });
    };
    const bool keepsPage = given("width") || given("height") || given("viewBox");
    Open("svg");
    if (!given("xmlns")) WriteAttribute("xmlns", "http://www.w3.org/2000/svg");
    if (!given("xmlns:inkscape")) WriteAttribute("xmlns:inkscape", kInkscapeNamespace);
    if (keepsPage) {
      frame_ = rootFrame_ = drawing_->toPage;
    } else {
      // A new page: in the unit it was given in, else in points, so that it opens at its size.
      const PageFrame page = doc.Frame() ? *doc.Frame() : PointsFrame(doc);
      const std::pair<const char*, const std::string&> sizes[] = {
          {"width", page.width},
          {"height", page.height},
          {"viewBox", page.viewBox},
          {"preserveAspectRatio", page.preserveAspectRatio}};
      for (const auto& [name, text] : sizes)
        if (!text.empty()) WriteAttribute(name, text);
    }
    for (const SourceAttribute& attribute : drawing_->attributes)
      if (keepsPage || !Listed(kRootAttributes, attribute.name))
        WriteAttribute(attribute.name, attribute.value);
  }

  // The symbols' definitions, in the user space of the page's art.
  void WriteSymbols(const Document& doc) {
    if (doc.Symbols().empty()) return;
    Open("defs");
    Enter();
    int n = 0;
    for (const auto& symbol : doc.Symbols()) {
      Open("symbol");
      symbolIds_.emplace(symbol.get(), ++n);
      out_ << " id=\"symbol-" << n << "\" overflow=\"visible\"";
      WriteName(symbol->Name());
      Enter();
      WriteList(symbol->Definition());
      Close("symbol");
    }
    Close("defs");
  }

  // The drawing's top-level nodes that came before layer `from` up to `to`.
  void WriteDrawingNodes(std::size_t from, std::size_t to) {
    for (const DrawingSource::Node& node : drawing_->nodes)
      if (node.beforeLayer >= from && node.beforeLayer <= to) WriteMarkup(node.markup);
  }

  void WriteMarkup(std::string_view markup) {
    Indent();
    out_ << markup << '\n';
  }

  void WriteLayers(const Document& doc) {
    int n = 0;
    for (const auto& layer : doc.Layers()) {
      WriteDrawingNodes(n, n);
      if (const auto& source = layer->Source()) {
        ++n;
        Placed(*source, [&] { WriteElement(*source, [&] { WriteList(layer->Contents()); }); });
        continue;
      }
      Open("g");
      out_ << " id=\"layer-" << ++n << '"';
      WriteName(layer->Name());
      // Inkscape shows the group as a layer of that name.
      out_ << " inkscape:groupmode=\"layer\"";
      WriteAttribute("inkscape:label", layer->Name());
      Enter();
      // The drawing's art in the drawing's own user space, placed once for the whole layer.
      Placed(ArtSource{}, [&] { WriteList(layer->Contents()); });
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

  // Where a source element's parent user space lies, in the written user space of the page.
  geometry::Affine Frame(const geometry::Affine& user) const { return drawing_->toPage * user; }

  // Calls write with the element placed where its parent's user space was: inside a group that
  // maps that space onto the one being written, when they differ (art moved out of its group).
  template <typename Write>
  void Placed(const ArtSource& source, const Write& write) {
    const geometry::Affine parent = Frame(source.parent);
    if (parent == frame_) {
      write();
      return;
    }
    Open("g");
    WriteAttribute("transform", MatrixText(geometry::Inverse(frame_) * parent));
    Enter();
    const geometry::Affine outer = frame_;
    frame_ = parent;
    write();
    frame_ = outer;
    Close("g");
  }

  // The element with its attributes as they came and, inside it in its user space, what
  // writeContent writes. A source without a name stands for no element of its own.
  template <typename WriteContent>
  void WriteElement(const ArtSource& source, const WriteContent& writeContent) {
    const geometry::Affine outer = frame_;
    frame_ = Frame(source.inner);
    if (source.name.empty()) {
      writeContent();
    } else {
      Open(source.name);
      for (const SourceAttribute& attribute : source.attributes)
        WriteAttribute(attribute.name, attribute.value);
      Enter();
      writeContent();
      Close(source.name);
    }
    frame_ = outer;
  }

  void WriteArt(const Art& art) {
    if (const auto& source = art.Source()) {
      // Inside an unexpanded envelope art is drawn warped, so only kept art goes as it came.
      if (art.Type() == kArtGroup) {
        Placed(*source, [&] { WriteElement(*source, [&] { WriteList(art.Children()); }); });
        return;
      }
      if (art.Type() == kArtKept || (warps_.empty() && AsRead(art))) {
        Placed(*source, [&] { WriteMarkup(source->markup); });
        return;
      }
    }
    if (WriteInstance(art)) return;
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

  // Art that is still as the definition of the symbol it was made into is written as a <use> of
  // the symbol, which draws it in the same place: the definition holds its paint and look.
  bool WriteInstance(const Art& art) {
    const auto symbol = symbolIds_.find(art.InstanceOf());
    if (symbol == symbolIds_.end() || !warps_.empty() || frame_ != rootFrame_) return false;
    const Art* definition = symbol->first->Definition().Bottom();
    if (!definition || ArtFingerprint(*definition) != ArtFingerprint(art)) return false;
    Open("use");
    out_ << " href=\"#symbol-" << symbol->second << '"';
    if (const auto id = ids_.find(&art); id != ids_.end()) WriteAttribute("id", id->second);
    out_ << "/>\n";
    return true;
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
    if (const auto& source = art.Source()) {
      Placed(*source, [&] {
        const geometry::Affine outer = frame_;
        frame_ = Frame(source->inner);
        WritePathElement(art, source.get());
        frame_ = outer;
      });
      return;
    }
    WritePathElement(art, nullptr);
  }

  // A path in the user space frame_ maps to the page; source: the element it was read from,
  // whose other attributes it keeps.
  void WritePathElement(const Art& art, const ArtSource* source) {
    const bool compound = art.Type() == kArtCompoundPath;
    std::size_t anchors = art.Segments().size();
    for (const Art* m = art.Children().Bottom(); compound && m; m = m->Above())
      if (m->Type() == kArtPath) anchors += m->Segments().size();
    if (anchors == 0) return;  // nothing to draw
    toUser_ = frame_ == geometry::Affine{} ? std::nullopt : std::optional(geometry::Inverse(frame_));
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
    if (source) WriteKeptAttributes(*source);
    out_ << "/>\n";
  }

  // The attributes of the element a path was read from that the path keeps when written anew.
  void WriteKeptAttributes(const ArtSource& source) {
    for (const SourceAttribute& attribute : source.attributes) {
      if (RewrittenAttribute(attribute.name)) continue;
      if (attribute.name != "style") {
        WriteAttribute(attribute.name, attribute.value);
      } else if (const std::string style = KeptDeclarations(attribute.value); !style.empty()) {
        WriteAttribute("style", style);
      }
    }
  }

  void AppendPoint(const RealPoint& p) {
    if (!toUser_) {
      output::AppendLength(pathText_, p.h, format_);
      pathText_ += ' ';
      output::AppendLength(pathText_, pageHeight_ - p.v, format_);
      return;
    }
    const geometry::Vec2 q = toUser_->Apply({p.h, pageHeight_ - double{p.v}});
    output::AppendLength(pathText_, static_cast<float>(q.x), format_);
    pathText_ += ' ';
    output::AppendLength(pathText_, static_cast<float>(q.y), format_);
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
    // In the user space being written, whose lengths frame_ scales onto the page.
    const double scale = frame_.LengthScale();
    const float width = scale > 0.0 && scale != 1.0 ? static_cast<float>(style.strokeWidth / scale)
                                                    : style.strokeWidth;
    if (paintInStyle_) return WritePaintStyle(style, fill, stroke, width);
    WriteColorAttribute("fill", fill);
    if (style.evenOddFill) out_ << " fill-rule=\"evenodd\"";
    WriteColorAttribute("stroke", stroke);
    if (!stroke) return;
    out_ << " stroke-width=\"";
    WriteLength(out_, width, format_);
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
      text += ";stroke-width:" + LengthText(width);
      text += ";stroke-linecap:" + std::string(kCaps[style.lineCap]);
      text += ";stroke-linejoin:" + std::string(kJoins[style.lineJoin]);
      text += ";stroke-miterlimit:" + FloatText(style.miterLimit);
    }
    WriteAttribute("style", text);
  }

  void WriteCommon(const Art& art) {
    // The writer's own ids name layers and symbols; an input's id of that form is left out. Art
    // read from a drawing keeps its id among the attributes of its element.
    if (const auto id = ids_.find(&art); !art.Source() && id != ids_.end() &&
                                         !id->second.starts_with("layer-") &&
                                         !id->second.starts_with("symbol-"))
      WriteAttribute("id", id->second);
    if (art.Opacity() != 1.0f) {
      out_ << " opacity=\"";
      WriteFloat(out_, art.Opacity());
      out_ << '"';
    }
    if (art.Attributes() & kArtHidden) out_ << " display=\"none\"";
    // Locked as Inkscape marks it, the namespace declared where it is used; art read from a
    // drawing keeps the mark among its element's attributes.
    if ((art.Attributes() & kArtLocked) && !art.Source())
      out_ << " xmlns:sodipodi=\"" << kSodipodiNamespace << "\" sodipodi:insensitive=\"true\"";
  }

  std::ostream& out_;
  const SvgArtIds& ids_;
  const output::NumberFormat format_;
  float pageHeight_ = 0.0f;
  const DrawingSource* drawing_ = nullptr;
  // From the user space being written to the page's (SVG's y-down points).
  geometry::Affine frame_;
  // From the page to the user space of the path being written; none when that is the page's.
  std::optional<geometry::Affine> toUser_;
  geometry::Affine rootFrame_;  // of the outermost <svg>
  std::unordered_map<const Symbol*, int> symbolIds_;  // the number in each symbol's id
  bool paintInStyle_ = false;  // the drawing has style sheets: paint goes in style attributes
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
