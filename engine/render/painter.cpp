#include "engine/render/painter.h"

#include <array>
#include <span>

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/environment.h"
#include "engine/render/gpu/gpu_geometry.h"
#include "engine/render/gpu/gpu_program.h"
#include "engine/render/gpu/gpu_texture.h"
#include "engine/render/shadow_outline.h"
#include "engine/routine/time.h"

namespace engine {
namespace {

/// Keeps shadows above the ground and the markings on it.
constexpr float kShadowLift = 0.04f;
/// How far, in pixels, a shadow's outline may be straightened: the outline of a small shadow has many corners that lie
/// within a fraction of a pixel of the line between their neighbours. Further, fewer such lines miss every sample.
constexpr float kShadowStraightening = 0.05f;
/// The stencil bit of a pixel that a shadow has darkened, and below it the count of the faces of the moving shadows
/// being drawn that cover the pixel, as many as 127.
constexpr GLuint kShadowed = 0x80, kCoveringFaces = 0x7f;
/// The corners of the view in clip space, in order round it, and the depth at which a sky finds its rays.
constexpr std::array kViewCorners{Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)};
constexpr float kFarDepth = 0.99f;
/// The least clip w of a corner of the sky, which lies at the far plane whatever the depth of what it is seen through.
constexpr float kNearestSky = 1e-3f;

/// A convex polygon in clip space, by the x, y and w of its corners: what lies at the far plane needs no other depth.
using ClipPolygon = std::vector<Vec3>;

/// What lies of a polygon where `keep`, over x, y, w and 1, is not negative.
ClipPolygon Cut(const ClipPolygon& polygon, Vec4 keep) {
  ClipPolygon kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec3 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
    const float fromSide = glm::dot(keep, Vec4(from, 1)), toSide = glm::dot(keep, Vec4(to, 1));
    if (fromSide >= 0) kept.push_back(from);
    if ((fromSide >= 0) != (toSide >= 0)) kept.push_back(glm::mix(from, to, fromSide / (fromSide - toSide)));
  }
  return kept;
}

/// Turns normals as `matrix` turns surfaces. Unlike an inverse, it copes with an axis that is scaled to nothing.
Mat4 NormalMatrix(const glm::mat3& matrix) {
  const glm::mat3 cofactors(glm::cross(matrix[1], matrix[2]), glm::cross(matrix[2], matrix[0]),
                            glm::cross(matrix[0], matrix[1]));
  return glm::determinant(matrix) < 0 ? -cofactors : cofactors;
}

/// The scale and offset that turn a distance into an amount of fog.
Vec4 FogRamp(const Atmosphere& air) {
  if (!air.fog || air.fogEnd <= air.fogStart) return {};
  return Vec4(1, -air.fogStart, 0, 0) / (air.fogEnd - air.fogStart);
}

Bounds ShadowBounds(const Bounds& caster, Vec3 light, Vec4 plane) {
  const float height = glm::dot(plane, Vec4(caster.Center(), 1)) + glm::length(caster.Size()) / 2;
  const Vec3 reach = light * (height / -glm::dot(Vec3(plane), light));
  return {glm::min(caster.min, caster.min + reach), glm::max(caster.max, caster.max + reach)};
}

/// An untextured piece samples the white texel that stands for no texture: the same pixels, and no program of its own
/// to compile in the middle of a battle and to hold after it.
const Material& MaterialFor(const DrawStyle& style) {
  static const auto sprite = Material::Create("Sprite");
  return style.material ? *style.material : *sprite;
}

}  // namespace

Painter::Painter(const Camera* camera, Vec2 targetSize)
    : camera(camera),
      atmosphere(camera && camera->environment ? camera->environment.Get() : &Environment::CurrentAtmosphere()),
      targetSize(targetSize) {
  if (!camera) {
    worldToClip = glm::ortho(0.0f, targetSize.x, 0.0f, targetSize.y);
    for (int column = 0; column < 4; ++column) worldToClip[column].z = 0;
    return;
  }
  flipped = static_cast<bool>(camera->target);
  eye = camera->Object().Position();
  worldToClip = glm::scale(Mat4(1), {1, flipped ? -1 : 1, 1}) * camera->Projection() * camera->WorldToView();
}

void Painter::LimitTo(const Rect& limit, bool culls) {
  // Widened to whole pixels, so that none that it touches is left out.
  const Vec2 low = glm::floor(limit.Min()), high = glm::ceil(limit.Max());
  area = Rect{low.x, low.y, high.x - low.x, high.y - low.y};
  SetScissor(nullptr);
  if (!culls) {
    seenToClip = worldToClip;
    return;
  }
  // What lies wholly outside the area is not drawn at all: the view volume that is seen narrows to it.
  const Vec2 lowClip = low / targetSize * 2.0f - 1.0f, highClip = high / targetSize * 2.0f - 1.0f;
  const Vec2 half = (highClip - lowClip) / 2.0f, middle = (highClip + lowClip) / 2.0f;
  Mat4 narrowing(1);
  narrowing[0][0] = 1 / half.x;
  narrowing[1][1] = 1 / half.y;
  narrowing[3][0] = -middle.x / half.x;
  narrowing[3][1] = (flipped ? middle.y : -middle.y) / half.y;
  seenToClip = narrowing * worldToClip;
}

bool Painter::Blends(const Material& material, Color tint) {
  return material.shader->blend != Blend::Opaque || tint.a < 1;
}

bool Painter::Sees(const Bounds& worldBounds) const { return IsInView(worldBounds, area ? seenToClip : worldToClip); }

bool Painter::SeesShadow(const Bounds& worldBounds, Vec3 light, Vec4 plane) const {
  return Sees(ShadowBounds(worldBounds, light, plane));
}

GpuProgram& Painter::Use(const Material& material, const Mat4& localToWorld, Color tint, bool fogged, bool faceted) {
  colourIsClear = false;
  GpuProgram& program = GpuProgram::Use(material, !fogged, faceted);
  program.Set("localToWorld", localToWorld);
  program.Set("localToClip", worldToClip * localToWorld);
  program.Set("worldToClip", worldToClip);
  if (program.Uses("clipToWorld")) program.Set("clipToWorld", Mat4(glm::inverse(glm::dmat4(worldToClip))));
  if (program.Uses("normalToWorld")) program.Set("normalToWorld", NormalMatrix(localToWorld));
  program.Set("tint", tint.ToVec4());
  program.Set("eye", Vec4(eye, 1));
  program.Set("time", Vec4(Time::Now()));
  program.Set("toSun", Vec4(-Normalized(atmosphere->sunDirection), 0));
  program.Set("sunColor", atmosphere->sunColor.ToVec4());
  program.Set("skyLight", atmosphere->skyLight.ToVec4());
  program.Set("groundLight", atmosphere->groundLight.ToVec4());
  program.Set("fogColor", atmosphere->fogColor.ToVec4());
  program.Set("fogRamp", FogRamp(*atmosphere));
  program.Set("worldToProjector", worldToProjector);

  TurnFrontFaces(glm::determinant(glm::mat3(localToWorld)) < 0);
  GpuDevice::Switch(GL_CULL_FACE, !material.shader->twoSided);
  GpuDevice::Switch(GL_DEPTH_TEST, camera && material.shader->depthTest);
  GpuDevice::SetBlend(material.shader->blend);
  glDepthMask(GL_FALSE);
  return program;
}

bool Painter::FogReaches(const Bounds& localBounds, const Mat4& localToClip) const {
  if (FogRamp(*atmosphere) == Vec4(0)) return false;
  // The fog grows with the clip w, which is linear over the box: its farthest corner is the one to test.
  const Vec4 distance = glm::row(localToClip, 3);
  float farthest = distance.w;
  for (int axis = 0; axis < 3; ++axis) {
    farthest += std::max(distance[axis] * localBounds.min[axis], distance[axis] * localBounds.max[axis]);
  }
  return farthest > atmosphere->fogStart;
}

void Painter::TurnFrontFaces(bool mirrored) const { glFrontFace(mirrored == flipped ? GL_CW : GL_CCW); }

void Painter::WriteDepth(bool writes) {
  glDepthMask(writes);
  depthIsClear &= !writes;
}

void Painter::SetScissor(const Rect* scissor) const {
  GpuDevice::Switch(GL_SCISSOR_TEST, scissor || area);
  if (!scissor && !area) return;
  Vec2 min(0), max(targetSize);
  if (scissor) {
    min = glm::round(scissor->Min());
    max = glm::round(scissor->Max());
  }
  if (area) {
    min = glm::max(min, area->Min());
    max = glm::min(max, area->Max());
  }
  const glm::ivec2 low = glm::clamp(min, Vec2(0), targetSize);
  const glm::ivec2 high = glm::clamp(max, Vec2(low), targetSize);
  glScissor(low.x, flipped ? static_cast<int>(targetSize.y) - high.y : low.y, high.x - low.x, high.y - low.y);
}

void Painter::Draw(const DrawList& list, const Mat4& localToWorld) {
  if (list.IsEmpty() || replacement) return;
  GpuGeometry::Bind(list);
  const Material* current = nullptr;
  const GpuProgram* program = nullptr;
  for (const DrawList::Batch& batch : list.batches) {
    const DrawStyle& style = batch.style;
    if (const Material& material = MaterialFor(style); &material != current) {
      current = &material;
      program = &Use(material, localToWorld, kWhite);
      glDisable(GL_CULL_FACE);
    }
    program->Set(Material::kMainTexture, style.texture ? style.texture.Get() : current->GetTexture().Get(),
                 style.largestLevel);
    GpuDevice::SetBlend(style.blend);
    // Testing against a clear depth passes every pixel, and costs a software rasteriser a read of each.
    const bool writesDepth = pass == RenderPass::Solid;
    GpuDevice::Switch(GL_DEPTH_TEST, camera && style.depthTest && (writesDepth || !depthIsClear));
    WriteDepth(writesDepth);
    SetScissor(style.scissor ? &*style.scissor : nullptr);
    GpuDevice::DrawTriangles(batch.firstIndex, batch.indexCount);
  }
  SetScissor(nullptr);
}

void Painter::Draw(const Mesh& mesh, const Material& material, const Mat4& localToWorld, Color tint) {
  const bool blends = Blends(material, tint);
  const bool solidPass = pass == RenderPass::Solid;
  if (blends && solidPass) return;

  const Material& used = replacement ? *replacement : material;
  const bool opaqueShader = used.shader->blend == Blend::Opaque;
  Use(used, localToWorld, tint, FogReaches(mesh.LocalBounds(), worldToClip * localToWorld), mesh.Faceted());
  if (opaqueShader && !solidPass) GpuDevice::SetBlend(Blend::Alpha);
  // A fading model still hides its own far side.
  WriteDepth(opaqueShader && (solidPass || blends));
  DrawSections(mesh, localToWorld, solidPass || blends, !solidPass);
}

void Painter::DrawSections(const Mesh& mesh, const Mat4& localToWorld, bool solid, bool translucent) const {
  // Its triangles turned round in place of the front faces, which would change back for the next model.
  const bool mirrored = glm::determinant(glm::mat3(localToWorld)) < 0;
  if (mirrored) TurnFrontFaces(false);
  GpuGeometry::Bind(mesh, mirrored);
  const Mat4 localToClip = worldToClip * localToWorld;
  Mesh::Range run;
  for (const Mesh::Section& section : mesh.Sections()) {
    if (!(section.translucent ? translucent : solid) || !IsInView(section.bounds, localToClip)) continue;
    if (run.first + run.count != section.indices.first) {
      GpuDevice::DrawTriangles(run.first, run.count);
      run = {section.indices.first, 0};
    }
    run.count += section.indices.count;
  }
  GpuDevice::DrawTriangles(run.first, run.count);
}

const Asset<Material>& Painter::PlainMaterial() {
  static const Asset<Material> material = Material::Create("PlainSprite");
  return material;
}

const Material& Painter::ShadowMaterial() {
  static const auto shadow = Material::Create("Shadow");
  return *shadow;
}

GpuProgram& Painter::UseShadow(const Mat4& localToWorld, Color color) {
  return Use(ShadowMaterial(), localToWorld, color);
}

void Painter::DrawShadow(const Mesh& mesh, const Mat4& localToWorld, Vec3 light, Vec4 plane, Color color) {
  constexpr float kLowestSun = 0.05f;
  const float steepness = glm::dot(Vec3(plane), Normalized(light));
  if (std::abs(steepness) < kLowestSun) return;
  if (!SeesShadow(mesh.LocalBounds().Transformed(localToWorld), light, plane)) return;
  auto fan = std::ranges::find(shadowFans, color, &ShadowFan::color);
  if (fan == shadowFans.end()) fan = shadowFans.insert(fan, {color, {}, {}});
  const size_t first = fan->triangles.vertices.size(), firstIndex = fan->triangles.indices.size();
  const bool mirrored = glm::determinant(glm::mat3(localToWorld)) < 0;
  mesh.Outline().AddFan(glm::transpose(glm::mat3(NormalMatrix(localToWorld))) * light, mirrored, fan->triangles);
  if (fan->triangles.vertices.size() == first) return;
  // Flattened here, since the fans of all the shadows are drawn at once.
  const Vec4 lifted = plane - Vec4(0, 0, 0, kShadowLift);
  const Vec3 fall = Normalized(light) / -steepness;
  // What the fan covers lies in its rectangle on the plane, which darkens it in two triangles.
  const Vec3 normal = Normalized(Vec3(lifted));
  const Vec3 across = Normalized(glm::cross(normal, std::abs(normal.z) < 0.9f ? kForward : kRight));
  const Vec3 along = glm::cross(normal, across);
  Vec2 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
  for (size_t i = first; i < fan->triangles.vertices.size(); ++i) {
    Vec3& corner = fan->triangles.vertices[i].position;
    const Vec4 world = localToWorld * Vec4(corner, 1);
    corner = Vec3(world) + fall * glm::dot(lifted, world);
    const Vec2 onPlane(glm::dot(corner, across), glm::dot(corner, along));
    low = glm::min(low, onPlane);
    high = glm::max(high, onPlane);
  }
  // Seen from the camera, in pixels from a corner of the view, where a shadow's outline is straightened.
  const Mat4 toPixels =
      glm::scale(glm::translate(Mat4(1), Vec3(targetSize / 2.0f, 0)), Vec3(targetSize / 2.0f, 1)) * worldToClip;
  FanFromLoops(fan->triangles, first, firstIndex, toPixels, kShadowStraightening, shadowSamples);
  const Vec3 origin = normal * (-lifted.w / glm::length(Vec3(lifted)));
  const auto corner = [&](float x, float y) { return Vertex{origin + across * x + along * y, {}, {}}; };
  fan->covers.AddQuad(corner(low.x, low.y), corner(low.x, high.y), corner(high.x, high.y), corner(high.x, low.y));
}

void Painter::BeginShadows() {
  // Where the target samples its pixels, which an outline straightened for the shadows' triangles must not cross.
  GLint samples = 0;
  glGetIntegerv(GL_SAMPLES, &samples);
  shadowSamples.assign(std::max(samples, 1), Vec2(0.5f));
  for (GLint i = 0; samples > 1 && i < samples; ++i) glGetMultisamplefv(GL_SAMPLE_POSITION, i, &shadowSamples[i].x);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_NOTEQUAL, kShadowed, kShadowed);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

void Painter::EndShadows() {
  for (const ShadowFan& fan : shadowFans) DrawFan(fan);
  shadowFans.clear();
  glDisable(GL_STENCIL_TEST);
}

void Painter::DrawFan(const ShadowFan& fan) {
  // The faces that look at the light cover a shadow, some pixels several times: the fans to the edges round them
  // cover the same in far fewer triangles. Each pixel's count of them goes into the stencil, front ones up and back
  // ones down, where no shadow has darkened it yet.
  UseShadow(Mat4(1), fan.color).Set("fall", Vec4(0));
  const bool depthTest = glIsEnabled(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  GpuDevice::Switch(GL_DEPTH_TEST, false);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glStencilFunc(GL_EQUAL, 0, kShadowed);
  glStencilOpSeparate(GL_FRONT, GL_KEEP, GL_KEEP, GL_INCR_WRAP);
  glStencilOpSeparate(GL_BACK, GL_KEEP, GL_KEEP, GL_DECR_WRAP);
  glStencilMask(kCoveringFaces);
  GpuGeometry::Bind(fan.triangles);
  GpuDevice::DrawTriangles(0, fan.triangles.indices.size());

  // Then darkens what the count says is covered, unless something stands on the ground there, and clears the count.
  GpuDevice::Switch(GL_DEPTH_TEST, depthTest);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilFunc(GL_NOTEQUAL, kShadowed, kCoveringFaces);
  glStencilOp(GL_KEEP, GL_ZERO, GL_REPLACE);
  glStencilMask(0xff);
  GpuGeometry::Bind(fan.covers);
  GpuDevice::DrawTriangles(0, fan.covers.indices.size());
}

void Painter::DrawFlatShadow(const Mesh& mesh, const Mat4& localToWorld, Color color) {
  UseShadow(glm::translate(Mat4(1), kUp * kShadowLift) * localToWorld, color).Set("fall", Vec4(0));
  glDisable(GL_CULL_FACE);
  DrawSections(mesh, localToWorld, true, true);
}

void Painter::Fill(const Material& material) { Fill(material, {{kViewCorners.begin(), kViewCorners.end()}}); }

void Painter::FillAboveHorizon(const Material& material, const Mesh* openings) {
  Fill(material, SkyParts(openings, true));
}

void Painter::DrawThroughOpenings(const Mesh& mesh, const Material& material, const Mat4& localToWorld,
                                  const Mesh* openings) {
  if (!openings || !openings->LocalBounds().Contains(eye)) return Draw(mesh, material, localToWorld);
  const std::vector<std::vector<Vec2>> parts = SkyParts(openings, false);
  if (parts.empty()) return;
  Vec2 low(1), high(-1);
  for (const std::vector<Vec2>& part : parts) {
    for (const Vec2& corner : part) {
      low = glm::min(low, corner);
      high = glm::max(high, corner);
    }
  }
  // Widened to whole pixels, so that none that the openings touch is left out.
  low = glm::floor((low * 0.5f + 0.5f) * targetSize);
  high = glm::ceil((high * 0.5f + 0.5f) * targetSize);
  const Rect bounding{low.x, low.y, high.x - low.x, high.y - low.y};
  SetScissor(&bounding);
  Draw(mesh, material, localToWorld);
  SetScissor(nullptr);
}

std::vector<std::vector<Vec2>> Painter::SkyParts(const Mesh* openings, bool aboveHorizon) const {
  // How far a point of the far plane lies above the eye, times its clip w: linear in the clip x, y and w.
  const glm::mat4 rows = glm::transpose(glm::mat4(glm::inverse(glm::dmat4(worldToClip))));
  const float ahead = glm::sign(glm::dot(rows[3], Vec4(0, 0, kFarDepth, 1)));
  const Vec4 heightRow = (rows[1] - eye.y * rows[3]) * ahead;
  // What is kept of each part: above the horizon, within the sides of the view and ahead of the eye.
  const std::array<Vec4, 6> keeps{Vec4(heightRow.x, heightRow.y, heightRow.z * kFarDepth + heightRow.w, 0),
                                  Vec4(1, 0, 1, 0),
                                  Vec4(-1, 0, 1, 0),
                                  Vec4(0, 1, 1, 0),
                                  Vec4(0, -1, 1, 0),
                                  Vec4(0, 0, 1, -kNearestSky)};
  std::vector<ClipPolygon> parts;
  if (openings && openings->LocalBounds().Contains(eye)) {
    const std::vector<uint32_t>& indices = openings->indices;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      ClipPolygon& part = parts.emplace_back();
      for (size_t corner = i; corner < i + 3; ++corner) {
        const Vec4 clip = worldToClip * Vec4(openings->vertices[indices[corner]].position, 1);
        part.push_back({clip.x, clip.y, clip.w});
      }
    }
  } else {
    ClipPolygon& whole = parts.emplace_back();
    for (const Vec2& corner : kViewCorners) whole.push_back({corner, 1});
  }
  std::vector<std::vector<Vec2>> shown;
  for (ClipPolygon part : parts) {
    for (const Vec4& keep : std::span(keeps).subspan(aboveHorizon ? 0 : 1)) part = Cut(part, keep);
    if (part.size() < 3) continue;
    std::vector<Vec2>& corners = shown.emplace_back();
    for (const Vec3& corner : part) corners.push_back(Vec2(corner) / corner.z);
  }
  return shown;
}

void Painter::Fill(const Material& material, const std::vector<std::vector<Vec2>>& polygons) {
  DrawList cover;
  const auto corner = [](Vec2 place) { return Vertex{{place, 1}, place * 0.5f + 0.5f}; };
  for (const std::vector<Vec2>& corners : polygons) {
    for (size_t i = 2; i < corners.size(); ++i) {
      cover.AddTriangle(corner(corners[0]), corner(corners[i - 1]), corner(corners[i]));
    }
  }
  if (cover.IsEmpty()) return;
  Use(material, Mat4(1), kWhite);
  glDisable(GL_CULL_FACE);
  GpuGeometry::Bind(cover);
  GpuDevice::DrawTriangles(0, cover.indices.size());
}

void Painter::Keep(std::shared_ptr<Texture>& picture) {
  if (!picture || picture->Size() != Vec2(target->size))
    picture = Texture::RenderTarget(target->size.x, target->size.y);
  // Only its colours are copied back.
  target->CopyTo(GpuTexture::TargetOf(*picture, false));
  target->Bind();
}

uint64_t Painter::TextureChanges() { return GpuTexture::Changes(); }

bool Painter::MovesWithTime(const Material& material, bool withoutFog, bool faceted) {
  return GpuProgram::Use(material, withoutFog, faceted).Uses("time");
}

void Painter::BringBack(const Texture& picture) {
  colourIsClear = false;
  GpuTexture::TargetOf(picture, false).CopyTo(*target);
  target->Bind();
}

}  // namespace engine
