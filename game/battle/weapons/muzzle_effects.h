#pragma once

#include <map>

#include "engine/scene/object_template.h"

/// The effect of a weapon among those kept for the battle. Weapons with the same template share one instance, which
/// is made hidden on first use. Empty without a template.
engine::Ref<engine::SceneObject> SharedMuzzleEffect(std::map<int, engine::Ref<engine::SceneObject>>& kept, int weaponId,
                                                    const engine::Asset<engine::ObjectTemplate>& effect);
