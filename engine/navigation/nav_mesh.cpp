/*
 * Turns triangles into a navigation mesh with Recast and answers place and path queries on it with
 * Detour. Baking goes from voxels to regions, contours and polygons, and then to the data block
 * that Detour searches. If there are no triangles or a checked stage fails, no mesh or query is
 * made, and lookups come back empty. Path searches first move both ends onto the mesh.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <array>

namespace engine {
namespace {

constexpr float kCellHeight = 0.2f;
constexpr int kCornersPerPolygon = 6;
constexpr int kLongestPath = 512;
constexpr int kSearchNodes = 4096;
constexpr float kSearchReach = 200;
// Counted in cells of the grid: with a cell size of 0.25, 16 cells cover one square unit. Isolated
// regions smaller than this are dropped, and regions below the next figure are merged into
// neighbours where possible.
constexpr int kSmallestRegionCells = 16;
constexpr int kMergedRegionCells = 400;

// Recast objects must go back through their own free functions, so the deleter is passed along
// with each pointer.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<rcCompactHeightfield> Voxelise(rcContext& context, const NavMeshRecipe& recipe) {
  // Both are rounded to the strict side: a height of 1.9 needs 10 free cells, and a step of 0.5
  // allows a climb of 2 cells, or 0.4.
  const int height = CeilToInt(recipe.agentHeight / kCellHeight);
  const int climb = FloorToInt(recipe.stepHeight / kCellHeight);
  const Bounds& bounds = recipe.bounds;
  int width = 0, depth = 0;
  rcCalcGridSize(&bounds.min.x, &bounds.max.x, recipe.cellSize, &width, &depth);
  const Owned<rcHeightfield> voxels(rcAllocHeightfield(), rcFreeHeightField);
  rcCreateHeightfield(&context, *voxels, width, depth, &bounds.min.x, &bounds.max.x, recipe.cellSize, kCellHeight);

  std::vector<unsigned char> areas;
  for (size_t i = 0; i < recipe.triangles.size(); i += 3) {
    const Vec3* corners = &recipe.triangles[i];
    // The winding decides which way the normal points. Level ground wound to face up gives 0
    // degrees, while the same triangle wound the other way gives 180 and is not walkable.
    const float slope = Angle(glm::cross(corners[1] - corners[0], corners[2] - corners[0]), kUp);
    areas.push_back(slope <= recipe.maxSlope ? RC_WALKABLE_AREA : RC_NULL_AREA);
  }
  // Steep triangles are drawn in too, since they still block the way. Reading the first triangle
  // needs a list that isn't empty, which the constructor checks before baking.
  rcRasterizeTriangles(&context, &recipe.triangles[0].x, areas.data(), static_cast<int>(areas.size()), *voxels, climb);
  rcFilterLowHangingWalkableObstacles(&context, climb, *voxels);
  // Comes after the filter for low obstacles, which can turn spans walkable; those need the
  // headroom test as well.
  rcFilterWalkableLowHeightSpans(&context, height, *voxels);

  Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  rcBuildCompactHeightfield(&context, height, climb, *voxels, *open);
  for (const std::vector<Vec3>& hole : recipe.holes) {
    rcMarkConvexPolyArea(&context, &hole[0].x, static_cast<int>(hole.size()), bounds.min.y, bounds.max.y, RC_NULL_AREA,
                         *open);
  }
  // Shrinks the ground so that the agent's centre may stand anywhere on what is left: a radius of
  // 0.5 with cells of 0.2 takes off 3 cells. The holes must be marked before this, so that their
  // edges are kept clear too.
  rcErodeWalkableArea(&context, CeilToInt(recipe.agentRadius / recipe.cellSize), *open);
  return open;
}

std::shared_ptr<dtNavMesh> ToQueryable(rcPolyMesh& polygons, const rcPolyMeshDetail& detail,
                                       const NavMeshRecipe& recipe) {
  // Detour's default filter passes over polygons without any flag set, so each needs one to be
  // found at all. The links get the same flag below.
  std::fill_n(polygons.flags, polygons.npolys, 1);
  dtNavMeshCreateParams params{};
  params.verts = polygons.verts;
  params.vertCount = polygons.nverts;
  params.polys = polygons.polys;
  params.polyAreas = polygons.areas;
  params.polyFlags = polygons.flags;
  params.polyCount = polygons.npolys;
  params.nvp = polygons.nvp;
  params.detailMeshes = detail.meshes;
  params.detailVerts = detail.verts;
  params.detailVertsCount = detail.nverts;
  params.detailTris = detail.tris;
  params.detailTriCount = detail.ntris;
  params.walkableHeight = recipe.agentHeight;
  params.walkableRadius = recipe.agentRadius;
  params.walkableClimb = recipe.stepHeight;
  std::copy_n(polygons.bmin, 3, params.bmin);
  std::copy_n(polygons.bmax, 3, params.bmax);
  params.cs = recipe.cellSize;
  params.ch = kCellHeight;
  params.buildBvTree = true;

  std::vector<float> linkEnds, linkRadii;
  std::vector<unsigned char> linkDirections, linkAreas;
  std::vector<unsigned short> linkFlags;
  std::vector<unsigned int> linkIds;
  for (const NavMeshLink& link : recipe.links) {
    // Six floats for each link; the other arrays hold one entry for each, in the same order.
    linkEnds.insert(linkEnds.end(), {link.start.x, link.start.y, link.start.z, link.end.x, link.end.y, link.end.z});
    linkRadii.push_back(link.radius);
    linkDirections.push_back(link.bothWays ? DT_OFFMESH_CON_BIDIR : 0);
    linkAreas.push_back(RC_WALKABLE_AREA);
    linkFlags.push_back(1);
    linkIds.push_back(static_cast<unsigned int>(linkIds.size()));
  }
  params.offMeshConVerts = linkEnds.data();
  params.offMeshConRad = linkRadii.data();
  params.offMeshConDir = linkDirections.data();
  params.offMeshConAreas = linkAreas.data();
  params.offMeshConFlags = linkFlags.data();
  params.offMeshConUserID = linkIds.data();
  params.offMeshConCount = static_cast<int>(recipe.links.size());

  unsigned char* bytes = nullptr;
  int size = 0;
  // Copies everything that `params` points to, so the arrays above need to live only until here.
  // It fails when no polygons came out, as on ground that is too steep everywhere.
  if (!dtCreateNavMeshData(&params, &bytes, &size)) return nullptr;
  std::shared_ptr<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
  // The flag hands `bytes` over to the mesh, which frees them with itself.
  mesh->init(bytes, size, DT_TILE_FREE_DATA);
  return mesh;
}

std::shared_ptr<dtNavMesh> Bake(const NavMeshRecipe& recipe) {
  rcContext context(false);
  const auto open = Voxelise(context, recipe);
  const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
  const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
  // Each stage reads the result of the one before, so the chain stops at the first that fails.
  const bool built = rcBuildDistanceField(&context, *open) &&
                     rcBuildRegions(&context, *open, 0, kSmallestRegionCells, kMergedRegionCells) &&
                     rcBuildContours(&context, *open, /*maxError=*/1, /*maxEdgeLen=*/24, *contours) &&
                     rcBuildPolyMesh(&context, *contours, kCornersPerPolygon, *polygons) &&
                     rcBuildPolyMeshDetail(&context, *polygons, *open, recipe.cellSize * 8, recipe.stepHeight, *detail);
  return built ? ToQueryable(*polygons, *detail, recipe) : nullptr;
}

}  // namespace

NavMesh::NavMesh(const NavMeshRecipe& recipe) : mesh(recipe.triangles.empty() ? nullptr : Bake(recipe)) {
  if (!mesh) return;
  query.reset(dtAllocNavMeshQuery(), dtFreeNavMeshQuery);
  query->init(mesh.get(), kSearchNodes);
}

// The search widens, since the library looks at only so many polygons at a time.
NavMesh::Place NavMesh::Locate(Vec3 point, float maxDistance) const {
  const dtQueryFilter everything;
  for (float reach = 2; query; reach *= 4) {
    // Half the size of a box, so the limit holds along each axis and not for the straight
    // distance. With a limit of 200 the tries are 2, 8, 32, 128 and 200.
    const Vec3 extents(std::min(reach, maxDistance));
    Place place;
    query->findNearestPoly(&point.x, &extents.x, &everything, &place.polygon, &place.point.x);
    if (place.polygon || reach >= maxDistance) return place;
  }
  return {};
}

std::optional<Vec3> NavMesh::Nearest(Vec3 point, float maxDistance) const {
  const Place place = Locate(point, maxDistance);
  return place.polygon ? std::optional(place.point) : std::nullopt;
}

NavPath NavMesh::FindLinkedPath(Vec3 from, Vec3 to) const {
  const Place start = Locate(from, kSearchReach);
  Place end = Locate(to, kSearchReach);
  if (!start.polygon || !end.polygon) return {};

  const dtQueryFilter everything;
  std::array<dtPolyRef, kLongestPath> polygons;
  int count = 0;
  query->findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &everything, polygons.data(), &count,
                  kLongestPath);
  if (count == 0) return {};
  // When the goal cannot be reached, the path ends at the polygon found closest to it, so the end
  // point is moved onto that last polygon.
  query->closestPointOnPoly(polygons[count - 1], &to.x, &end.point.x, nullptr);

  NavPath path;
  // Detour writes plain floats into the corners, so there must be room for the longest path
  // beforehand; the list is cut to the true count afterwards.
  path.corners.resize(kLongestPath);
  std::vector<unsigned char> flags(kLongestPath);
  query->findStraightPath(&start.point.x, &end.point.x, polygons.data(), count, &path.corners[0].x, flags.data(),
                          nullptr, &count, kLongestPath);
  path.corners.resize(count);
  for (int i = 0; i < count; ++i) path.linkStarts.push_back((flags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0);
  return path;
}

}  // namespace engine
