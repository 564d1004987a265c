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

// How deep an arc bulging into the box may reach, as a share of the room it has: the rest
// keeps opposite edges apart, so the art can thin but never turn over.
constexpr double kInwardReach = 0.75;

// The largest half angle of an arc bulging into the box: the corners it meets keep at least
// a quarter of their right angle instead of closing into spikes.
constexpr double kInwardAngle = 3.0 * std::numbers::pi / 8.0;

// The narrowest a fan closing downward (Shell with a negative bend) may make the far edge, as
// a share of the radius its sides converge to.
constexpr double kFunnelWaist = 1.0 / 3.0;

// Four points from a to c on height y, at thirds (the flat row F when a = 0, c = W).
Row FlatRow(double a, double c, double y) {
  const double span = c - a;
  return {{{a, y}, {a + span / 3.0, y}, {a + 2.0 * span / 3.0, y}, {c, y}}};
}

// A(a, c, y, sigma): the cubic of a circular arc of angle 2 theta over the chord a..c.
// k = (4/3) rho tan(theta / 2) with rho = (c - a) / (2 sin theta), rewritten as
// (2/3)(c - a) / (1 + cos theta), which stays finite as theta goes to 0.
Row ArcRow(double theta, double a, double c, double y, double sigma) {
  if (theta == 0.0) return FlatRow(a, c, y);
  const double k = (2.0 / 3.0) * (c - a) / (1.0 + std::cos(theta));
  const double dx = k * std::cos(theta), dy = sigma * k * std::sin(theta);
  return {{{a, y}, {a + dx, y + dy}, {c - dx, y + dy}, {c, y}}};
}

// The half angle of an arc over `chord` that bulges into the box, where `room` is the depth
// it may take before meeting the opposite edge. Its rise is (chord / 2) tan(theta / 2); bend 1
// reaches kInwardAngle or kInwardReach of the room, whichever is shallower, and smaller bends
// take their share of that angle.
double InwardTheta(const Shape& s, double chord, double room) {
  const double deepest = 2.0 * std::atan(2.0 * kInwardReach * room / chord);
  return std::abs(s.b) * std::min(kInwardAngle, deepest);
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

// Bend values above 2 cap - 1 ease (quadratically, with a continuous slope) into cap at 1, so
// that a style whose patch would fold beyond cap keeps every smaller bend as it was.
double Eased(double b, double cap) {
  const double knee = 2.0 * cap - 1.0, x = std::abs(b);
  if (x <= knee) return b;
  const double over = x - knee;
  return std::copysign(knee + over - over * over / (4.0 * (1.0 - cap)), b);
}

// Concentric arcs: the bottom edge over its chord, the top edge a radius H further out.
ControlNet Arc(const Shape& s) {
  if (s.b < 0.0) return Mirror(Arc({s.w, s.h, -s.b, s.theta, -s.d}), s.h);
  const double reach = s.h * std::sin(s.theta);
  return NetOfRows(
      {ArcRow(s.theta, -reach, s.w + reach, s.h * (1.0 - std::cos(s.theta)), kUp),
       ArcRow(s.theta, 0.0, s.w, s.h, kUp)});
}

// Flat top; the bottom bellies out (b > 0) or in, at most kInwardReach of the height.
ControlNet ArcLower(const Shape& s) {
  const Row bottom = s.b > 0.0 ? ArcRow(s.theta, 0.0, s.w, s.h, kDown)
                               : ArcRow(InwardTheta(s, s.w, s.h), 0.0, s.w, s.h, kUp);
  return NetOfRows({FlatRow(0.0, s.w, 0.0), bottom});
}

ControlNet ArcUpper(const Shape& s) { return Mirror(ArcLower(s), s.h); }

// Both edges bow the same way by the same arc: every column moves as a whole, so nothing folds.
// The band's ends turn by at most kArchAngle, so they keep a width (half the height) instead of
// closing into spikes.
constexpr double kArchAngle = std::numbers::pi / 3.0;

ControlNet Arch(const Shape& s) {
  const double sigma = SigmaOfBend(s.b), theta = std::abs(s.b) * kArchAngle;
  return NetOfRows({ArcRow(theta, 0.0, s.w, 0.0, sigma), ArcRow(theta, 0.0, s.w, s.h, sigma)});
}

// A lens (b > 0), or a pinch whose two arcs each take at most kInwardReach of half the height.
// The lens's arcs turn by at most kInwardAngle too: at a half circle each would leave its
// corner along the side, flattening the corner into a point where the map has no area.
ControlNet Bulge(const Shape& s) {
  const double theta = s.b > 0.0 ? s.b * kInwardAngle : InwardTheta(s, s.w, s.h / 2.0);
  const double sigma = SigmaOfBend(s.b);
  return NetOfRows({ArcRow(theta, 0.0, s.w, 0.0, sigma), ArcRow(theta, 0.0, s.w, s.h, -sigma)});
}

// A fan hinged on the flat top edge: its sides are rays from a common apex through the top
// corners, turned by theta from the vertical, and the bottom edge is the arc about that apex a
// height H beyond the corners. b > 0 opens the fan downward (apex above the box); b < 0 closes
// it (apex below), and then theta is held where the apex stays beyond the bottom edge
// (the bottom keeps kFunnelWaist of the apex radius) and the bottom arc stays below the top
// edge (kInwardReach of the height).
ControlNet ShellLower(const Shape& s) {
  if (s.b >= 0.0) {
    const double spread = s.h * std::sin(s.theta);
    return NetOfRows({FlatRow(0.0, s.w, 0.0),
                      ArcRow(s.theta, -spread, s.w + spread, s.h * std::cos(s.theta), kDown)});
  }
  const double apexLimit = std::asin(std::min(1.0, (1.0 - kFunnelWaist) * s.w / (2.0 * s.h)));
  const double riseLimit = 2.0 * std::atan(2.0 * kInwardReach * s.h / s.w);
  const double theta = -s.b * std::min({std::numbers::pi / 2.0, apexLimit, riseLimit});
  const double spread = s.h * std::sin(theta);
  return NetOfRows({FlatRow(0.0, s.w, 0.0),
                    ArcRow(theta, spread, s.w - spread, s.h * std::cos(theta), kUp)});
}

ControlNet ShellUpper(const Shape& s) { return Mirror(ShellLower(s), s.h); }

// Flag, Fish and Rise move the inner points of flat rows vertically by multiples of d:
// offsets[j][i] is the factor for row j, point i.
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

// Fish compresses the band by 1 - 3 |b| max(u (1 - u^2)) = 1 - 1.155 |b| at its steepest, so
// its bend eases into kFishCap, where the band keeps a tenth of its height.
constexpr double kFishCap = 0.78;

Shape WithBend(const Shape& s, double b) {
  return {s.w, s.h, b, std::abs(b) * std::numbers::pi / 2.0, 2.0 * s.h * b};
}

ControlNet Flag(const Shape& s) { return OffsetRows(s, {{0, -1, 1, 0}, {0, -1, 1, 0}}); }
ControlNet Fish(const Shape& s) {
  return OffsetRows(WithBend(s, Eased(s.b, kFishCap)), {{0, -1, 1, 0}, {0, 1, -1, 0}});
}
ControlNet Rise(const Shape& s) { return OffsetRows(s, {{1, 1, 0, 0}, {1, 1, 0, 0}}); }

// Inflate and Squeeze differ only in the sign of the side points' move.
ControlNet Cushion(const Shape& s, double sides) {
  ControlNet net = UniformNet(3, 3, s.w, s.h);
  net.c[0][1].y -= s.h * s.b / 2.0;
  net.c[2][1].y += s.h * s.b / 2.0;
  net.c[1][0].x -= sides * s.w * s.b / 2.0;
  net.c[1][2].x += sides * s.w * s.b / 2.0;
  return net;
}
// A negative Inflate pulls all four edges in; at -1 their middles would meet at the centre and
// close every corner into a spike, so the pinch eases into kPinchCap.
constexpr double kPinchCap = 0.8;

ControlNet Inflate(const Shape& s) {
  return Cushion(s.b < 0.0 ? WithBend(s, Eased(s.b, kPinchCap)) : s, 1.0);
}
ControlNet Squeeze(const Shape& s) { return Cushion(s, -1.0); }

using StyleBuilder = ControlNet (*)(const Shape&);
using ClosedFormBuilder = ClosedFormStyle (*)(double width, double height, double bend);

// A style is built either as a control net or in closed form.
struct StyleEntry {
  StyleBuilder net = nullptr;
  ClosedFormBuilder closedForm = nullptr;
};

// Indexed by WarpStyle.
constexpr StyleEntry kStyles[] = {
    {},
    {Arc},
    {ArcLower},
    {ArcUpper},
    {Arch},
    {Bulge},
    {ShellLower},
    {ShellUpper},
    {Flag},
    {nullptr, ClosedFormStyle::Wave},
    {Fish},
    {Rise},
    {nullptr, ClosedFormStyle::FishEye},
    {Inflate},
    {Squeeze},
    {nullptr, ClosedFormStyle::Twist},
};
constexpr int kStyleCount = static_cast<int>(std::size(kStyles));

bool Styled(int32_t style) { return style > kWarpNone && style < kStyleCount; }

// Whether the style is built for the box with width and height exchanged, its result swapped
// back: the vertical orientation of every style but Twist, which turns the same either way.
bool Swapped(const WarpParams& params) {
  return params.verticalOrientation && params.style != kWarpTwist;
}

ControlNet BuildStyle(StyleBuilder build, double width, double height, double bend) {
  return build(WithBend({width, height, 0.0, 0.0, 0.0}, bend));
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

// Bernstein polynomials B^k_i(x) and their derivatives k (B^(k-1)_(i-1) - B^(k-1)_i).
struct Basis {
  std::array<double, 4> value{};
  std::array<double, 4> slope{};
};

// The degree is a template argument and the loops are unrolled, so that the values stay in
// registers: the patch is evaluated for every sample of every expanded segment.
template <int Degree>
Basis BernsteinBasis(double x) {
  Basis basis;
  std::array<double, 4> b{1.0, 0.0, 0.0, 0.0};
  std::array<double, 4> lower{};
#pragma GCC unroll 4
  for (int k = 1; k <= Degree; ++k) {
    lower = b;
    b[k] = x * lower[k - 1];
#pragma GCC unroll 4
    for (int i = k - 1; i >= 1; --i) b[i] = (1.0 - x) * lower[i] + x * lower[i - 1];
    b[0] = (1.0 - x) * lower[0];
  }
  basis.value = b;
#pragma GCC unroll 4
  for (int i = 0; i <= Degree; ++i) {
    const double left = i > 0 ? lower[i - 1] : 0.0;
    const double right = i < Degree ? lower[i] : 0.0;
    basis.slope[i] = Degree * (left - right);
  }
  return basis;
}

// Q and its partial derivatives in s and t for a net of Rows x Cols points.
template <int Rows, int Cols>
PatchSums SumPatch(const ControlNet& net, double s, double t) {
  const Basis bs = BernsteinBasis<Cols - 1>(s);
  const Basis bt = BernsteinBasis<Rows - 1>(t);
  PatchSums sums;
  for (int j = 0; j < Rows; ++j) {
    for (int i = 0; i < Cols; ++i) {
      const Vec2 c = net.c[j][i];
      sums.q = sums.q + (bt.value[j] * bs.value[i]) * c;
      sums.qs = sums.qs + (bt.value[j] * bs.slope[i]) * c;
      sums.qt = sums.qt + (bt.slope[j] * bs.value[i]) * c;
    }
  }
  return sums;
}

template <int Rows>
constexpr std::array<PatchSummer, 3> kSummersOfRows{SumPatch<Rows, 2>, SumPatch<Rows, 3>, SumPatch<Rows, 4>};

// Indexed by rows - 2 and cols - 2.
constexpr std::array<std::array<PatchSummer, 3>, 3> kSummers{kSummersOfRows<2>, kSummersOfRows<3>,
                                                             kSummersOfRows<4>};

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
  if (!Styled(params.style) || kStyles[params.style].net == nullptr) {
    return UniformNet(2, 2, width, height);
  }
  const StyleBuilder build = kStyles[params.style].net;
  const double bend = SanitizeUnit(params.bend);
  return Swapped(params) ? SwapAndTranspose(BuildStyle(build, height, width, bend))
                         : BuildStyle(build, width, height, bend);
}

namespace {

// The closed form of a style written that way, for the box as the orientation has the style
// see it; unset for the styles built as nets.
ClosedFormStyle BuildClosedForm(double width, double height, const WarpParams& params) {
  if (!Styled(params.style) || kStyles[params.style].closedForm == nullptr) return {};
  const ClosedFormBuilder build = kStyles[params.style].closedForm;
  const double bend = SanitizeUnit(params.bend);
  return Swapped(params) ? build(height, width, bend) : build(width, height, bend);
}

}  // namespace

WarpPatch::WarpPatch(const RealRect& box, const WarpParams& params) {
  const double x0 = box.left, x1 = box.right, y0 = box.bottom, y1 = box.top;
  left_ = std::min(x0, x1);
  top_ = std::max(y0, y1);
  width_ = std::abs(x1 - x0);
  height_ = std::abs(y1 - y0);
  const bool finite =
      std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1);
  const double magnitude = std::max({1.0, std::abs(x0), std::abs(x1), std::abs(y0), std::abs(y1)});
  const double least = kDegenerateExtent * magnitude;
  // Flat art (a horizontal or vertical line) gets a square box centred on it, so that it
  // follows the warp as it would inside any taller or wider art.
  if (!finite) {
    width_ = height_ = 0.0;
  } else if (width_ > least && !(height_ > least)) {
    top_ = 0.5 * (y0 + y1) + 0.5 * width_;
    height_ = width_;
  } else if (height_ > least && !(width_ > least)) {
    left_ = 0.5 * (x0 + x1) - 0.5 * height_;
    width_ = height_;
  }
  const bool degenerate = !(width_ > least && height_ > least);
  const bool styled = Styled(params.style);
  const double horizontal = SanitizeUnit(params.horizontal), vertical = SanitizeUnit(params.vertical);
  const bool moved = SanitizeUnit(params.bend) != 0.0 || horizontal != 0.0 || vertical != 0.0;
  identity_ = degenerate || !styled || !moved;
  if (degenerate) {
    width_ = height_ = 0.0;
    left_ = top_ = 0.0;
  }
  net_ = identity_ ? UniformNet(2, 2, width_, height_) : BuildControlNet(width_, height_, params);
  sum_ = kSummers[net_.rows - 2][net_.cols - 2];
  if (!identity_) closedForm_ = BuildClosedForm(width_, height_, params);
  swapped_ = closedForm_.IsSet() && Swapped(params);
  if (!identity_) taper_ = Taper(width_, height_, horizontal, vertical);
}

// A swapped style sees the point at (t, s), and its result and partials come back swapped.
PatchSums WarpPatch::SumClosedForm(double s, double t) const {
  if (!swapped_) return closedForm_(s, t);
  const auto swap = [](Vec2 v) { return Vec2{v.y, v.x}; };
  const PatchSums sums = closedForm_(t, s);
  return {swap(sums.q), swap(sums.qt), swap(sums.qs)};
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
  auto [q, qs, qt] = closedForm_.IsSet() ? SumClosedForm(s, t) : sum_(net_, s, t);
  if (!taper_.IsIdentity()) {
    const Taper::Result tapered = taper_.Apply(q);
    const auto through = [&](Vec2 d) {
      return Vec2{tapered.xx * d.x + tapered.xy * d.y, tapered.yx * d.x + tapered.yy * d.y};
    };
    q = tapered.point;
    qs = through(qs);
    qt = through(qt);
  }
  // x' = L + Q_X(s, t), y' = T - Q_Y(s, t), with ds/dx = 1/W and dt/dy = -1/H.
  const Jacobian jacobian{qs.x / width_, -qt.x / height_, -qs.y / width_, qt.y / height_};
  return {{left_ + q.x, top_ - q.y}, jacobian};
}

}  // namespace host::geometry
