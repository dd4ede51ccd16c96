#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Text;
}  // namespace engine

/// One pooled bullet of the column.
class BulletItemClass {
 public:
  explicit BulletItemClass(engine::Ref<engine::SceneObject> parent);

  /// Ejects the bullet, and then gives it back.
  void PlayAnimation() const;
  /// Gives it back at once.
  void Reset() const;

  engine::Ref<engine::SceneObject> root;
};

/// A battle panel's column of bullets over their empty places, with the count beneath.
class BulletShowClass {
 public:
  /// `targetPos` is where the bullets fly at the end.
  explicit BulletShowClass(engine::Ref<engine::SceneObject> root, engine::Ref<engine::SceneObject> targetPos = nullptr);

  void SetBullet(int countMax, int currentCount, bool isplayAnimation);
  /// Shows the current battle's bullets.
  void ShowBattleBullets(bool isplayAnimation);
  /// Flies the bullets that are left away one by one. `bulletcallBack` hears how many each stands for.
  void PlayEndAnimation(engine::Action<> callBack, engine::Action<int> bulletcallBack);
  void Destroy();

  /// Shows "∞" in place of the total.
  bool isInfinite = true;

 private:
  void SetIcons(int count, bool isplayAnimation);
  void SetShells(int count);
  void ShowCount(int countMax);
  /// A step of the end animation, which is dropped along with the column.
  void After(float seconds, std::function<void()> step);
  void EndAnimation(int noShowBulletCount, engine::Action<> callBack, engine::Action<int> bulletcallBack);

  engine::Ref<engine::SceneObject> s_bulletPoint, s_bulletBgPoint, s_targetPos;
  engine::Ref<engine::Text> s_bulletNumberText;
  /// From the top of the column down.
  std::vector<BulletItemClass> s_bulletStack;
  std::vector<engine::Ref<engine::SceneObject>> s_bulletShellStack;
  /// In flight, oldest first.
  std::vector<BulletItemClass> s_waitHandleBulletQueue;
  std::vector<engine::Tween> s_tweensList;
  int s_currentCount = 0;
};
