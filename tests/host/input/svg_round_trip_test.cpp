// The host's own SVG read back: the same geometry and paint, and the same SVG written again.
#include <gtest/gtest.h>

#include <sstream>

#include "host/input/svg_reader.h"
#include "tests/host/input/svg_test_support.h"

namespace svg_input_test {
namespace {

PathSegment Corner(float x, float y) { return {{x, y}, {x, y}, {x, y}, 1}; }

// A document of every kind of art the writer writes as paths and groups. Open paths have
// their outer handles on their anchors and smooth points have aligned handles, as SVG path
// data says of them; colours are whole steps of 1/255, which is what the writer keeps.
class RoundTripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    original.SetPageSize(300, 200);
    PathStyle curvy = Style(0.2f, 0.4f, 0.6f, 1.0f, 0.0f, 0.0f, 1.5f);
    curvy.lineJoin = 1;
    Path(nullptr, curvy, true,
         {{{50, 50}, {40, 50}, {60, 50}, 0},
          {{80, 80}, {80, 70}, {80, 90}, 0},
          {{50, 110}, {70, 110}, {50, 100}, 1}});
    PathStyle open = Style(-1, 0, 0, 0.0f, 0.0f, 1.0f, 0.25f);
    open.lineCap = 1;
    open.miterLimit = 10;
    Path(nullptr, open, false,
         {Corner(10.1f, 10.2f),
          {{20.3f, 30.4f}, {20.3f, 30.4f}, {33.3f, 30.4f}, 1},
          {{40.5f, 10.6f}, {35.7f, 20.8f}, {40.5f, 10.6f}, 1},
          Corner(199.9f, 0.01f)});

    host::Art& compound = New(kArtCompoundPath, nullptr);
    PathStyle holed = Style(1.0f, 0.0f, 0.0f, -1, 0, 0, 1);
    holed.evenOddFill = 1;
    ASSERT_EQ(original.SetStyle(compound, holed), kStatusOk);
    Path(&compound, holed, true,
         {Corner(100, 100), Corner(200, 100), Corner(200, 150), Corner(100, 150)});
    Path(&compound, holed, true,
         {Corner(120, 110), Corner(180, 110), Corner(180, 140), Corner(120, 140)});

    host::Art& group = New(kArtGroup, nullptr);
    ASSERT_EQ(original.SetOpacity(group, 0.5f), kStatusOk);
    host::Art& hidden =
        Path(&group, Style(0, 1, 0, 0, 0, 0, 3), false, {Corner(0, 0), Corner(300, 200)});
    ASSERT_EQ(original.SetAttributes(hidden, kArtHidden, kArtHidden), kStatusOk);
    host::Art& faint = Path(&group, Style(0.6f, 0.6f, 0.6f, -1, 0, 0, 1), true,
                            {Corner(5, 5), Corner(15, 5), Corner(10, 15)});
    ASSERT_EQ(original.SetOpacity(faint, 0.75f), kStatusOk);
    New(kArtGroup, &group);  // an empty group
  }

  // Fill and stroke colours (a negative red: no paint) and the stroke width.
  static PathStyle Style(float fr, float fg, float fb, float sr, float sg, float sb, float width) {
    PathStyle style = host::DefaultPathStyle(kColorModelRGB);
    style.fillPaint = fr >= 0;
    style.fillColor =
        host::MakeColor(fr >= 0 ? kColorThree : kColorNone, std::max(fr, 0.0f), fg, fb);
    style.strokePaint = sr >= 0;
    style.strokeColor =
        host::MakeColor(sr >= 0 ? kColorThree : kColorNone, std::max(sr, 0.0f), sg, sb);
    style.strokeWidth = width;
    return style;
  }

  host::Art& New(std::int16_t type, host::Art* container) {
    host::Art* made = nullptr;
    EXPECT_EQ(
        original.NewArt(type, container ? kPlaceInsideOnTop : kPlaceAboveAll, container, &made),
        kStatusOk);
    return *made;
  }

  host::Art& Path(host::Art* container, const PathStyle& style, bool closed,
                  const std::vector<PathSegment>& segments) {
    host::Art& path = New(kArtPath, container);
    EXPECT_EQ(original.SetSegments(path, 0, segments), kStatusOk);
    EXPECT_EQ(original.SetClosed(path, closed), kStatusOk);
    EXPECT_EQ(original.SetStyle(path, style), kStatusOk);
    return path;
  }

  host::Document original;
};

// The writer prints every float exactly but flips y in float arithmetic (height - y), and the
// reader flips back: each flip rounds by at most half a float step of the page height, about
// 8e-6 points on a 200-point page.
constexpr float kTolerance = 1e-4f;
// Colours come back as the nearest of 256 steps.
constexpr float kColorTolerance = 0.5f / 255.0f + 1e-6f;

void ExpectSamePoint(RealPoint a, RealPoint b, const char* what) {
  EXPECT_NEAR(a.h, b.h, kTolerance) << what;
  EXPECT_NEAR(a.v, b.v, kTolerance) << what;
}

void ExpectSamePaint(const ColorSpec& a, const ColorSpec& b, bool painted) {
  if (!painted) return;
  EXPECT_EQ(a.kind, b.kind);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(a.c[i], b.c[i], kColorTolerance);
}

void ExpectSameArt(const host::Art& a, const host::Art& b, bool member) {
  ASSERT_EQ(a.Type(), b.Type());
  EXPECT_FLOAT_EQ(a.Opacity(), b.Opacity());
  EXPECT_EQ(a.Attributes() & kArtHidden, b.Attributes() & kArtHidden);
  if (a.Type() == kArtPath) {
    ASSERT_EQ(a.Segments().size(), b.Segments().size());
    EXPECT_EQ(a.Closed(), b.Closed());
    for (std::size_t i = 0; i < a.Segments().size(); ++i) {
      const PathSegment& s = a.Segments()[i];
      const PathSegment& t = b.Segments()[i];
      ExpectSamePoint(s.anchor, t.anchor, "anchor");
      ExpectSamePoint(s.in, t.in, "in");
      ExpectSamePoint(s.out, t.out, "out");
      EXPECT_EQ(s.corner, t.corner) << "anchor " << i;
    }
  }
  // Members of a compound path are painted by it, and SVG keeps no paint of their own.
  if ((a.Type() == kArtPath || a.Type() == kArtCompoundPath) && !member) {
    const PathStyle& s = a.Style();
    const PathStyle& t = b.Style();
    EXPECT_EQ(s.fillPaint, t.fillPaint);
    ExpectSamePaint(s.fillColor, t.fillColor, s.fillPaint);
    EXPECT_EQ(s.strokePaint, t.strokePaint);
    ExpectSamePaint(s.strokeColor, t.strokeColor, s.strokePaint);
    if (s.strokePaint) {
      EXPECT_FLOAT_EQ(s.strokeWidth, t.strokeWidth);
      EXPECT_EQ(s.lineCap, t.lineCap);
      EXPECT_EQ(s.lineJoin, t.lineJoin);
      EXPECT_FLOAT_EQ(s.miterLimit, t.miterLimit);
    }
    EXPECT_EQ(s.evenOddFill, t.evenOddFill);
  }
  const auto am = Members(a.Children());
  const auto bm = Members(b.Children());
  ASSERT_EQ(am.size(), bm.size());
  for (std::size_t i = 0; i < am.size(); ++i)
    ExpectSameArt(*am[i], *bm[i], a.Type() == kArtCompoundPath);
}

TEST_F(RoundTripTest, ReadsBackTheSameGeometryAndPaint) {
  host::Document copy;
  const host::SvgImport import = host::ReadSvg(WrittenSvg(original), copy);
  EXPECT_TRUE(import.warnings.empty()) << host::ToString(import.warnings.front());
  EXPECT_EQ(copy.PageWidth(), original.PageWidth());
  EXPECT_EQ(copy.PageHeight(), original.PageHeight());
  const auto a = Members(original.CurrentLayer().Contents());
  const auto b = Members(copy.CurrentLayer().Contents());
  ASSERT_EQ(a.size(), b.size()) << "the writer's layer group is not a group of its own";
  for (std::size_t i = 0; i < a.size(); ++i) ExpectSameArt(*a[i], *b[i], false);
}

TEST_F(RoundTripTest, WritingWhatWasReadGivesTheSameSvg) {
  const std::string first = WrittenSvg(original);
  host::Document copy;
  host::ReadSvg(first, copy);
  EXPECT_EQ(WrittenSvg(copy), first);
}

}  // namespace
}  // namespace svg_input_test
