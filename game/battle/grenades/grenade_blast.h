#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/base/math.h"

class TargetManager;
class TargetObject;
struct ShootData;
struct ShootResult;

/// What the explosions of both kinds of grenade have in common.
namespace GrenadeBlast {

/// A shot without hits as yet.
std::shared_ptr<ShootData> CreateShootData(int round);
/// The targets that a blast can harm, in the order that numbers its hits.
std::vector<engine::Ref<TargetObject>> EligibleTargets(const TargetManager& targetMgr, int round);
/// The hit on the best of the target's zones that the blast `reaches`, or null.
std::shared_ptr<ShootResult> HitOnBestZone(const TargetObject& target,
                                           const std::function<bool(engine::Vec3)>& reaches);
/// The fireball and the bang.
void Show(engine::Vec3 position);

}  // namespace GrenadeBlast
