#pragma once

#include <memory>
#include <vector>

#include "game/core/types/battle_types.h"

using EscapePoints = std::vector<std::shared_ptr<EscapePointData>>;

/// Where an animal flees: by choice the nearest free point that is a good run away and farther from the viewer than
/// the animal is. Null only when there are no points.
std::shared_ptr<EscapePointData> ChooseEscapePoint(const EscapePoints& points, engine::Vec3 animal, engine::Vec3 eye,
                                                   engine::Vec3 forward);

/// Where an animal comes in: the free point out of the viewer's sight that is nearest to `goal`, or null.
std::shared_ptr<EscapePointData> ChooseRefreshPoint(const EscapePoints& points, engine::Vec3 goal, engine::Vec3 eye,
                                                    engine::Vec3 forward);

/// The vector without its height.
inline engine::Vec3 OnGround(engine::Vec3 vector) { return {vector.x, 0, vector.z}; }
