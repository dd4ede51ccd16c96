#pragma once

#include "engine/base/curve.h"
#include "engine/scene/component.h"

namespace corvane {
struct RewardDatasDefine;
}
namespace engine {
class ClipPlayer;
class Image;
class Text;
}  // namespace engine

/// One card of a lottery draw. It pays as soon as it is set up, before it shows.
class LotteryRewardItem : public engine::Component {
 public:
  static constexpr int goldCount = 300;

  void OnInit(const corvane::RewardDatasDefine& row);
  /// Makes it a gold card.
  void InitByOther();

  /// These routines are run by the panel, since a card is inactive until it shows.
  engine::Routine OnShow();
  engine::Routine FlyIn(engine::Vec3 target);
  engine::Routine FlyOut(engine::Vec3 target);

  /// Pays once more. `done` runs when the new count shows.
  void OnAdDouble(engine::Action<> done);
  void PlayDoubleAnimation();

 private:
  ENGINE_COMPONENT(LotteryRewardItem, iconWeapon, iconMate, iconGold, levelImg, textName, textCount, textGoldCount,
                   mParticle, clips, animationCurve, multiply, totalTime);

  void Verify() override;
  void Pay(std::string_view goldReason) const;
  void ShowCount(int times);
  void Sparkle();
  /// `side` is 1 for an arc above the straight way and -1 for one below.
  engine::Routine OnFlyToTargetPos(engine::Vec3 target, float seconds, float side);

  engine::Ref<engine::Image> iconWeapon, iconMate, iconGold, levelImg;
  engine::Ref<engine::Text> textName, textCount, textGoldCount;
  engine::Ref<engine::SceneObject> mParticle;
  engine::Ref<engine::ClipPlayer> clips;
  /// Times `multiply`, the height of a flight's arc as a share of its length.
  engine::Curve animationCurve;
  float multiply = 0.03f;
  float totalTime = 0.5f;
  /// Null on a gold card.
  const corvane::RewardDatasDefine* reward = nullptr;
  engine::Action<> doJob;
};
