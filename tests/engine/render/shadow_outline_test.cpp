#include "engine/render/shadow_outline.h"

#include "engine/asset/resources.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

constexpr Vec3 kLight(0.6f, -1, 0.3f);

/// Along the light onto the ground, as seen from above: x and z.
Vec2 Flattened(Vec3 point) {
  const Vec3 ground = point - kLight * (point.y / kLight.y);
  return {ground.x, ground.z};
}

/// 1 or -1 by the way the flattened triangle turns when it holds the point, else 0.
int Covering(Vec3 a, Vec3 b, Vec3 c, Vec2 point) {
  const Vec2 p = Flattened(a), q = Flattened(b), r = Flattened(c);
  const auto side = [](Vec2 from, Vec2 to, Vec2 at) {
    const Vec2 along = to - from, off = at - from;
    return along.x * off.y - along.y * off.x;
  };
  const float turn = side(p, q, r);
  if (turn == 0) return 0;
  const bool inside = side(p, q, point) * turn > 0 && side(q, r, point) * turn > 0 && side(r, p, point) * turn > 0;
  return inside ? (turn > 0 ? 1 : -1) : 0;
}

TEST(ShadowOutline, AFanCoversWhatTheFacesThatLookAtTheLightCoverInFewerTriangles) {
  const struct {
    const char* shape;
    Mat4 placed;
  } cases[] = {
      {"{limb: [[0, 1, 0, 0.3], [0.2, 1.5, 0.8, 0.4, 0.3], [0, 2, 1.5, 0.1]], sides: 8}", Mat4(1)},
      {"[{sphere: [0.5, 0.4, 0.6], at: [0, 2, 0]}, {box: [1, 0.5, 2], at: [0.4, 1, 0.5], turn: [20, 30, 0]}]", Mat4(1)},
      {"{plane: 1, at: [0, 1, 0], turn: [60, 0, 0]}", Mat4(1)},  // open, seen from either side
      {"{wedge: [1, 2, 1], at: [0.5, 1, 0]}", glm::scale(Mat4(1), Vec3(-1, 1, 1))},
  };
  for (const auto& [shape, placed] : cases) {
    const auto mesh = Mesh::Read(Data::Parse(shape));
    const bool mirrored = glm::determinant(glm::mat3(placed)) < 0;
    // The light in the mesh's space, as the fronts of its faces turn.
    const glm::mat3 turn(placed);
    const Vec3 light = glm::transpose(glm::inverse(glm::transpose(turn))) * kLight;
    DrawList fan;
    mesh->Outline().AddFan(light, mirrored, fan);
    // The same fan from a corner of each loop, seen along the light, where only corners in line with their neighbours
    // are straightened away.
    const Mat4 alongLight(Vec4(1, 0, 0, 0), Vec4(-kLight.x / kLight.y, -kLight.z / kLight.y, 0, 0), Vec4(0, 1, 0, 0),
                          Vec4(0, 0, 0, 1));
    DrawList fromLoops = fan;
    FanFromLoops(fromLoops, 0, 0, alongLight * placed, 1e-5f, std::array{Vec2(0.5f)});
    EXPECT_LT(fromLoops.indices.size(), fan.indices.size()) << shape;
    const auto placedAt = [&](Vec3 point) { return Vec3(placed * Vec4(point, 1)); };

    int litFaces = 0;
    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
      const auto corner = [&](size_t k) { return mesh->vertices[mesh->indices[i + k]].position; };
      litFaces += glm::dot(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), light) < 0;
    }
    if (litFaces > 20) EXPECT_LT(fan.indices.size() / 3, litFaces) << shape;

    // Off any round number, so that no point lies on an edge, where it would be neither triangle's.
    for (float x = -2.9871f; x <= 4; x += 0.0937f) {
      for (float z = -2.9913f; z <= 4; z += 0.0937f) {
        int faces = 0, fans = 0, loopFans = 0, faceTurn = 0;
        for (size_t i = 0; i < mesh->indices.size(); i += 3) {
          const auto corner = [&](size_t k) { return placedAt(mesh->vertices[mesh->indices[i + k]].position); };
          const auto local = [&](size_t k) { return mesh->vertices[mesh->indices[i + k]].position; };
          if (glm::dot(glm::cross(local(1) - local(0), local(2) - local(0)), light) >= 0) continue;
          const int covering = Covering(corner(0), corner(1), corner(2), {x, z});
          faces += covering != 0;
          if (covering != 0) faceTurn = covering;
        }
        for (size_t i = 0; i < fan.indices.size(); i += 3) {
          const auto corner = [&](size_t k) { return placedAt(fan.vertices[fan.indices[i + k]].position); };
          fans += Covering(corner(0), corner(1), corner(2), {x, z});
        }
        for (size_t i = 0; i < fromLoops.indices.size(); i += 3) {
          const auto corner = [&](size_t k) { return placedAt(fromLoops.vertices[fromLoops.indices[i + k]].position); };
          loopFans += Covering(corner(0), corner(1), corner(2), {x, z});
        }
        ASSERT_EQ(loopFans, fans) << shape << " at " << x << ", " << z;
        // Every face that looks at the light turns the same way once flattened, and so does the fan's count, but the
        // other way where the mirror turned the faces.
        ASSERT_EQ(fans * (faceTurn == 0 ? 1 : faceTurn) * (mirrored ? -1 : 1), faces)
            << shape << " at " << x << ", " << z;
      }
    }
  }
}

TEST(ShadowOutline, AnOutlineIsStraightenedOnlyWhereNoPixelIsSampledBetweenTheLines) {
  // A rectangle of pixels whose lower edge bends by 0.03 of a pixel at its middle corner, from the middle of a fan.
  DrawList fan;
  const std::array<Vertex, 6> corners{Vertex{{2, 2.5f, 0}},    Vertex{{1.1f, 1.2f, 0}}, Vertex{{2.1f, 1.23f, 0}},
                                      Vertex{{3.1f, 1.2f, 0}}, Vertex{{3.1f, 3.2f, 0}}, Vertex{{1.1f, 3.2f, 0}}};
  fan.AddTriangles(corners, std::array<uint32_t, 15>{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 1});
  const struct {
    const char* what;
    Mat4 toPixels;
    Vec2 sample;
    size_t triangles;
  } cases[] = {
      {"sampled in the middle of each pixel", Mat4(1), Vec2(0.5f), 2},
      {"sampled on the lower edge", Mat4(1), Vec2(0.5f, 0.2f), 3},
      {"behind the eye", -Mat4(1), Vec2(0.5f), 3},
  };
  for (const auto& [what, toPixels, sample, triangles] : cases) {
    DrawList fromLoops = fan;
    FanFromLoops(fromLoops, 0, 0, toPixels, 0.05f, std::array{sample});
    EXPECT_EQ(fromLoops.indices.size() / 3, triangles) << what;
    EXPECT_EQ(fromLoops.batches.back().indexCount, fromLoops.indices.size()) << what;
  }
}

}  // namespace
}  // namespace engine
