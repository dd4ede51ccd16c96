#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/shader.h"

namespace engine {

class Camera;
class Framebuffer;
class GpuProgram;
class Material;
class Mesh;
class Texture;
struct Atmosphere;

/// All that a view's picture is drawn from, as its camera and renderers note it: two frames that noted the same draw
/// the same pixels.
class ViewInputs {
 public:
  template <class T>
    requires std::is_standard_layout_v<T>
  void Add(const T& value) {
    if constexpr (std::is_pointer_v<T>) {
      // What it points to is noted by what it is.
      Add(reinterpret_cast<std::uintptr_t>(value));
    } else {
      const auto* bytes = reinterpret_cast<const std::byte*>(&value);
      noted.insert(noted.end(), bytes, bytes + sizeof(T));
    }
  }
  bool operator==(const ViewInputs&) const = default;

 private:
  std::vector<std::byte> noted;
};

/// A camera draws solid things, then the shadows on them, then everything that blends.
enum class RenderPass { Solid, Shadow, Blended };

/// Draws through one camera, or over all of them. Renderers are handed one when their turn comes.
class Painter {
 public:
  /// Without a camera, world units are pixels from the lower left corner and there is no depth.
  Painter(const Camera* camera, Vec2 targetSize);
  /// From now on nothing is drawn outside this part of the target, in its pixels, until the scissor is switched off.
  /// What lies wholly outside it is left out, unless it `culls` nothing: then every draw is still made.
  void LimitTo(const Rect& area, bool culls = true);

  /// Whether a mesh drawn like this belongs wholly to the blended pass.
  static bool Blends(const Material& material, Color tint);

  /// Null over all cameras.
  const Camera* ViewCamera() const { return camera; }
  const Atmosphere& Air() const { return *atmosphere; }
  bool Sees(const Bounds& worldBounds) const;
  /// Whether any of the shadow of something within the box, flattened along `light` onto `plane`, may be in view.
  bool SeesShadow(const Bounds& worldBounds, Vec3 light, Vec4 plane) const;

  void Draw(const DrawList& list, const Mat4& localToWorld = Mat4(1));
  /// Draws those parts of the mesh that are in view and belong to the current pass.
  void Draw(const Mesh& mesh, const Material& material, const Mat4& localToWorld, Color tint = kWhite);
  /// Between these, no pixel is darkened twice by the shadows drawn.
  void BeginShadows();
  void EndShadows();
  /// Flattens the mesh along `light` onto `plane` (a normal and an offset). Drawn as the shadows end.
  void DrawShadow(const Mesh& mesh, const Mat4& localToWorld, Vec3 light, Vec4 plane, Color color);
  /// The same for a mesh that already lies on the ground.
  void DrawFlatShadow(const Mesh& mesh, const Mat4& localToWorld, Color color);
  /// Covers the view, at the far plane, with a material whose shader places its own corners.
  void Fill(const Material& material);
  /// The same over the part of the view that looks above the horizon, for a sky that is flat below it. While the eye is
  /// within the box that bounds `openings`, a mesh in world space, only over what of them is in view.
  void FillAboveHorizon(const Material& material, const Mesh* openings = nullptr);
  /// Draws a mesh of the sky, which shows only where the sky does: while the eye is within the box that bounds
  /// `openings`, only within the rectangle that bounds what of them is in view, and not at all while none is.
  void DrawThroughOpenings(const Mesh& mesh, const Material& material, const Mat4& localToWorld, const Mesh* openings);
  /// Copies the whole of what has been drawn into a texture of the target's size, made when missing, or back from it.
  void Keep(std::shared_ptr<Texture>& picture);
  void BringBack(const Texture& picture);
  /// Changes whenever the pixels of any texture may have changed.
  static uint64_t TextureChanges();
  /// Whether what the material draws changes with the time alone, asked of the given variant of its program, so
  /// that no other is compiled for the asking.
  static bool MovesWithTime(const Material& material, bool withoutFog = false, bool faceted = false);
  /// What every shadow is drawn with.
  static const Material& ShadowMaterial();
  /// What shapes of one opaque colour with no picture are drawn with: they read no texel.
  static const Asset<Material>& PlainMaterial();

  RenderPass pass = RenderPass::Blended;
  /// When set, meshes are drawn with this in place of their own material.
  const Material* replacement = nullptr;
  /// The view volume of the projector whose material is the replacement.
  Mat4 worldToProjector{1};
  /// Whether the depth still holds only what the camera cleared it to, so that nothing can hide what is drawn.
  bool depthIsClear = false;
  /// Whether the colour still holds only what the camera cleared it to, so that a copy of it holds nothing else.
  bool colourIsClear = false;
  /// Where it draws. Only what holds the target may keep or bring back a copy.
  const Framebuffer* target = nullptr;

 private:
  /// `fogged` false draws with no fog, as where none reaches; `faceted` for a mesh whose triangles are each lit as one.
  GpuProgram& Use(const Material& material, const Mat4& localToWorld, Color tint, bool fogged = true,
                  bool faceted = false);
  /// Whether the fog reaches any of the box, by the distance at which the shaders reckon it.
  bool FogReaches(const Bounds& localBounds, const Mat4& localToClip) const;
  GpuProgram& UseShadow(const Mat4& localToWorld, Color color);
  /// The flattened fans of the moving shadows of one colour.
  struct ShadowFan {
    Color color;
    DrawList triangles;
    /// A rectangle on the ground round each fan.
    DrawList covers;
  };
  void DrawFan(const ShadowFan& fan);
  void DrawSections(const Mesh& mesh, const Mat4& localToWorld, bool solid, bool translucent) const;
  /// Front faces are those whose corners run clockwise as drawn, unless a mirrored placement turned them round.
  void TurnFrontFaces(bool mirrored) const;
  /// The convex parts of the view, in clip x and y, through which the sky may show: what is in view of the openings
  /// while the eye is within the box that bounds them, else the whole view; only above the horizon when asked.
  std::vector<std::vector<Vec2>> SkyParts(const Mesh* openings, bool aboveHorizon) const;
  /// Convex polygons of the view, in clip space, in one draw.
  void Fill(const Material& material, const std::vector<std::vector<Vec2>>& polygons);
  /// Within `area`, when there is one.
  void SetScissor(const Rect* scissor) const;
  void WriteDepth(bool writes);

  const Camera* camera;
  const Atmosphere* atmosphere;
  Vec2 targetSize;
  Mat4 worldToClip{1};
  Vec3 eye;
  std::optional<Rect> area;
  /// The view volume within the area.
  Mat4 seenToClip{1};
  /// Textures are drawn upside down, since their rows run from the top.
  bool flipped = false;
  /// Drawn as the shadows end, each colour's at once.
  std::vector<ShadowFan> shadowFans;
  /// Where the target samples each pixel, within it, as the shadows begin.
  std::vector<Vec2> shadowSamples{Vec2(0.5f)};
};

}  // namespace engine
