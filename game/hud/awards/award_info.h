#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/core/types/global_types.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace corvane {
struct ChallengeDataDefine;
}

class ShootView;

/// Presents what the draw before a level gave, as a ball that flies to the clock, the bullets or the crosshair.
class AwardInfo : public engine::Component {
 public:
  /// Plays the level's award, once in a battle.
  void CheckCurrAward(const corvane::ChallengeDataDefine& proChallengData);

 private:
  ENGINE_COMPONENT(AwardInfo, awardInfo, awardLogo, awardBullet, awardRanage, awardTime, goBall, mark, crosshairCircle,
                   crosshairPoint, countDownPos, bulletCountPos);

  void OnRewardTime(int vaule);
  void OnRewardTheBullets(int vaule);
  void OnRewardAttackRange(int vaule);
  void Label(engine::Asset<engine::Sprite> icon, std::string text);
  engine::Routine PlayAni(float flyTime, engine::Vec3 pos, std::function<void()> apply);
  void ReplaceCrossHair() const;

  engine::Ref<engine::Text> awardInfo;
  engine::Ref<engine::Image> awardLogo;
  engine::Asset<engine::Sprite> awardBullet, awardRanage, awardTime, crosshairCircle, crosshairPoint;
  engine::Ref<engine::SceneObject> goBall, mark, countDownPos, bulletCountPos;

  engine::Ref<ShootView> shootView;
  GlobalTypes::WeaponType type = GlobalTypes::WeaponType::Riflt;
  bool isEnter = false;
};

/// Lets the events of its object's clips play sounds.
class AniamtionAudioEvent : public engine::Component {
 public:
  void PlaySound(std::string_view sound);

 private:
  ENGINE_COMPONENT(AniamtionAudioEvent);
};
