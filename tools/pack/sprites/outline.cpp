#include "tools/pack/sprites/outline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <tuple>

namespace pack {
namespace {

struct Point {
  double x = 0, y = 0;

  Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  Point operator*(double scale) const { return {x * scale, y * scale}; }
  double Length() const { return std::hypot(x, y); }
  double Angle() const { return std::atan2(y, x); }
};

double Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
double Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }

/// The directions round the middle in which the picture's reach is measured.
constexpr int kDirections = 256;
constexpr double kTurn = 2 * std::numbers::pi;
/// A rasteriser shades again the blocks of pixels along each edge between two triangles, so every corner of a fan
/// costs about as many pixels as this share of the quad for each half of the picture's width that its spoke is long,
/// for a picture a few hundred pixels across.
constexpr double kSpokeCost = 0.01;
/// Fewer would hardly follow a shape; more would cost more than they leave out. A ring of twelve rays takes three a
/// ray: two at its tip and one between it and the next.
constexpr int kFewestCorners = 4, kMostCorners = 36;
/// An outline is kept only where it leaves out this much of the quad.
constexpr double kMostOfTheQuad = 0.9;

/// How far along a ray from the middle it leaves the rectangle, if it meets it.
std::optional<double> FarSideOf(Point low, Point high, Point ray) {
  double nearest = 0, farthest = std::numeric_limits<double>::max();
  for (const auto& [from, to, along] : {std::tuple{low.x, high.x, ray.x}, std::tuple{low.y, high.y, ray.y}}) {
    if (std::abs(along) < 1e-12) {
      if (from > 0 || to < 0) return std::nullopt;
      continue;
    }
    const double first = from / along, second = to / along;
    nearest = std::max(nearest, std::min(first, second));
    farthest = std::min(farthest, std::max(first, second));
  }
  if (farthest < nearest) return std::nullopt;
  return farthest;
}

/// How far from the middle the picture reaches in each of `kDirections` equal wedges round it: the farthest point of
/// any widened texel within the wedge.
std::vector<double> ReachInEachDirection(const Picture& picture, int widening) {
  const double halfWidth = picture.width / 2.0, halfHeight = picture.height / 2.0;
  const auto directionOf = [](double angle) {
    const int direction = static_cast<int>(std::floor(angle / kTurn * kDirections));
    return ((direction % kDirections) + kDirections) % kDirections;
  };
  // What lies in a wedge reaches farthest at one of its corners, or where it crosses one of the wedge's sides.
  std::vector<double> atCorners(kDirections, 0), onSides(kDirections, 0);
  const auto addRectangle = [&](Point low, Point high) {
    for (const Point corner : {low, high, Point{low.x, high.y}, Point{high.x, low.y}}) {
      double& most = atCorners[directionOf(corner.Angle())];
      most = std::max(most, corner.Length());
    }
    int first = 0, last = kDirections - 1;
    if (low.x > 0 || high.x < 0 || low.y > 0 || high.y < 0) {
      // Seen from the middle, it spans less than half a turn about the direction of its own middle.
      const double towards = ((low + high) * 0.5).Angle();
      double least = 0, most = 0;
      for (const Point corner : {low, high, Point{low.x, high.y}, Point{high.x, low.y}}) {
        const double turn = std::remainder(corner.Angle() - towards, kTurn);
        least = std::min(least, turn);
        most = std::max(most, turn);
      }
      first = static_cast<int>(std::ceil((towards + least) / kTurn * kDirections));
      last = static_cast<int>(std::floor((towards + most) / kTurn * kDirections));
    }
    for (int side = first; side <= last; ++side) {
      const int wrapped = ((side % kDirections) + kDirections) % kDirections;
      const double angle = kTurn * wrapped / kDirections;
      if (const std::optional<double> far = FarSideOf(low, high, {std::cos(angle), std::sin(angle)})) {
        onSides[wrapped] = std::max(onSides[wrapped], *far);
      }
    }
  };
  // A run of texels in a row that show, widened, is one rectangle.
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.At(x, y)[3] == 0) continue;
      const int first = x;
      while (x + 1 < picture.width && picture.At(x + 1, y)[3] > 0) ++x;
      addRectangle({(first - widening - halfWidth) / halfWidth, (halfHeight - (y + 1 + widening)) / halfHeight},
                   {(x + 1 + widening - halfWidth) / halfWidth, (halfHeight - (y - widening)) / halfHeight});
    }
  }
  std::vector<double> reach(kDirections);
  for (int direction = 0; direction < kDirections; ++direction) {
    reach[direction] = std::max({atCorners[direction], onSides[direction], onSides[(direction + 1) % kDirections]});
  }
  return reach;
}

/// The polygon's reach in a direction, for one whose corners run anticlockwise round the middle.
double ReachOf(const std::vector<Point>& polygon, double angle) {
  const Point ray{std::cos(angle), std::sin(angle)};
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Point from = polygon[i], to = polygon[(i + 1) % polygon.size()];
    if (Cross(from, ray) >= 0 && Cross(ray, to) >= 0) return Cross(from, to - from) / Cross(ray, to - from);
  }
  return 0;
}

/// Whether a fan from the middle covers the polygon, and it holds `inner`, another such polygon.
bool Holds(const std::vector<Point>& polygon, const std::vector<Point>& inner) {
  double turned = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Point from = polygon[i], to = polygon[(i + 1) % polygon.size()];
    if (Cross(from, to) <= 0) return false;
    turned += std::atan2(Cross(from, to), Dot(from, to));
  }
  if (std::abs(turned - kTurn) > 1e-6) return false;
  // Between two directions in which either has a corner, each polygon's edge is straight, and two straight edges
  // cross at most once: so one reaches past the other wherever it does so at all those directions.
  constexpr double kLeeway = 1 - 1e-9;
  const auto reachesPast = [](const std::vector<Point>& outer, const std::vector<Point>& shape) {
    return std::ranges::all_of(
        shape, [&](Point corner) { return ReachOf(outer, corner.Angle()) >= corner.Length() * kLeeway; });
  };
  return reachesPast(polygon, inner) && std::ranges::all_of(polygon, [&](Point corner) {
           return corner.Length() >= ReachOf(inner, corner.Angle()) * kLeeway;
         });
}

/// What of the polygon lies within the quad, from -1 to 1 both ways.
std::vector<Point> WithinQuad(std::vector<Point> polygon) {
  for (const Point side : {Point{1, 0}, Point{0, 1}, Point{-1, 0}, Point{0, -1}}) {
    std::vector<Point> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
      const Point from = polygon[i], to = polygon[(i + 1) % polygon.size()];
      const double fromOut = Dot(from, side) - 1, toOut = Dot(to, side) - 1;
      if (fromOut <= 0) kept.push_back(from);
      if ((fromOut < 0 && toOut > 0) || (fromOut > 0 && toOut < 0)) {
        kept.push_back(from + (to - from) * (fromOut / (fromOut - toOut)));
      }
    }
    polygon = std::move(kept);
  }
  return polygon;
}

double AreaOf(const std::vector<Point>& polygon) {
  double area = 0;
  for (size_t i = 0; i < polygon.size(); ++i) area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
  return area / 2;
}

/// The corners of `fine` at `chosen`, each edge between two of them moved out until it has every corner of `fine`
/// between them on its inner side, and the corners moved to where those edges meet. Then grown about the middle, if
/// need be, until it holds `fine`. None when two edges run side by side or it cannot be made to hold it.
std::optional<std::vector<Point>> Around(const std::vector<Point>& fine, const std::vector<size_t>& chosen) {
  struct Line {
    Point through, along;
  };
  std::vector<Line> edges;
  for (size_t k = 0; k < chosen.size(); ++k) {
    const size_t from = chosen[k], to = chosen[(k + 1) % chosen.size()];
    const Point along = fine[to] - fine[from];
    const Point outwards = Point{along.y, -along.x} * (1 / along.Length());
    double out = 0;
    for (size_t i = from; i != to; i = (i + 1) % fine.size()) out = std::max(out, Dot(fine[i] - fine[from], outwards));
    edges.push_back({fine[from] + outwards * out, along});
  }
  std::vector<Point> corners;
  for (size_t k = 0; k < edges.size(); ++k) {
    const Line& before = edges[(k + edges.size() - 1) % edges.size()];
    const Line& after = edges[k];
    const double crossing = Cross(before.along, after.along);
    if (std::abs(crossing) < 1e-6 * before.along.Length() * after.along.Length()) return std::nullopt;
    corners.push_back(before.through + before.along * (Cross(after.through - before.through, after.along) / crossing));
  }
  constexpr int kGrowths = 40;
  constexpr double kGrowth = 1.02;
  for (int growth = 0; growth < kGrowths; ++growth) {
    if (Holds(corners, fine)) return corners;
    for (Point& corner : corners) corner = corner * kGrowth;
  }
  return std::nullopt;
}

/// Whether the segment between two corners of a polygon runs inside it, touching no other corner or edge.
bool IsDiagonal(const std::vector<Point>& polygon, size_t from, size_t to) {
  constexpr double kApart = 1e-7;
  const Point a = polygon[from], b = polygon[to], along = b - a;
  const auto side = [&](Point point) { return Cross(along, point - a); };
  for (size_t i = 0; i < polygon.size(); ++i) {
    const size_t next = (i + 1) % polygon.size();
    const Point p = polygon[i], q = polygon[next];
    if (i != from && i != to) {
      // A corner on the segment would split it.
      const double onto = Dot(p - a, along) / Dot(along, along);
      if (onto > 0 && onto < 1 && std::abs(side(p)) / along.Length() < kApart) return false;
    }
    if (i == from || i == to || next == from || next == to) continue;
    const double pSide = side(p), qSide = side(q), aSide = Cross(q - p, a - p), bSide = Cross(q - p, b - p);
    if ((pSide > 0) != (qSide > 0) && (aSide > 0) != (bSide > 0)) return false;
  }
  // Crossing nothing, it lies wholly inside or wholly outside: its middle tells which.
  const Point middle = (a + b) * 0.5;
  bool inside = false;
  for (size_t i = 0, previous = polygon.size() - 1; i < polygon.size(); previous = i++) {
    const Point p = polygon[i], q = polygon[previous];
    if ((p.y > middle.y) != (q.y > middle.y) && middle.x < p.x + (middle.y - p.y) / (q.y - p.y) * (q.x - p.x)) {
      inside = !inside;
    }
  }
  return inside;
}

}  // namespace

std::vector<uint32_t> CoverOf(const std::vector<std::array<float, 2>>& outline) {
  const size_t count = outline.size();
  if (count < 3) return {};
  std::vector<Point> polygon;
  for (const auto& [x, y] : outline) polygon.push_back({x, y});
  // The least length of edges within the part of the polygon from one corner to another, the way round that the
  // outline runs, and the corner between them that its triangle on their segment takes.
  constexpr double kNone = std::numeric_limits<double>::infinity();
  std::vector<double> least(count * count, kNone);
  std::vector<size_t> apex(count * count, 0);
  std::vector<bool> diagonal(count * count, false);
  for (size_t from = 0; from < count; ++from) {
    for (size_t to = from + 1; to < count; ++to) {
      diagonal[from * count + to] = to == from + 1 || IsDiagonal(polygon, from, to);
    }
  }
  for (size_t from = 0; from + 1 < count; ++from) least[from * count + from + 1] = 0;
  for (size_t span = 2; span < count; ++span) {
    for (size_t from = 0; from + span < count; ++from) {
      const size_t to = from + span;
      for (size_t between = from + 1; between < to; ++between) {
        if (!diagonal[from * count + between] || !diagonal[between * count + to]) continue;
        const auto inner = [&](size_t a, size_t b) { return b > a + 1 ? (polygon[b] - polygon[a]).Length() : 0.0; };
        const double length =
            least[from * count + between] + least[between * count + to] + inner(from, between) + inner(between, to);
        if (length < least[from * count + to]) {
          least[from * count + to] = length;
          apex[from * count + to] = between;
        }
      }
    }
  }
  if (least[count - 1] == kNone) return {};
  std::vector<uint32_t> order;
  std::vector<std::pair<size_t, size_t>> left{{0, count - 1}};
  while (!left.empty()) {
    const auto [from, to] = left.back();
    left.pop_back();
    if (to < from + 2) continue;
    const size_t between = apex[from * count + to];
    order.insert(order.end(), {static_cast<uint32_t>(from), static_cast<uint32_t>(between), static_cast<uint32_t>(to)});
    left.insert(left.end(), {{from, between}, {between, to}});
  }
  return order;
}

std::vector<std::array<float, 2>> OutlineOf(const Picture& picture, int widening) {
  const std::vector<double> reach = ReachInEachDirection(picture, widening);
  if (std::ranges::all_of(reach, [](double most) { return most == 0; })) return {};
  // A fine outline first, one corner between each two wedges and far enough out that the edges between them pass
  // outside every point that they reach.
  constexpr double kLeast = 1e-4;
  std::vector<Point> fine;
  for (int direction = 0; direction < kDirections; ++direction) {
    const double angle = kTurn * direction / kDirections;
    const double most = std::max(reach[(direction + kDirections - 1) % kDirections], reach[direction]);
    fine.push_back(Point{std::cos(angle), std::sin(angle)} *
                   std::max(kLeast, most / std::cos(kTurn / kDirections / 2)));
  }
  // Then as few of its corners as follow its shape: each time the one farthest from the edge that passes it by.
  const auto farthestFrom = [&](Point point) {
    return static_cast<size_t>(
        std::ranges::max_element(fine, {}, [&](Point corner) { return (corner - point).Length(); }) - fine.begin());
  };
  const size_t outermost = farthestFrom({0, 0});
  std::vector<size_t> chosen{outermost, farthestFrom(fine[outermost])};
  std::ranges::sort(chosen);
  std::optional<std::vector<Point>> best;
  double bestCost = 0;
  while (chosen.size() < kMostCorners) {
    double farthest = -1;
    size_t next = 0;
    for (size_t k = 0; k < chosen.size(); ++k) {
      const size_t from = chosen[k], to = chosen[(k + 1) % chosen.size()];
      const Point along = fine[to] - fine[from];
      for (size_t i = (from + 1) % fine.size(); i != to; i = (i + 1) % fine.size()) {
        const double off = std::abs(Cross(along, fine[i] - fine[from])) / along.Length();
        if (off > farthest) std::tie(farthest, next) = std::pair{off, i};
      }
    }
    if (farthest < 0) break;
    chosen.insert(std::ranges::upper_bound(chosen, next), next);
    if (chosen.size() < kFewestCorners) continue;
    const std::optional<std::vector<Point>> around = Around(fine, chosen);
    if (!around) continue;
    const std::vector<Point> shown = WithinQuad(*around);
    double cost = AreaOf(shown) / 4;
    for (const Point& corner : shown) cost += kSpokeCost * corner.Length();
    if (!best || cost < bestCost) std::tie(best, bestCost) = std::pair{shown, cost};
  }
  if (!best || AreaOf(*best) / 4 > kMostOfTheQuad) return {};
  std::vector<std::array<float, 2>> corners;
  for (const Point& corner : *best) corners.push_back({static_cast<float>(corner.x), static_cast<float>(corner.y)});
  return corners;
}

std::optional<SolidPart> SolidPartOf(const Picture& picture, int widening) {
  // What lies beyond a circle this far out, within the quad, is too little to pay for a draw of its own.
  constexpr float kFarthest = 1.2f;
  if (picture.width == 0 || picture.height == 0) return std::nullopt;
  const Picture::Pixel colour = picture.At(0, 0);
  if (colour[3] != 255) return std::nullopt;
  const float halfWidth = picture.width / 2.0f, halfHeight = picture.height / 2.0f;
  float from = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.At(x, y) == colour) continue;
      const float acrossX = std::max(std::abs(x - widening - halfWidth), std::abs(x + 1 + widening - halfWidth));
      const float acrossY = std::max(std::abs(y - widening - halfHeight), std::abs(y + 1 + widening - halfHeight));
      from = std::max(from, std::hypot(acrossX / halfWidth, acrossY / halfHeight));
    }
  }
  if (from > kFarthest) return std::nullopt;
  return SolidPart{from, colour};
}

}  // namespace pack
