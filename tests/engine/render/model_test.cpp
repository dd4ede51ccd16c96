/*
 * Builds meshes from short YAML shapes and checks what comes out: volume, facing, colours, placing
 * on terrain, faceting and the errors for bad content. Model parses and reads the text in one
 * step, so a mistake in either surfaces from that call. Tests that refer to another model by name
 * define it in Resources first.
 */
#include "engine/asset/resources.h"
#include "engine/render/mesh.h"
#include "engine/render/model/height_field.h"

namespace engine {
namespace {

std::shared_ptr<Mesh> Model(std::string_view yaml) { return Mesh::Read(Data::Parse(yaml)); }

/// Right only when the surface is closed and every triangle faces outwards.
float VolumeOf(const Mesh& mesh) {
  // Off the origin on purpose: seen from the origin, a face whose plane passes through it adds
  // nothing, so its loss or reversal would go unnoticed.
  const Vec3 apex(3, 5, 7);
  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]].position - apex; };
    // The triple product is six times the signed volume of the tetrahedron from the apex to the
    // triangle.
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST(Model, SolidsAreClosedAndFaceOutwards) {
  const struct {
    const char* shape;
    float volume;
  } cases[] = {
      {"box: [1, 2, 3]", 6},
      {"{box: 2, bevel: 0.1}", 7.88f},
      {"{box: 1, at: [2, 0, 2], mirror: xz}", 4},
      {"wedge: [1, 2, 3]", 3},
      {"{cylinder: {radius: 1, height: 2}, sides: 64, axis: -z}", 2 * kPi},
      {"{cone: [1, 3], sides: 64}", kPi},
      {"{tube: [1, 2, 1], sides: 64}", 3 * kPi},
      {"{sphere: 1, sides: 64}", 4 * kPi / 3},
      {"{capsule: [1, 3], sides: 64}", 7 * kPi / 3},
      {"{torus: [2, 1], sides: 64, arc: 180}", 16.32f},
      {"{lathe: [[1, 1], [1, 0]], sides: 4}", 2},
      {"{limb: [[0, 0, 0, 1], [3, 0, 0, 1]], sides: 4}", 6},
      {"{extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2, axis: x}", 6},
  };
  // One percent leaves room for flat sides: a 64-sided polygon in a unit circle has an area of
  // 3.137, not 3.142.
  for (const auto& c : cases) EXPECT_NEAR(VolumeOf(*Model(c.shape)), c.volume, c.volume * 0.01f) << c.shape;
}

TEST(Model, AScatterAvoidsItsKeepOutAreasAndSettlesOnTheTerrain) {
  const auto mesh = Model(R"(
    - {terrain: {area: [-50, -50, 50, 50], height: 8, wavelength: 30}}
    - {plane: 0.001, colour: black, scatter: {count: 40, area: [-50, -50, 50, 50], avoid: [[0, 0, 30]]}})");
  int scattered = 0;
  for (const MeshVertex& vertex : mesh->vertices) {
    const Vec2 place(vertex.position.x, vertex.position.z);
    EXPECT_NEAR(vertex.position.y, mesh->terrain->HeightAt(place), 0.01f);
    // Red of 0 marks the black planes; the terrain's vertices are checked for height alone.
    if (vertex.color.r != 0) continue;
    EXPECT_GT(glm::length(place), 29.9f);
    ++scattered;
  }
  // Four corners for each of the 40 planes.
  EXPECT_EQ(scattered, 40 * 4);
  // Flat terrain would make the height checks above prove nothing.
  EXPECT_GT(mesh->LocalBounds().Size().y, 2);
}

TEST(Model, AUsedModelInheritsAndSwapsColours) {
  Resources::Define("{path: Pair, kind: model, shapes: [{plane: 1}, {plane: 1, colour: go}]}");
  const auto mesh = Model("{use: Pair, colour: '#ff0000', recolour: {go: '#0000ff'}}");
  EXPECT_EQ(mesh->vertices.front().color.Unpacked(), Color::FromHex(0xff0000));
  EXPECT_EQ(mesh->vertices.back().color.Unpacked(), Color::FromHex(0x0000ff));
}

TEST(Model, OnlyAModelWhoseTrianglesEachShareTheirCornersLightIsFaceted) {
  const struct {
    const char* shapes;
    bool faceted;
  } cases[] = {
      {"[{box: 1}, {wedge: 1, colour: '#ff0000', glow: 0.5}]", true},
      {"[{box: 1}, {sphere: 1, smooth: true}]", false},
      {"{box: 1, fade: '#ff0000'}", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Model(c.shapes)->Faceted(), c.faceted) << c.shapes;
}

TEST(Model, MistakesAreContentErrors) {
  // Defining a model that uses itself must succeed; reading it is what throws.
  Resources::Define("{path: Loop, kind: model, shapes: [{use: Loop}]}");
  for (const char* mistake : {"{box: 1, color: go}", "{box: 1, cone: [1, 1]}", "at: 1", "use: Nowhere", "use: Loop",
                              "lathe: [[1, 0]]", "cone: 1", "{box: 1, mirror: w}"}) {
    EXPECT_THROW(Model(mistake), ContentError) << mistake;
  }
}

}  // namespace
}  // namespace engine
