#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
}  // namespace engine

class TargetObject;

/// A monster's life bar, hidden until its first hit. A second bar trails the first.
class PracticeHeamalStrans : public engine::Component {
 public:
  void Init(engine::Ref<TargetObject> target);
  void OnMonsterAttacked(int life);
  void OnMonsterDie();
  /// Until the first hit.
  void HideBar() { mObj->SetActive(false); }

  float Front() const;
  float Trailing() const;

 private:
  ENGINE_COMPONENT(PracticeHeamalStrans, enemyHp, enemyHpBg, mObj);

  void OnLateFrame() override;
  void OnDestroy() override { trail.Cancel(); }

  engine::Ref<engine::Image> enemyHp, enemyHpBg;
  engine::Ref<TargetObject> targetObj;
  int monsterLife = 0;
  bool isInit = false;
  engine::Ref<engine::SceneObject> mObj;
  bool isAttacked = false;
  engine::Tween trail;
};
