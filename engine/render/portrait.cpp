#include "engine/render/portrait.h"

#include <mutex>

#include "engine/base/background.h"
#include "engine/render/model_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/object_template.h"

namespace engine {
namespace {

constexpr int kPixelsPerUnit = 2;
/// Along each side of a pixel.
constexpr int kSamples = 2;
constexpr float kSamplesPerUnit = kPixelsPerUnit * kSamples;
constexpr float kEmpty = std::numeric_limits<float>::max();

struct Corner {
  Vec3 position, colour;
};

Vec3 Lit(const MeshVertex& vertex, Vec3 normal, Color tint) {
  constexpr float kAmbient = 0.72f, kDirect = 0.55f;
  static const Vec3 kTowardsLight = Normalized(Vec3(-0.3f, 0.8f, -0.52f));
  const float light = Lerp(kAmbient + kDirect * glm::dot(normal, kTowardsLight), 1, vertex.glow);
  return glm::min(Vec3((vertex.color.Unpacked() * tint).ToVec4()) * light, 1.0f);
}

void AddMesh(const Mesh& mesh, const Mat4& toView, Color tint, std::vector<Corner>& corners) {
  const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3(toView)));
  for (const uint32_t index : mesh.indices) {
    const MeshVertex& vertex = mesh.vertices[index];
    corners.push_back({toView * Vec4(vertex.position, 1), Lit(vertex, Normalized(turnNormal * vertex.normal), tint)});
  }
}

void AddObject(const SceneObject& object, const Mat4& toView, std::vector<Corner>& corners) {
  for (const Ref<ModelRenderer>& renderer : object.GetAll<ModelRenderer>()) {
    if (renderer->IsEnabled() && renderer->mesh) AddMesh(*renderer->mesh, toView, renderer->tint, corners);
  }
  for (const auto& child : object.RawChildren()) {
    if (!child->IsActive()) continue;
    Mat4 pose = glm::mat4_cast(child->LocalRotation());
    for (int axis = 0; axis < 3; ++axis) pose[axis] *= child->LocalScale()[axis];
    pose[3] = Vec4(child->LocalPosition(), 1);
    AddObject(*child, toView * pose, corners);
  }
}

/// A grid of samples, top row first, that keeps the nearest colour of each.
class Film {
 public:
  explicit Film(glm::ivec2 size) : size(size), colours(size.x * size.y, kClear), depths(size.x * size.y, kEmpty) {}

  /// Scales the triangles to fill the film but for a margin.
  void Expose(std::vector<Corner> corners, float margin) {
    if (corners.empty()) return;
    Bounds bounds{corners[0].position, corners[0].position};
    for (const Corner& corner : corners) bounds.Include(corner.position);
    const Vec2 fit = (Vec2(size) - 2 * margin) / Vec2(bounds.Size());
    const Vec3 scale = std::min(fit.x, fit.y) * Vec3(1, -1, 1);
    for (Corner& corner : corners) {
      corner.position = (corner.position - bounds.Center()) * scale + Vec3(Vec2(size) / 2.0f, 0);
    }
    for (size_t i = 0; i + 2 < corners.size(); i += 3) Fill(corners[i], corners[i + 1], corners[i + 2]);
  }

  /// Paints the empty samples that lie within `width` of a filled one. The depths become the distances, so that the
  /// film holds no more than it did, and nothing can be exposed on it after this.
  void Outline(float width, Color colour) {
    std::vector<float> distances = std::move(depths);
    std::ranges::transform(distances, distances.begin(), [](float depth) { return depth == kEmpty ? kEmpty : 0; });
    for (int sweep = 0; sweep < 2; ++sweep) {
      SpreadDownwards(distances);
      std::ranges::reverse(distances);
    }
    for (size_t i = 0; i < colours.size(); ++i) {
      if (distances[i] > 0) colours[i] = colour.WithAlpha(distances[i] <= width ? colour.a : 0);
    }
  }

  std::shared_ptr<Texture> Develop() const {
    const glm::ivec2 pixels = size / kSamples;
    std::vector<uint8_t> bytes;
    bytes.reserve(pixels.x * pixels.y * sizeof(PackedColor));
    for (int y = 0; y < pixels.y; ++y) {
      for (int x = 0; x < pixels.x; ++x) {
        const PackedColor pixel = PixelAt(x, y);
        bytes.insert(bytes.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
      }
    }
    auto texture = Texture::FromPixels(pixels.x, pixels.y, PixelFormat::Rgba, bytes);
    texture->filter = TextureFilter::Mipmapped;
    // Nothing reads a portrait here once it is drawn, and a hunt's heads are some MB.
    texture->keepsPixels = false;
    return texture;
  }

 private:
  void Fill(const Corner& a, const Corner& b, const Corner& c) {
    const auto area = [](Vec2 p, Vec2 q, Vec2 r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    const Vec2 p = a.position, q = b.position, r = c.position;
    const float whole = area(p, q, r);
    if (whole == 0 || std::isnan(whole)) return;
    const glm::ivec2 low = glm::max(glm::ivec2(glm::min(p, glm::min(q, r))), 0);
    const glm::ivec2 high = glm::min(glm::ivec2(glm::max(p, glm::max(q, r))), size - 1);
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const Vec2 at(x + 0.5f, y + 0.5f);
        const Vec3 share = Vec3(area(at, q, r), area(p, at, r), area(p, q, at)) / whole;
        const float depth = glm::dot(share, Vec3(a.position.z, b.position.z, c.position.z));
        if (share.x < 0 || share.y < 0 || share.z < 0 || depth >= depths[y * size.x + x]) continue;
        depths[y * size.x + x] = depth;
        const Vec3 colour = a.colour * share.x + b.colour * share.y + c.colour * share.z;
        colours[y * size.x + x] = Color{colour.r, colour.g, colour.b, 1};
      }
    }
  }

  void SpreadDownwards(std::vector<float>& distances) const {
    constexpr float kDiagonal = 1.414f;
    for (int y = 1; y < size.y; ++y) {
      for (int x = 1; x + 1 < size.x; ++x) {
        float* here = &distances[y * size.x + x];
        const float* above = here - size.x;
        *here = std::min({*here, std::min(here[-1], *above) + 1, std::min(above[-1], above[1]) + kDiagonal});
      }
    }
  }

  Color PixelAt(int x, int y) const {
    constexpr int kCount = kSamples * kSamples;
    glm::ivec4 sum(0);
    for (int i = 0; i < kCount; ++i) {
      const PackedColor sample = colours[(y * kSamples + i / kSamples) * size.x + x * kSamples + i % kSamples];
      sum += glm::ivec4(sample.r, sample.g, sample.b, sample.a);
    }
    sum = (sum + kCount / 2) / kCount;
    return Color::FromBytes(sum.r, sum.g, sum.b, sum.a);
  }

  glm::ivec2 size;
  /// A byte a channel: a large portrait has a million samples.
  std::vector<PackedColor> colours;
  std::vector<float> depths;
};

/// A portrait's triangles, turned to face the viewer, and how to draw them.
struct Exposure {
  std::vector<Corner> corners;
  glm::ivec2 samples;
  float margin, outline;
  Color outlineColour;
};

Exposure Gather(const Portrait& portrait) {
  const Vec3 turn = portrait.turn;
  const Mat4 toView = glm::mat4_cast(AngleAxis(turn.z, kForward) * AngleAxis(turn.x, kRight) * AngleAxis(turn.y, kUp));
  std::vector<Corner> corners;
  if (portrait.model) AddMesh(*portrait.model, toView, kWhite, corners);
  if (portrait.subject) AddObject(*portrait.subject->Original()->Child(portrait.child), toView, corners);
  if (portrait.silhouette) {
    for (Corner& corner : corners) corner.colour = portrait.silhouette->ToVec4();
  }
  return {std::move(corners), glm::ivec2(portrait.size * kSamplesPerUnit), (portrait.outline + 1) * kSamplesPerUnit,
          portrait.outline * kSamplesPerUnit, portrait.outlineColour};
}

/// Touches nothing but the exposure, so any thread may do it. With its smaller levels, which the device would make in
/// the frame that first shows it: a software rasteriser that makes none before builds the code for it then, which
/// holds that frame up for some 100 ms.
std::shared_ptr<Texture> Develop(Exposure exposure) {
  Film film(exposure.samples);
  film.Expose(std::move(exposure.corners), exposure.margin);
  film.Outline(exposure.outline, exposure.outlineColour);
  std::shared_ptr<Texture> picture = film.Develop();
  picture->MakeSmallerLevels();
  return picture;
}

}  // namespace

Portrait Portrait::Read(const Data& document) {
  document.AllowKeys({"template", "model", "child", "size", "turn", "outline", "outlineColour", "silhouette"});
  if (!document["template"] && !document["model"]) document.Fail("a sprite needs a 'picture', 'template' or 'model'");
  Portrait portrait;
  ReadInto(portrait.subject, document["template"]);
  ReadInto(portrait.model, document["model"]);
  ReadInto(portrait.child, document["child"]);
  ReadInto(portrait.size, document["size"]);
  ReadInto(portrait.turn, document["turn"]);
  ReadInto(portrait.outline, document["outline"]);
  ReadInto(portrait.outlineColour, document["outlineColour"]);
  ReadInto(portrait.silhouette, document["silhouette"]);
  if (!portrait.child.empty() && !(portrait.subject && portrait.subject->Original()->Find(portrait.child))) {
    document["child"].Fail("the template has no such child");
  }
  return portrait;
}

std::shared_ptr<Texture> Portrait::Draw() const { return Develop(Gather(*this)); }

std::future<std::shared_ptr<Texture>> Portrait::DrawInBackground() const {
  return Background::Run([exposure = Gather(*this)]() mutable {
    // A film holds its samples while it is exposed, some MB for a head: the background threads develop one at a time,
    // as they are asked for together under the loading screen, where a battle's memory peaks.
    static std::mutex developing;
    const std::scoped_lock lock(developing);
    return Develop(std::move(exposure));
  });
}

}  // namespace engine
