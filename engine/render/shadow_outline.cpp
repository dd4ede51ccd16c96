#include "engine/render/shadow_outline.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

/// More than a corner moves as a rasteriser places it on its grid, or between its arithmetic and ours.
constexpr float kSnapping = 1.0f / 64;

float SquaredDistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from, off = point - from;
  const float length = glm::dot(along, along);
  const Vec2 apart = off - along * (length > 0 ? std::clamp(glm::dot(off, along) / length, 0.0f, 1.0f) : 0.0f);
  return glm::dot(apart, apart);
}

/// Whether no pixel is sampled within `reach` of the segment, in pixels from a corner of the target: then a shadow's
/// edge moved within that reach darkens the same samples. Long segments are not looked at.
bool MissesSamples(Vec2 from, Vec2 to, float reach, std::span<const Vec2> samples) {
  constexpr float kMostLooked = 8;
  const Vec2 low = glm::min(from, to) - reach, high = glm::max(from, to) + reach;
  if (glm::any(glm::greaterThan(high - low, Vec2(kMostLooked)))) return false;
  for (const Vec2& sample : samples) {
    // The samples at this place in their pixels that lie within the box round the segment.
    const Vec2 first = glm::ceil(low - sample), last = glm::floor(high - sample);
    for (float y = first.y; y <= last.y; ++y) {
      for (float x = first.x; x <= last.x; ++x) {
        if (SquaredDistanceToSegment(Vec2(x, y) + sample, from, to) <= reach * reach) return false;
      }
    }
  }
  return true;
}

}  // namespace

void FanFromLoops(DrawList& fan, size_t firstVertex, size_t firstIndex, const Mat4& toPixels, float straightening,
                  std::span<const Vec2> samples) {
  const size_t corners = fan.vertices.size() - firstVertex;
  thread_local std::vector<uint32_t> outFrom, outs, nextOut, loop, kept;
  thread_local std::vector<Vec2> onScreen;
  thread_local std::vector<uint8_t> seen;
  // The edges leaving each corner, as the triangles (middle, from, to) give them.
  outFrom.assign(corners + 1, 0);
  for (size_t i = firstIndex; i < fan.indices.size(); i += 3) ++outFrom[fan.indices[i + 1] - firstVertex + 1];
  for (size_t i = 0; i < corners; ++i) outFrom[i + 1] += outFrom[i];
  nextOut.assign(outFrom.begin(), outFrom.end() - 1);
  outs.resize(outFrom.back());
  for (size_t i = firstIndex; i < fan.indices.size(); i += 3) {
    outs[nextOut[fan.indices[i + 1] - firstVertex]++] = fan.indices[i + 2] - static_cast<uint32_t>(firstVertex);
  }
  nextOut.assign(outFrom.begin(), outFrom.end() - 1);
  onScreen.resize(corners);
  seen.resize(corners);
  for (size_t i = 0; i < corners; ++i) {
    const Vec4 seenAt = toPixels * Vec4(fan.vertices[firstVertex + i].position, 1);
    seen[i] = seenAt.w > 0;
    onScreen[i] = seen[i] ? Vec2(seenAt) / seenAt.w : Vec2(0);
  }
  fan.indices.resize(firstIndex);
  const auto base = static_cast<uint32_t>(firstVertex);
  for (uint32_t start = 0; start < corners; ++start) {
    while (nextOut[start] < outFrom[start + 1]) {
      // Every corner has as many edges in as out, so a walk along unused edges ends where it began.
      loop.clear();
      uint32_t at = start;
      do {
        loop.push_back(at);
        at = outs[nextOut[at]++];
      } while (at != start && nextOut[at] < outFrom[at + 1]);
      const bool straightens = std::ranges::all_of(loop, [&](uint32_t corner) { return seen[corner] != 0; });
      kept.assign(1, loop[0]);
      size_t anchor = 0;
      for (size_t next = 2; next <= loop.size(); ++next) {
        const Vec2 from = onScreen[loop[anchor]], to = onScreen[loop[next % loop.size()]];
        // What lies between the outline and its straightened edge lies within the straightening of that edge.
        bool straight = straightens;
        for (size_t k = anchor + 1; straight && k < next; ++k) {
          straight = SquaredDistanceToSegment(onScreen[loop[k]], from, to) <= straightening * straightening;
        }
        straight = straight && MissesSamples(from, to, straightening + kSnapping, samples);
        if (!straight) kept.push_back(loop[anchor = next - 1]);
      }
      for (size_t i = 1; i + 1 < kept.size(); ++i) {
        fan.indices.insert(fan.indices.end(), {base + kept[0], base + kept[i], base + kept[i + 1]});
      }
    }
  }
  fan.batches.back().indexCount = static_cast<uint32_t>(fan.indices.size() - fan.batches.back().firstIndex);
}

ShadowOutline::ShadowOutline(const Mesh& mesh) {
  // A flat-shaded mesh repeats each corner for every face that meets there: the same place is one corner here.
  std::map<std::tuple<float, float, float>, uint32_t> cornerAt;
  std::vector<uint32_t> cornerOf(mesh.vertices.size());
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Vec3 place = mesh.vertices[i].position;
    const auto [found, added] = cornerAt.try_emplace({place.x, place.y, place.z}, corners.size());
    if (added) corners.push_back(place);
    cornerOf[i] = found->second;
  }
  for (const Vec3& corner : corners) middle += corner / static_cast<float>(corners.size());

  std::unordered_map<uint64_t, uint32_t> edgeBetween;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const std::array triangle{cornerOf[mesh.indices[i]], cornerOf[mesh.indices[i + 1]], cornerOf[mesh.indices[i + 2]]};
    const Vec3 a = corners[triangle[0]], b = corners[triangle[1]], c = corners[triangle[2]];
    fronts.push_back(glm::cross(b - a, c - a));
    for (size_t k = 0; k < 3; ++k) {
      const uint32_t from = triangle[k], to = triangle[(k + 1) % 3];
      const auto [low, high] = std::minmax(from, to);
      const auto [found, added] =
          edgeBetween.try_emplace(static_cast<uint64_t>(low) << 32 | high, static_cast<uint32_t>(edges.size()));
      if (added) edges.emplace_back(low, high);
      edgeOf.push_back(found->second);
      turnOf.push_back(from == low ? 1 : -1);
    }
  }
}

void ShadowOutline::AddFan(Vec3 light, bool mirrored, DrawList& fan) const {
  // Kept from call to call, since every moving shadow of every frame makes a fan.
  thread_local std::vector<int> along;
  thread_local std::vector<uint32_t> fanCornerOf, order;
  thread_local std::vector<Vertex> fanCorners;
  // How many of the lit faces run along each edge from its lower corner, less those that run back: zero inside.
  along.assign(edges.size(), 0);
  for (size_t triangle = 0; triangle < fronts.size(); ++triangle) {
    if (glm::dot(fronts[triangle], light) >= 0) continue;
    for (size_t k = triangle * 3; k < triangle * 3 + 3; ++k) along[edgeOf[k]] += turnOf[k];
  }
  // The fan's corners: its middle first, then each corner of the outline once.
  fanCorners.assign(1, {middle, {}, {}});
  fanCornerOf.assign(corners.size(), 0);
  order.clear();
  const auto fanCorner = [&](uint32_t corner) {
    if (fanCornerOf[corner] == 0) {
      fanCornerOf[corner] = static_cast<uint32_t>(fanCorners.size());
      fanCorners.push_back({corners[corner], {}, {}});
    }
    return fanCornerOf[corner];
  };
  for (size_t edge = 0; edge < edges.size(); ++edge) {
    if (along[edge] == 0) continue;
    const uint32_t low = fanCorner(edges[edge].first), high = fanCorner(edges[edge].second);
    const bool fromLow = (along[edge] > 0) != mirrored;
    for (int times = std::abs(along[edge]); times > 0; --times) {
      order.insert(order.end(), {0, fromLow ? low : high, fromLow ? high : low});
    }
  }
  if (!order.empty()) fan.AddTriangles(fanCorners, order);
}

}  // namespace engine
