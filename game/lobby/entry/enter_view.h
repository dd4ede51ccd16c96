#pragma once

#include "engine/base/lifetime.h"
#include "engine/scene/component.h"
#include "game/core/types/global_types.h"
#include "game/services/adverts/timed_ad_request.h"

namespace corvane {
struct ChallengeDataDefine;
}

namespace engine {
class Button;
class ClipPlayer;
class Image;
class Sprite;
class Text;
}  // namespace engine

/// The oldest pre-level panel. From its level on, a box gives a bonus for the battle: more time on a timed level,
/// more bullets for a rifle, more range for a shotgun. The box is free at that level and costs an advert after it.
class EnterView : public engine::Component {
 public:
  using LoadScene = engine::Action<const corvane::ChallengeDataDefine*>;
  static constexpr std::string_view kTemplate = "UnPack/LeveLEnterInfoOld";

  void showEnterView(const corvane::ChallengeDataDefine& challenge, LoadScene loadScene);
  void CloseSelf();
  void OnClickAd();
  void OnClickPlay();

 private:
  ENGINE_COMPONENT(EnterView, getAwardLevel, StageNum, btnClose, btnPlay, loading, play, lightCircul, mainAni, ani,
                   btnAD, weaponType, sprayer, commonWeapon, award_bullet, award_range, award_time, horizontalStripe,
                   horizontalStripeRed);

  void Verify() override;
  void OnFirstFrame() override;
  void OnDestroy() override { adCor.Cancel(); }
  void ShowWeaponType(int fittedWeapon);
  void EnterAniPlay(int level);
  void SetAdvertLoading(bool isLoading);
  void OnPlayBoxOpenAni();
  void FillBox();
  static void ShowAward(engine::SceneObject& badge, const std::string& text);
  void OnEnterLevel();

  int getAwardLevel = 7;
  engine::Ref<engine::Text> StageNum;
  engine::Ref<engine::Button> btnClose, btnPlay, btnAD;
  engine::Ref<engine::SceneObject> loading, play, lightCircul;
  engine::Ref<engine::ClipPlayer> mainAni, ani;
  engine::Ref<engine::Image> weaponType, horizontalStripe;
  engine::Asset<engine::Sprite> sprayer, commonWeapon, horizontalStripeRed;
  /// Each has its text as its first child.
  engine::Ref<engine::SceneObject> award_bullet, award_range, award_time;

  const corvane::ChallengeDataDefine* _challenge = nullptr;
  LoadScene _loadScene;
  GlobalTypes::WeaponType type = GlobalTypes::WeaponType::Riflt;
  /// 1 for a timed level.
  int constraintType = 0;
  corvane::TimedAdRequest adCor;
};
