#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/curve_path.h"
#include "game/core/local_data/player_proxy.h"

/// A settlement's flourish: the medals earned fly along curves into one point and on to their spot, and then a bullet
/// flies for each one left.
class SettleAniCtrl : public engine::Component {
 public:
  /// `count` bullets fly, and then `done` runs. `callback` is not used.
  void PlayStarAni(const Qel::Data::PlayerShootParam& param, int count, engine::Action<> callback,
                   engine::Action<> done);
  void BulletAni(int count, engine::Action<> callBack);

 private:
  ENGINE_COMPONENT(SettleAniCtrl, pos, go_Copper, go_Sliver, go_Gold, bullet, aniTime);

  static constexpr int kPoints = 13;

  void Verify() override;
  void OnFirstFrame() override;
  engine::CurvePath PathThrough(int a, int b, int c, int d) const;

  engine::CurvePath tweenPathCopper, tweenPathSliver, mainPathStar, mainPathBullet;
  /// The paths' points, by index.
  std::vector<engine::Ref<engine::SceneObject>> pos;
  engine::Ref<engine::SceneObject> go_Copper, go_Sliver, go_Gold, bullet;
  float aniTime = 0.3f;
};
