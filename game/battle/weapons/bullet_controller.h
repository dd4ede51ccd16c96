#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

struct ShootData;

namespace corvane {

/// The bullet that rides on the projectile, with its trail and what it leaves where it lands.
class BulletController : public engine::Component {
 public:
  void OnFire(std::shared_ptr<ShootData> data);
  void OnMiss();
  void OnDone();
  void OnReuse();

  engine::Ref<engine::SceneObject> bulletModel;

 protected:
  void OnCreate() override;

 private:
  ENGINE_COMPONENT(BulletController, commonFlyingEffect, commonConeEffect, bulletModel, specTailingEffects,
                   specHitEffects);

  using ObjectRef = engine::Ref<engine::SceneObject>;

  void ShowCommonEffects(bool shown);
  void ShowSpecHitEffect(const ShootData& data);
  void HideSpecEffects();

  ObjectRef commonFlyingEffect;
  ObjectRef commonConeEffect;
  /// Each is named after the id of its weapon.
  std::vector<ObjectRef> specTailingEffects;
  std::vector<ObjectRef> specHitEffects;
  std::map<int, ObjectRef> specTailingEffectDic;
  std::map<int, ObjectRef> specHitEffectDic;
  std::shared_ptr<ShootData> currShootData;
};

}  // namespace corvane
