#include "host/geometry/warp_patch.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <numbers>

namespace host::geometry {

namespace {

using Row = std::array<Vec2, 4>;

constexpr double kUp = -1.0;  // sigma of an arc row bulging up (the box frame is y down)
constexpr double kDown = 1.0;

// Relative size below which a box extent counts as zero: about eight float steps, i.e. below
// the resolution of the float records the box came from.
constexpr double kDegenerateExtent = 1e-6;

// Nominal [-1, 1]; NaN means "not set".
double SanitizeUnit(float value) {
  if (std::isnan(value)) return 0.0;
  return std::clamp(static_cast<double>(value), -1.0, 1.0);
}

// The shared quantities of one style: box frame size, bend, theta = |b| pi / 2, d = 2 H b.
struct Shape {
  double w, h, b, theta, d;
};

// Four points from a to c on height y, at thirds (the flat row F when a = 0, c = W).
Row FlatRow(double a, double c, double y) {
  const double span = c - a;
  return {{{a, y}, {a + span / 3.0, y}, {a + 2.0 * span / 3.0, y}, {c, y}}};
}

// A(a, c, y, sigma): the cubic of a circular arc of angle 2 theta over the chord a..c.
// k = (4/3) rho tan(theta / 2) with rho = (c - a) / (2 sin theta), rewritten as
// (2/3)(c - a) / (1 + cos theta), which stays finite as theta goes to 0.
Row ArcRow(const Shape& s, double a, double c, double y, double sigma) {
  if (s.theta == 0.0) return FlatRow(a, c, y);
  const double k = (2.0 / 3.0) * (c - a) / (1.0 + std::cos(s.theta));
  const double dx = k * std::cos(s.theta), dy = sigma * k * std::sin(s.theta);
  return {{{a, y}, {a + dx, y + dy}, {c - dx, y + dy}, {c, y}}};
}

ControlNet NetOfRows(std::initializer_list<Row> rows) {
  ControlNet net;
  net.rows = static_cast<int>(rows.size());
  net.cols = 4;
  int j = 0;
  for (const Row& row : rows) net.c[j++] = row;
  return net;
}

// M(C): rows reversed, Y -> H - Y.
ControlNet Mirror(ControlNet net, double height) {
  std::reverse(net.c.begin(), net.c.begin() + net.rows);
  for (int j = 0; j < net.rows; ++j)
    for (int i = 0; i < net.cols; ++i) net.c[j][i].y = height - net.c[j][i].y;
  return net;
}

double SigmaOfBend(double b) { return b > 0.0 ? kUp : kDown; }

ControlNet Arc(const Shape& s) {
  if (s.b < 0.0) return Mirror(Arc({s.w, s.h, -s.b, s.theta, -s.d}), s.h);
  const double reach = s.h * std::sin(s.theta);
  return NetOfRows({ArcRow(s, -reach, s.w + reach, s.h * (1.0 - std::cos(s.theta)), kUp),
                    ArcRow(s, 0.0, s.w, s.h, kUp)});
}

ControlNet ArcLower(const Shape& s) {
  return NetOfRows({FlatRow(0.0, s.w, 0.0), ArcRow(s, 0.0, s.w, s.h, s.b > 0.0 ? kDown : kUp)});
}

ControlNet ArcUpper(const Shape& s) { return Mirror(ArcLower(s), s.h); }

ControlNet Arch(const Shape& s) {
  const double sigma = SigmaOfBend(s.b);
  return NetOfRows({ArcRow(s, 0.0, s.w, 0.0, sigma), ArcRow(s, 0.0, s.w, s.h, sigma)});
}

ControlNet Bulge(const Shape& s) {
  const double sigma = SigmaOfBend(s.b);
  return NetOfRows({ArcRow(s, 0.0, s.w, 0.0, sigma), ArcRow(s, 0.0, s.w, s.h, -sigma)});
}

ControlNet ShellLower(const Shape& s) {
  const double sin = std::sin(s.theta), cos = std::cos(s.theta);
  const bool opening = s.b >= 0.0;
  const double r = opening ? 2.0 * s.h / 3.0 : s.h / 3.0;
  const double edgeY = opening ? r * cos : s.h - r * cos;
  const Row third = {{{-r * sin, edgeY},
                      {s.w / 3.0, 2.0 * s.h / 3.0},
                      {2.0 * s.w / 3.0, 2.0 * s.h / 3.0},
                      {s.w + r * sin, edgeY}}};
  const Row bottom = opening ? ArcRow(s, -s.h * sin, s.w + s.h * sin, s.h * cos, kDown)
                             : ArcRow(s, 0.0, s.w, s.h, kUp);
  return NetOfRows({FlatRow(0.0, s.w, 0.0), FlatRow(0.0, s.w, s.h / 3.0), third, bottom});
}

ControlNet ShellUpper(const Shape& s) { return Mirror(ShellLower(s), s.h); }

// The four 2-row and 3-row "wave" styles move the inner points of flat rows vertically by
// multiples of d: offsets[j][i] is the factor for row j, point i.
ControlNet OffsetRows(const Shape& s, std::initializer_list<std::array<double, 4>> offsets) {
  const int rows = static_cast<int>(offsets.size());
  ControlNet net;
  net.rows = rows;
  net.cols = 4;
  int j = 0;
  for (const auto& factors : offsets) {
    net.c[j] = FlatRow(0.0, s.w, j * s.h / (rows - 1));
    for (int i = 0; i < 4; ++i) net.c[j][i].y += factors[i] * s.d;
    ++j;
  }
  return net;
}

ControlNet Flag(const Shape& s) { return OffsetRows(s, {{0, -1, 1, 0}, {0, -1, 1, 0}}); }
ControlNet Wave(const Shape& s) {
  return OffsetRows(s, {{0, 0, 0, 0}, {0, 1, -1, 0}, {0, 0, 0, 0}});
}
ControlNet Fish(const Shape& s) { return OffsetRows(s, {{0, -1, 1, 0}, {0, 1, -1, 0}}); }
ControlNet Rise(const Shape& s) { return OffsetRows(s, {{1, 1, 0, 0}, {1, 1, 0, 0}}); }

ControlNet FishEye(const Shape& s) {
  ControlNet net = UniformNet(4, 4, s.w, s.h);
  for (int j = 1; j <= 2; ++j) {
    for (int i = 1; i <= 2; ++i) {
      const Vec2 corner{i == 1 ? 0.0 : s.w, j == 1 ? 0.0 : s.h};
      Vec2& p = net.c[j][i];
      p = p + 2.0 * s.b * (corner - p);
    }
  }
  return net;
}

// Inflate and Squeeze differ only in the sign of the side points' move.
ControlNet Cushion(const Shape& s, double sides) {
  ControlNet net = UniformNet(3, 3, s.w, s.h);
  net.c[0][1].y -= s.h * s.b / 2.0;
  net.c[2][1].y += s.h * s.b / 2.0;
  net.c[1][0].x -= sides * s.w * s.b / 2.0;
  net.c[1][2].x += sides * s.w * s.b / 2.0;
  return net;
}
ControlNet Inflate(const Shape& s) { return Cushion(s, 1.0); }
ControlNet Squeeze(const Shape& s) { return Cushion(s, -1.0); }

ControlNet Twist(const Shape& s) {
  ControlNet net = UniformNet(4, 4, s.w, s.h);
  const double e = s.w * std::abs(s.b), f = s.h * std::abs(s.b);
  if (s.b > 0.0) {
    net.c[1][1].x += e;
    net.c[1][2].y += f;
    net.c[2][2].x -= e;
    net.c[2][1].y -= f;
  } else {
    net.c[1][1].y += f;
    net.c[1][2].x -= e;
    net.c[2][2].y -= f;
    net.c[2][1].x += e;
  }
  return net;
}

using StyleBuilder = ControlNet (*)(const Shape&);

// Indexed by WarpStyle.
constexpr StyleBuilder kStyles[] = {
    nullptr, Arc,  ArcLower, ArcUpper, Arch,    Bulge,   ShellLower, ShellUpper,
    Flag,    Wave, Fish,     Rise,     FishEye, Inflate, Squeeze,    Twist,
};
constexpr int kStyleCount = static_cast<int>(std::size(kStyles));

ControlNet BuildStyle(StyleBuilder build, double width, double height, double bend) {
  const double theta = std::abs(bend) * std::numbers::pi / 2.0;
  return build({width, height, bend, theta, 2.0 * height * bend});
}

// Vertical orientation: the net of the swapped box with X and Y swapped and rows and columns
// exchanged, so that the style's top edge becomes the left one.
ControlNet SwapAndTranspose(const ControlNet& net) {
  ControlNet out;
  out.rows = net.cols;
  out.cols = net.rows;
  for (int j = 0; j < net.rows; ++j)
    for (int i = 0; i < net.cols; ++i) out.c[i][j] = {net.c[j][i].y, net.c[j][i].x};
  return out;
}

// Scales p about centre by factor; a factor of exactly 1 leaves p untouched bit for bit.
Vec2 ScaleAbout(Vec2 p, Vec2 centre, double factor) {
  return factor == 1.0 ? p : centre + factor * (p - centre);
}

// Rows scaled about the midpoint of their ends by 1 + (2j/n - 1) v, then columns about the
// midpoint of their ends by 1 + (2i/m - 1) h. A uniform scale (a similarity) keeps the shape
// of each row and column, so an arc row stays an arc of the same angle.
void ApplyDistortion(ControlNet& net, double h, double v) {
  const int n = net.rows - 1, m = net.cols - 1;
  if (v != 0.0) {
    for (int j = 0; j <= n; ++j) {
      const double factor = 1.0 + (2.0 * j / n - 1.0) * v;
      const Vec2 centre = 0.5 * (net.c[j][0] + net.c[j][m]);
      for (int i = 0; i <= m; ++i) net.c[j][i] = ScaleAbout(net.c[j][i], centre, factor);
    }
  }
  if (h != 0.0) {
    for (int i = 0; i <= m; ++i) {
      const double factor = 1.0 + (2.0 * i / m - 1.0) * h;
      const Vec2 centre = 0.5 * (net.c[0][i] + net.c[n][i]);
      for (int j = 0; j <= n; ++j) net.c[j][i] = ScaleAbout(net.c[j][i], centre, factor);
    }
  }
}

// Bernstein polynomials B^k_i(x) and their derivatives k (B^(k-1)_(i-1) - B^(k-1)_i).
struct Basis {
  std::array<double, 4> value{};
  std::array<double, 4> slope{};
};

Basis BernsteinBasis(int degree, double x) {
  Basis basis;
  std::array<double, 4> b{1.0, 0.0, 0.0, 0.0};
  std::array<double, 4> lower{};
  for (int k = 1; k <= degree; ++k) {
    lower = b;
    b[k] = x * lower[k - 1];
    for (int i = k - 1; i >= 1; --i) b[i] = (1.0 - x) * lower[i] + x * lower[i - 1];
    b[0] = (1.0 - x) * lower[0];
  }
  basis.value = b;
  for (int i = 0; i <= degree; ++i) {
    const double left = i > 0 ? lower[i - 1] : 0.0;
    const double right = i < degree ? lower[i] : 0.0;
    basis.slope[i] = degree * (left - right);
  }
  return basis;
}

}  // namespace

ControlNet UniformNet(int rows, int cols, double width, double height) {
  ControlNet net;
  net.rows = rows;
  net.cols = cols;
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < cols; ++i)
      net.c[j][i] = {i * width / (cols - 1), j * height / (rows - 1)};
  return net;
}

ControlNet BuildControlNet(double width, double height, const WarpParams& params) {
  if (params.style <= kWarpNone || params.style >= kStyleCount) {
    return UniformNet(2, 2, width, height);
  }
  const StyleBuilder build = kStyles[params.style];
  const double bend = SanitizeUnit(params.bend);
  ControlNet net = params.verticalOrientation && params.style != kWarpTwist
                       ? SwapAndTranspose(BuildStyle(build, height, width, bend))
                       : BuildStyle(build, width, height, bend);
  ApplyDistortion(net, SanitizeUnit(params.horizontal), SanitizeUnit(params.vertical));
  return net;
}

WarpPatch::WarpPatch(const RealRect& box, const WarpParams& params) {
  const double x0 = box.left, x1 = box.right, y0 = box.bottom, y1 = box.top;
  left_ = std::min(x0, x1);
  top_ = std::max(y0, y1);
  width_ = std::abs(x1 - x0);
  height_ = std::abs(y1 - y0);
  const double magnitude = std::max({1.0, std::abs(x0), std::abs(x1), std::abs(y0), std::abs(y1)});
  const double least = kDegenerateExtent * magnitude;
  const bool degenerate = !(width_ > least && height_ > least) || !std::isfinite(magnitude);
  const bool styled = params.style > kWarpNone && params.style <= kWarpTwist;
  const bool moved = SanitizeUnit(params.bend) != 0.0 || SanitizeUnit(params.horizontal) != 0.0 ||
                     SanitizeUnit(params.vertical) != 0.0;
  identity_ = degenerate || !styled || !moved;
  if (degenerate) {
    width_ = height_ = 0.0;
    left_ = top_ = 0.0;
  }
  net_ = identity_ ? UniformNet(2, 2, width_, height_) : BuildControlNet(width_, height_, params);
}

double WarpPatch::Extent() const { return std::max(width_, height_); }

Vec2 WarpPatch::Map(Vec2 p) const {
  if (identity_) return p;
  return MapWithJacobian(p).point;
}

Jacobian WarpPatch::JacobianAt(Vec2 p) const {
  if (identity_) return Jacobian{};
  return MapWithJacobian(p).jacobian;
}

MappedPoint WarpPatch::MapWithJacobian(Vec2 p) const {
  if (identity_) return {p, Jacobian{}};
  const double s = (p.x - left_) / width_;
  const double t = (top_ - p.y) / height_;
  const Basis bs = BernsteinBasis(net_.cols - 1, s);
  const Basis bt = BernsteinBasis(net_.rows - 1, t);
  Vec2 q, qs, qt;  // Q and its partial derivatives in s and t
  for (int j = 0; j < net_.rows; ++j) {
    for (int i = 0; i < net_.cols; ++i) {
      const Vec2 c = net_.c[j][i];
      q = q + (bt.value[j] * bs.value[i]) * c;
      qs = qs + (bt.value[j] * bs.slope[i]) * c;
      qt = qt + (bt.slope[j] * bs.value[i]) * c;
    }
  }
  // x' = L + Q_X(s, t), y' = T - Q_Y(s, t), with ds/dx = 1/W and dt/dy = -1/H.
  const Jacobian jacobian{qs.x / width_, -qt.x / height_, -qs.y / width_, qt.y / height_};
  return {{left_ + q.x, top_ - q.y}, jacobian};
}

}  // namespace host::geometry
