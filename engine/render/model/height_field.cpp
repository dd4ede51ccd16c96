/*
 * Samples a relief of noise, hills and flat patches once, at the points of a grid, when the field
 * is constructed. After that both the height queries and the shape work from the stored points
 * alone, so they agree with each other. The points lie row by row, in the order that `IndexOf`
 * counts on.
 */
#include "engine/render/model/height_field.h"

#include <stb_perlin.h>

#include "engine/render/model/area.h"

namespace engine {
namespace {

struct Relief {
  float HeightAt(Vec2 place) const {
    const Vec2 spot = place / wavelength;
    const auto noise = [&](float frequency) {
      return stb_perlin_noise3(spot.x * frequency, seed * 1.7f + 0.5f, spot.y * frequency, 0, 0, 0);
    };
    // The second layer has bumps 2.3 times as fine and 0.4 times as high.
    float result = height * (noise(1) + noise(2.3f) * 0.4f);
    for (const Vec4& hill : hills)
      result += hill.w * (1 - glm::smoothstep(0.0f, hill.z, glm::distance(place, Vec2(hill))));
    // Flat patches press hills down too: the height is 0 inside one and whole again `blend` away.
    // Without patches the distance is infinite and the factor 1.
    return result * glm::smoothstep(0.0f, blend, DistanceToNearest(flat, place));
  }

  float height, wavelength, seed, blend;
  std::vector<Vec4> hills;
  std::vector<Area> flat;
};

}  // namespace

HeightField::HeightField(const Data& terrain) {
  terrain.AllowKeys({"area", "cell", "height", "wavelength", "seed", "hills", "flat", "blend", "cliff", "steep"});
  const auto area = Read<Area>(terrain.Required("area"));
  const Relief relief{Read(terrain["height"], 0.0f),
                      Read(terrain["wavelength"], 60.0f),
                      Read(terrain["seed"], 0.0f),
                      Read(terrain["blend"], 25.0f),
                      Read<std::vector<Vec4>>(terrain["hills"]),
                      Read<std::vector<Area>>(terrain["flat"])};
  origin = area.low - area.radius;
  const Vec2 size = area.high + area.radius - origin;
  const float cell = Read(terrain["cell"], 10.0f);
  if (cell <= 0 || size.x <= 0 || size.y <= 0) terrain.Fail("a terrain and its cells need a size");
  // Rounding up makes cells at most as large as asked: a side of 95 with cells of 10 gets 10 cells
  // of 9.5.
  cells = glm::ceil(size / cell);
  cellSize = size / Vec2(cells);
  for (int row = 0; row <= cells.y; ++row) {
    for (int column = 0; column <= cells.x; ++column) {
      const Vec2 place = origin + Vec2(column, row) * cellSize;
      points.emplace_back(place.x, relief.HeightAt(place), place.y);
    }
  }
}

float HeightField::HeightAt(Vec2 place) const {
  const Vec2 grid = glm::clamp((place - origin) / cellSize, Vec2(0), Vec2(cells));
  // A place on the far edge belongs to the last cell, with `within` at 1, as there are no points
  // beyond it.
  const glm::ivec2 cell = glm::min(glm::ivec2(grid), cells - 1);
  const Vec2 within = grid - Vec2(cell);
  const auto corner = [&](int right, int far) { return points[IndexOf(cell.x + right, cell.y + far)].y; };
  // The larger part of `within` tells the side of the diagonal. With heights 0 at the near corner,
  // 4 at `corner(1, 0)` and 8 at `corner(1, 1)`, (0.75, 0.25) gives 0 + 4 * 0.75 + 4 * 0.25 = 4.
  const float side = within.x > within.y ? corner(1, 0) : corner(0, 1);
  return corner(0, 0) + (side - corner(0, 0)) * std::max(within.x, within.y) +
         (corner(1, 1) - side) * std::min(within.x, within.y);
}

Shape HeightField::ToShape(const Data& terrain) const {
  Shape shape{points};
  for (int row = 0; row < cells.y; ++row) {
    for (int column = 0; column < cells.x; ++column) {
      shape.faces.push_back(
          {{IndexOf(column, row), IndexOf(column, row + 1), IndexOf(column + 1, row + 1), IndexOf(column + 1, row)}});
    }
  }
  shape.Triangulate();
  const float steep = Read(terrain["steep"], 35.0f);
  for (Shape::Face& face : shape.faces) {
    // The face keeps a pointer into `terrain`, so that data must outlive the shape.
    if (terrain["cliff"] && Angle(shape.AreaNormal(face), kUp) > steep) face.colour = &terrain["cliff"];
  }
  return shape;
}

}  // namespace engine
