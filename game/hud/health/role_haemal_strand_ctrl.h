#pragma once

#include <string>

#include "engine/scene/component.h"

class HaemalStrandInfo;

/// Gives a shielded target a health bar, and keeps that above it and facing the view.
class RoleHaemalStrandCtrl : public engine::Component {
 public:
  void Init(int life);
  /// With the life that is left.
  void OnBeingHit(int mCurrHp);

 private:
  ENGINE_COMPONENT(RoleHaemalStrandCtrl, path, haemalStrandPos, bonePoint);

  void OnFrame() override;
  void OnDestroy() override;

  std::string path = "UnPack/HaemalStrand";
  /// The bar stands over the first, at a height above the second.
  engine::Ref<engine::SceneObject> haemalStrandPos, bonePoint;
  engine::Ref<engine::SceneObject> hPTrans;
  /// The camera that follows shots, which is the one that sees a hit.
  engine::Ref<engine::SceneObject> follower;
  engine::Ref<HaemalStrandInfo> haemalStrandInfo;
};
