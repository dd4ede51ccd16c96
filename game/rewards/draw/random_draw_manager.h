#pragma once

#include "engine/scene/component.h"
#include "game/core/types/battle_types.h"
#include "game/rewards/draw/prepared_draw.h"

namespace engine {
class Button;
class ClipPlayer;
class Image;
}  // namespace engine

class RandomRewardExhibition;
class RewardItemRollCtrl;

/// The reel on a pre-level panel, which lends a weapon for the level or multiplies its gold.
class RandomDrawManager : public engine::Component {
 public:
  /// Keeps a light behind a prize turning.
  static void TurnLight(engine::Ref<engine::SceneObject> light);

  /// These settle the draw and fill the reel.
  void SetExhibitionInfo(int challengeID);
  void SetExhibitionInfo_stage(int stageID);
  void GetExhibitionItem_stage();

  /// These show a result that was won earlier, in place of the reel.
  void OnHaveBeenRewarded(LotteryResults result, int rewardID);
  void OnHaveBeenRewarded_stage(int rewardID) { OnHaveBeenRewarded(LotteryResults::RewardWeapon, rewardID); }

  /// Shows that the draw is still locked.
  void PlayTipAni();
  void PlayEnterAni(int levelID, int getAwardLevel);
  /// Turns the reel and stores the result, unless the panel is closed first.
  void PlayRandomAni() { Start(Roll()); }
  void OnClickRewardAd();
  void PlaySound(std::string_view sound);
  void StopSound(std::string_view sound);

 private:
  ENGINE_COMPONENT(RandomDrawManager, rewardRollList, lightCircul, randomAni, ani, rewardDisplay, rewardImg, buffImg,
                   go_Hand, adTip, btn_AD, randomExhibition);

  void Verify() override;
  void OnDestroy() override;
  bool IsStageDraw() const { return level == 0 && stageLevel > 0; }
  engine::Routine Unlock();
  engine::Routine Roll();
  void AnnounceResult();

  std::vector<engine::Ref<RewardItemRollCtrl>> rewardRollList;
  engine::Ref<engine::SceneObject> lightCircul, rewardDisplay, go_Hand, adTip;
  engine::Ref<engine::ClipPlayer> randomAni, ani;
  engine::Ref<engine::Image> rewardImg, buffImg;
  engine::Ref<engine::Button> btn_AD;
  engine::Ref<RandomRewardExhibition> randomExhibition;

  /// 0 for a stage.
  int level = 0;
  int stageLevel = 0;
  PreparedDraw draw;
};
