/*
 * Runs the reel on the pre-level panel. Setting the level or stage settles the draw and fills the
 * cells; the spin then only plays clips and sounds up to that known result, stores it and
 * announces it. A level of 0 together with a stage above 0 marks a stage draw, and this decides
 * where the result is stored and how it is shown. A result won earlier skips the reel and is shown
 * at once.
 */
#include "game/rewards/draw/random_draw_manager.h"

#include "engine/animation/clip_player.h"
#include "engine/message/bus.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "engine/widget/button.h"
#include "engine/widget/image.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/features/contrast_test.h"
#include "game/rewards/draw/draw_widgets.h"
#include "game/rewards/draw/reward_random_info.h"

using Qel::Sound::MuteType;
using Qel::Sound::SoundManager;

namespace {

constexpr float kSpinSeconds = 2;
constexpr float kPauseAfterStop = 0.5f;
constexpr float kSecondsPerLightTurn = 5;

engine::Asset<engine::Sprite> ReelPicture(int item) {
  // Gold pictures have "New" after the id; weapons use the bare id.
  const bool isGold = item == RewardRandomInfo::kDoubleGold || item == RewardRandomInfo::kTripleGold;
  return LoadSprite(std::to_string(item) + (isGold ? "New" : ""), "Weapon/RandomDrawWeaponIcon/");
}

}  // namespace

ENGINE_REGISTER(RandomDrawManager, PlaySound, StopSound);

void RandomDrawManager::Verify() {
  randomAni->Require({"RandomLevelUnlock", "RandomUnlockAni", "RandomRotateAni", "RandomAnimation"});
  ani->Require({"RewardHandAni"});
  // More cells than kReelLength would read past the end of the drawn reel. Fewer are fine, since
  // the loops stop at the list's size.
  if (rewardRollList.size() > PreparedDraw::kReelLength) throw engine::ContentError("the reel has too many cells");
}

void RandomDrawManager::OnDestroy() {
  // Closing the panel during a spin ends Roll() before it reaches its own StopSound() calls, and
  // the sounds would play on.
  StopSound("SE_ROLL");
  StopSound("SE_ROLL_STOP");
}

void RandomDrawManager::TurnLight(engine::Ref<engine::SceneObject> light) {
  // One turn takes five seconds. Being unscaled, it goes on while the game's time stands still.
  engine::Tween::Spin(light, engine::kForward, 360, kSecondsPerLightTurn).Loop().Unscaled();
}

void RandomDrawManager::SetExhibitionInfo(int challengeID) {
  level = challengeID;
  draw = PreparedDraw::ForLevel(challengeID);
  // An empty draw has a rewardItemId of 0, and the cells then keep what they had.
  for (size_t i = 0; i < rewardRollList.size() && draw.rewardItemId != 0; ++i) {
    rewardRollList[i]->SetRewardNativeSize(draw.reel[i], ReelPicture(draw.reel[i]));
  }
}

void RandomDrawManager::SetExhibitionInfo_stage(int stageID) {
  // Must be 0, or IsStageDraw() would treat this as a level's draw.
  level = 0;
  stageLevel = stageID;
  GetExhibitionItem_stage();
}

void RandomDrawManager::GetExhibitionItem_stage() {
  draw = PreparedDraw::ForStage();
  for (size_t i = 0; i < rewardRollList.size(); ++i)
    rewardRollList[i]->SetReward80size(draw.reel[i], ReelPicture(draw.reel[i]));
}

void RandomDrawManager::OnHaveBeenRewarded(LotteryResults result, int rewardID) {
  TurnLight(lightCircul);
  ShowDiagram(result == LotteryResults::RewardBuff ? *buffImg : *rewardImg, rewardID);
  Object().SetActive(false);
  rewardDisplay->SetActive(true);
}

void RandomDrawManager::PlayTipAni() {
  randomAni->PlaybackOf("RandomLevelUnlock").speed = 0.5f;
  randomAni->Play("RandomLevelUnlock");
}

void RandomDrawManager::PlayEnterAni(int levelID, int getAwardLevel) {
  // Only the level that has just unlocked the draw plays the unlocking; others get the dot at
  // once.
  if (levelID != getAwardLevel) return adTip->SetActive(true);
  Start(Unlock());
}

engine::Routine RandomDrawManager::Unlock() {
  co_await engine::Seconds(randomAni->Play("RandomUnlockAni"));
  go_Hand->SetActive(true);
  ani->Play("RewardHandAni");
  // Comes last, so the button answers only after the unlocking clip has ended.
  btn_AD->interactable = true;
}

engine::Routine RandomDrawManager::Roll() {
  go_Hand->SetActive(false);
  // The dot calls for a spin, and this draw has none left.
  adTip->SetActive(false);
  // The prize image is filled before the clips start, as the result is already known.
  engine::Image& prize = draw.rewardItemId < RewardRandomInfo::kDoubleGold ? *rewardImg : *buffImg;
  prize.sprite = ReelPicture(draw.rewardItemId);
  prize.Object().SetActive(true);

  randomAni->Play("RandomRotateAni");
  SoundManager::Instance().Play("SE_ROLL", MuteType::SoundEff, true);
  co_await engine::Seconds(kSpinSeconds);
  StopSound("SE_ROLL");
  SoundManager::Instance().Play("SE_ROLL_STOP", MuteType::SoundEff, true);
  co_await engine::Seconds(randomAni->Play("RandomAnimation"));
  StopSound("SE_ROLL_STOP");
  co_await engine::Seconds(kPauseAfterStop);

  PlaySound("SE_PITH_ON");
  // Stored before AnnounceResult(), because the exhibition reads the item back from
  // RewardRandomInfo. The count goes up afterwards and selects the odds row of the next level
  // draw.
  OnClickRewardAd();
  RewardRandomInfo::SetRandomCount(RewardRandomInfo::RandomCount() + 1);
  AnnounceResult();
}

void RandomDrawManager::AnnounceResult() {
  // With level items in use, the exhibition is skipped and the message alone reports the end of
  // the spin.
  if (corvane::ContrastTest::IsUseLevelItem()) return engine::Bus::Broadcast("CLOSE_ROLL_ANIMATION");
  randomExhibition->Object().SetActive(true);
  if (IsStageDraw()) return randomExhibition->OnExhibitionReward_stage(stageLevel);
  randomExhibition->OnExhibitionReward(level);
}

void RandomDrawManager::OnClickRewardAd() {
  if (IsStageDraw()) return RewardRandomInfo::SetRewardID_stage(stageLevel, draw.rewardItemId);
  RewardRandomInfo::SetRewardID(level, draw.rewardItemId);
}

void RandomDrawManager::PlaySound(std::string_view sound) { SoundManager::Instance().Play(sound); }

void RandomDrawManager::StopSound(std::string_view sound) { SoundManager::Instance().Stop(sound); }
