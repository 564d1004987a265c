/*
 * Streams a Document as JSON through one JsonWriter. WriteJson writes the header, page, colour
 * model, swatches, style names, current layer, layers and symbols in a fixed order. Art trees
 * recurse from WriteArtList to WriteArt and back, and also through WriteEnvelope for an envelope's
 * shape. Each value must follow its Key and each Begin must be matched by its End. The true flag
 * is passed to Begin only for small fixed-shape objects and arrays, never for those holding art or
 * lists.
 */
#include "host/output/write_json.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "host/output/json_writer.h"

namespace host {
namespace {

using output::JsonWriter;

// Names by code; a code outside a table is written as its last name.
constexpr std::string_view kColorModelNames[] = {"gray", "rgb", "cmyk"};
constexpr std::string_view kColorKindNames[] = {"gray",     "cmyk", "pattern", "spot",
                                                "gradient", "rgb",  "none"};

template <std::size_t N>
std::string_view NameOf(const std::string_view (&names)[N], int code) {
  // Example: colour model -1 or 7 is written as "cmyk", and colour kind 12 is written as "none".
  return code >= 0 && code < int(N) ? names[code] : names[N - 1];
}

// The search is linear over five codes, and any other type code is written as "unknown".
std::string_view ArtTypeName(std::int16_t type) {
  constexpr std::pair<std::int16_t, std::string_view> kNames[] = {
      {kArtGroup, "group"},
      {kArtPath, "path"},
      {kArtCompoundPath, "compoundPath"},
      {kArtEnvelope, "envelope"},
      {kArtKept, "kept"}};
  for (const auto& [code, name] : kNames)
    if (code == type) return name;
  return "unknown";
}

// Both coordinates go through Length, so `format` applies to them.
void WritePoint(JsonWriter& json, const RealPoint& p) {
  json.BeginArray(true);
  json.Length(p.h);
  json.Length(p.v);
  json.EndArray();
}

// Components are written raw through Number, not Length, because they are not point lengths.
void WriteColor(JsonWriter& json, const ColorSpec& color) {
  json.BeginObject(true);
  json.Key("kind");
  json.String(NameOf(kColorKindNames, color.kind));
  json.Key("components");
  json.BeginArray();
  for (float c : color.c) json.Number(c);
  json.EndArray();
  // The further data of other kinds, as hex, only when there is any.
  if (std::any_of(std::begin(color.extra), std::end(color.extra), [](auto b) { return b != 0; })) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    // Each byte becomes two lowercase digits with the high nibble first, so 0x3A is written as
    // "3a".
    for (const std::uint8_t b : color.extra) {
      hex += kHex[b >> 4];
      hex += kHex[b & 15];
    }
    json.Key("extra");
    json.String(hex);
  }
  json.EndObject();
}

// Writes the "fill" and "stroke" keys into the object the caller has open, so it must be called
// between BeginObject and EndObject. Any nonzero flag is written as true.
void WritePaint(const PathStyle& style, JsonWriter& json) {
  json.Key("fill");
  json.BeginObject(true);
  json.Key("paint");
  json.Bool(style.fillPaint != 0);
  json.Key("color");
  WriteColor(json, style.fillColor);
  json.Key("overprint");
  json.Bool(style.fillOverprint != 0);
  json.Key("evenOdd");
  json.Bool(style.evenOddFill != 0);
  json.EndObject();
  json.Key("stroke");
  json.BeginObject(true);
  json.Key("paint");
  json.Bool(style.strokePaint != 0);
  json.Key("color");
  WriteColor(json, style.strokeColor);
  json.Key("overprint");
  json.Bool(style.strokeOverprint != 0);
  json.Key("width");
  // The stroke width is a length, so it follows `format`, while the miter limit below is written
  // exactly.
  json.Length(style.strokeWidth);
  json.Key("cap");
  json.Integer(style.lineCap);
  json.Key("join");
  json.Integer(style.lineJoin);
  json.Key("miterLimit");
  json.Number(style.miterLimit);
  json.EndObject();
}

// Adds keys to the caller's open object: "closed", then one object per segment with its anchor,
// its in and out handles and its corner code.
void WriteSegments(const Art& path, JsonWriter& json) {
  json.Key("closed");
  json.Bool(path.Closed());
  json.Key("segments");
  json.BeginArray();
  for (const PathSegment& s : path.Segments()) {
    json.BeginObject(true);
    json.Key("anchor");
    WritePoint(json, s.anchor);
    json.Key("in");
    WritePoint(json, s.in);
    json.Key("out");
    WritePoint(json, s.out);
    json.Key("corner");
    json.Integer(s.corner);
    json.EndObject();
  }
  json.EndArray();
}

// Declared ahead because WriteArtList and WriteEnvelope both recurse into it.
void WriteArt(const Art& art, JsonWriter& json);

void WriteArtList(const ArtList& list, JsonWriter& json) {
  json.BeginArray();
  // Walks from Bottom upward through Above, so the array lists art bottom to top, and an empty
  // list gives [].
  for (const Art* a = list.Bottom(); a; a = a->Above()) WriteArt(*a, json);
  json.EndArray();
}

void WriteEnvelope(const EnvelopeData& envelope, JsonWriter& json) {
  json.Key("envelope");
  json.BeginObject();
  json.Key("box");
  json.BeginArray(true);
  // The box is written in the order left, top, right, bottom.
  for (float v : {envelope.box.left, envelope.box.top, envelope.box.right, envelope.box.bottom})
    json.Length(v);
  json.EndArray();
  json.Key("options");
  json.BeginObject(true);
  json.Key("flags");
  json.Integer(envelope.options.flags);
  json.Key("fidelity");
  json.Integer(envelope.options.fidelity);
  json.EndObject();
  json.Key("warp");
  json.BeginObject(true);
  json.Key("style");
  json.Integer(envelope.warp.style);
  json.Key("bend");
  json.Number(envelope.warp.bend);
  json.Key("horizontal");
  json.Number(envelope.warp.horizontal);
  json.Key("vertical");
  json.Number(envelope.warp.vertical);
  json.Key("verticalOrientation");
  json.Bool(envelope.warp.verticalOrientation);
  json.EndObject();
  if (envelope.shape) {
    json.Key("shape");
    // The shape is written as a full nested art object, so it may recurse further.
    WriteArt(*envelope.shape, json);
  }
  json.EndObject();
}

void WriteArt(const Art& art, JsonWriter& json) {
  json.BeginObject();
  json.Key("type");
  json.String(ArtTypeName(art.Type()));
  json.Key("attributes");
  json.BeginObject(true);
  json.Key("selected");
  // Each flag is its own bit of Attributes(), tested separately.
  json.Bool(art.Attributes() & kArtSelected);
  json.Key("locked");
  json.Bool(art.Attributes() & kArtLocked);
  json.Key("hidden");
  json.Bool(art.Attributes() & kArtHidden);
  json.EndObject();
  json.Key("opacity");
  json.Number(art.Opacity());
  json.Key("artStyle");
  json.String(art.ArtStyleName());
  // Kept art must carry a Source(), and its element name is written here.
  if (art.Type() == kArtKept) {
    json.Key("element");
    json.String(art.Source()->name);
  }
  // Only plain paths carry segments, while plain and compound paths both carry paint.
  if (art.Type() == kArtPath) WriteSegments(art, json);
  if (art.Type() == kArtPath || art.Type() == kArtCompoundPath) WritePaint(art.Style(), json);
  if (art.Envelope()) WriteEnvelope(*art.Envelope(), json);
  // Containers recurse, so the nesting of "members" mirrors the art tree.
  if (art.IsContainer()) {
    json.Key("members");
    WriteArtList(art.Children(), json);
  }
  json.EndObject();
}

}  // namespace

// Top-level keys are written in a fixed order, which the same-bytes promise relies on.
void WriteJson(const Document& doc, std::ostream& out, const output::NumberFormat& format) {
  JsonWriter json(out, format);
  json.BeginObject();
  json.Key("format");
  json.String("vt27-document");
  json.Key("version");
  json.Integer(1);
  json.Key("page");
  json.BeginObject(true);
  json.Key("width");
  json.Length(doc.PageWidth());
  json.Key("height");
  json.Length(doc.PageHeight());
  json.EndObject();
  json.Key("colorModel");
  json.String(NameOf(kColorModelNames, doc.ColorModel()));

  json.Key("swatches");
  json.BeginArray();
  for (const Swatch& swatch : doc.Swatches()) {
    json.BeginObject(true);
    json.Key("name");
    json.String(swatch.name);
    json.Key("color");
    WriteColor(json, swatch.color);
    json.EndObject();
  }
  json.EndArray();
  json.Key("artStyles");
  json.BeginArray();
  // Only the names of the art styles are written.
  for (const NamedArtStyle& style : doc.ArtStyles()) json.String(style.name);
  json.EndArray();

  json.Key("currentLayer");  // index in the layers below
  const auto& layers = doc.Layers();
  // The current layer is found by pointer identity. With three layers and the second one current,
  // 1 is written; if no layer matches, the distance written equals the layer count.
  json.Integer(std::find_if(layers.begin(), layers.end(),
                            [&](const auto& l) { return l.get() == &doc.CurrentLayer(); }) -
               layers.begin());
  json.Key("layers");
  json.BeginArray();
  for (const auto& layer : doc.Layers()) {
    json.BeginObject();
    json.Key("name");
    json.String(layer->Name());
    json.Key("art");
    // A layer's art is written bottom to top through WriteArtList.
    WriteArtList(layer->Contents(), json);
    json.EndObject();
  }
  json.EndArray();

  json.Key("symbols");
  json.BeginArray();
  for (const auto& symbol : doc.Symbols()) {
    json.BeginObject();
    json.Key("name");
    json.String(symbol->Name());
    json.Key("art");
    // A symbol's definition is an art list, written like a layer's contents.
    WriteArtList(symbol->Definition(), json);
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();
}

}  // namespace host
